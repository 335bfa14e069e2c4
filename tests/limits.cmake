# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Every time limit of the tests, in seconds: this table, which tests/CMakeLists.txt and the
# table's runners read, and the pipe driver and the page's tests through what
# tests/texts.cmake writes. A limit catches a hang; it times nothing. A run of the program
# that hangs fails at its own limit; CTest's limit of a whole test is the last resort.

# CTest's limit of every test. The slowest took up to five minutes on this project's
# 2-core machine under load (Firefox typing the table); the Debian package's build-time
# tests, which take a minute here, hold on a processor twenty times slower.
set(limit_test 1500)
# One run of the program on a short interval, and each wait of the pipe driver and the
# page's tests for an answer: a second at most here, under Wine, qemu or node.
set(limit_run 60)
# The widest scans, [1, 2^30] and more, take from one second to minutes with the machine,
# the build and what runs it, so their limit follows the machine: the test first runs the
# same program the same way on the first 1/wide_share of those candidates, and the whole
# scan may then take wide_margin times wide_share times as long, never less than
# limit_run; CTest's limit bounds both runs together.
set(wide_share 64)
set(wide_margin 4)
