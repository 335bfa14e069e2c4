# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the tests of the Windows build under Wine, in a prefix of the build tree's own.
# A persistent wineserver keeps each start to a tenth of a second; the first start in a
# new prefix takes seconds and prints Wine's own notes, so it is done once, before the
# tests, by a setup fixture, and the server is stopped by a cleanup fixture.

find_program(WINESERVER NAMES wineserver wineserver64 HINTS /usr/lib/wine REQUIRED)

set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
set(test_environment
    WINEPREFIX=${wine_prefix}
    WINEDEBUG=-all
    # No Mono or Gecko installer dialogues in a prefix that has no display.
    WINEDLLOVERRIDES=mscoree,mshtml=)
set(test_fixture wine)

add_test(NAME wine.start
    COMMAND ${CMAKE_COMMAND}
        -DWINESERVER=${WINESERVER}
        "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
        -DPROGRAM=$<TARGET_FILE:puteri2>
        -DPREFIX=${wine_prefix}
        -P ${CMAKE_CURRENT_LIST_DIR}/wine_start.cmake)
add_test(NAME wine.stop COMMAND ${WINESERVER} -k)
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${test_environment}" TIMEOUT 300)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${test_environment}" TIMEOUT 60)
