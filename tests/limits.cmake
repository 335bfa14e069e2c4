# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Every time limit the tests set, in seconds, but engines.mjs's wait for the WebKit server to
# listen; the driver and the page's tests get them through texts.cmake. A limit catches a hang,
# or bounds a watch for what must not come; it times nothing.

# CTest's limit of every test, the last resort: the slowest took five minutes on a loaded
# 2-core machine, and Debian's build-time tests must hold on a processor twenty times slower.
set(limit_test 1500)
# One run on a short interval, and each wait of the driver and the page's tests for an answer.
set(limit_run 60)
# The widest scans take a second to minutes with the machine: the test first times the first
# 1/wide_share of the candidates, and the whole may take wide_margin times wide_share times
# that, never less than limit_run.
set(wide_share 64)
set(wide_margin 4)
# How long a test watches for what must not come: the console program ending before Enter, a
# request of the page after its dialogue.
set(limit_quiet 2)
