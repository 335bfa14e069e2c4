/* SPDX-FileCopyrightText: 2026 The puteri2 authors */
/* SPDX-License-Identifier: MIT */
/* The yardstick for the benchmark: the scan written exactly as it is worded, step for
   step, with scanf and printf. It is built at -O2 and used for nothing else. Its bounds
   are trusted: the benchmark never gives it input it cannot read, nor an upper bound
   above 2^30, past which its doubling would overflow. Its texts are the program's, and
   kept so: bench/run stops unless it writes the same bytes as puteri2 on every interval
   it times. */
#include <stdio.h>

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
