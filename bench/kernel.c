/* SPDX-FileCopyrightText: 2026 The puteri2 authors */
/* SPDX-License-Identifier: MIT */
/* The benchmark's measure of the limit: the program's test written by hand for AVX-512. Every
   candidate from 2 is compared with the 30 trial powers, 16 candidates a vector and 4 vectors
   at a time; each compare's mask ors the power into the lanes it hit, and the powers are
   printed from the lanes that are not 0. It writes the program's texts (docs.texts), and the
   benchmark stops unless it lists the same powers. */
#include <immintrin.h>
#include <stdio.h>

enum { lanes = 16, vectors = 4, block = 256, largest_power = 1 << 30 };

/* Tests the 256 candidates from start: found[n] marks the powers among the n-th 16; returns
   whether any is a power. Its loops run with no call that would take the powers out of registers. */
__attribute__((target("avx512f"))) static int test_block(int start, __mmask16 found[block / lanes])
{
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    int any = 0;
    for (int group = 0; group < block / lanes; group += vectors) {
        __m512i candidates[vectors];
        __m512i landed[vectors];
#pragma GCC unroll 4
        for (int v = 0; v < vectors; ++v) {
            candidates[v] = _mm512_add_epi32(_mm512_set1_epi32(start + (group + v) * lanes), lane);
            landed[v] = _mm512_setzero_si512();
        }
#pragma GCC unroll 30
        for (int n = 1; n <= 30; ++n) {
            const __m512i power = _mm512_set1_epi32(1 << n);
#pragma GCC unroll 4
            for (int v = 0; v < vectors; ++v) {
                const __mmask16 hit = _mm512_cmpeq_epi32_mask(candidates[v], power);
                landed[v] = _mm512_mask_or_epi32(landed[v], hit, landed[v], power);
            }
        }
#pragma GCC unroll 4
        for (int v = 0; v < vectors; ++v) {
            found[group + v] = _mm512_test_epi32_mask(landed[v], landed[v]);
            any |= found[group + v];
        }
    }
    return any;
}

/* Writes the powers from first (at least 2) to last (at most 2^30), a block at a time. */
__attribute__((target("avx512f"))) static void scan(int first, int last)
{
    for (int start = first; start <= last; start += block) {
        __mmask16 found[block / lanes];
        if (!test_block(start, found)) {
            continue;
        }
        for (int n = 0; n < block / lanes; ++n) {
            for (unsigned bits = found[n]; bits != 0; bits &= bits - 1) {
                const int i = start + n * lanes + __builtin_ctz(bits);
                if (i > last) {
                    return;
                }
                printf("%d ", i);
            }
        }
    }
}

int main(void)
{
    int a = 0;
    int b = 0;

    if (!__builtin_cpu_supports("avx512f")) {
        fputs("kernel: this processor has no AVX-512\n", stderr);
        return 1;
    }
    printf("Introduceti valoare lui a: ");
    if (scanf("%d", &a) != 1) { /* NOLINT(cert-err34-c): bounds are trusted, as the yardstick's */
        return 1;
    }
    printf("Introduceti valoare lui b: ");
    if (scanf("%d", &b) != 1) { /* NOLINT(cert-err34-c) */
        return 1;
    }
    puts("Puterile lui 2 din intervalul [a,b] sunt:");
    if (a <= 1 && 1 <= b) {
        printf("%d ", 1);
    }
    scan(a > 2 ? a : 2, b < largest_power ? b : largest_power);
    return 0;
}
