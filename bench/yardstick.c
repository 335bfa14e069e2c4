/* SPDX-FileCopyrightText: 2026 The puteri2 authors */
/* SPDX-License-Identifier: MIT */
/* The benchmark's yardstick: the scan as worded, with scanf and printf. Its bounds are
   trusted (never above 2^30, past which its doubling would overflow); docs.texts holds its
   texts to the program's, and the benchmark stops unless it lists the same powers. */
#include <stdio.h>

/* NOLINTBEGIN(cppcoreguidelines-init-variables,cert-err34-c,readability-braces-around-statements): as worded */
int main(void)
{
    int a = 0;
    int b = 0;
    int i;
    int k = 2;

    printf("Introduceti valoare lui a: ");
    if (scanf("%d", &a) != 1) return 1;
    printf("Introduceti valoare lui b: ");
    if (scanf("%d", &b) != 1) return 1;
    puts("Puterile lui 2 din intervalul [a,b] sunt:");
    for (i = a; i <= b; i++) {
        if (i == 1) printf("%d ", i);
        while (k <= i) {
            if (k == i) {
                printf("%d ", i);
                break;
            }
            k *= 2;
        }
        k = 2;
    }
    return 0;
}
/* NOLINTEND(cppcoreguidelines-init-variables,cert-err34-c,readability-braces-around-statements) */
