# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A persistent wineserver and one warm-up start, which makes a new prefix. Wine's daemons
# outlive this script, so their output goes to files, never to a pipe CTest waits on.
#   cmake -DWINESERVER=<wineserver> -DEMULATOR=<wine64> -DPROGRAM=<exe> -DPREFIX=<dir> -P ...
cmake_minimum_required(VERSION 3.25)

set(logs "${PREFIX}-start")
file(MAKE_DIRECTORY "${PREFIX}" "${logs}")
execute_process(COMMAND "${WINESERVER}" -p OUTPUT_FILE "${logs}/wineserver.out" ERROR_FILE "${logs}/wineserver.err")
file(WRITE "${logs}/input" "1 2\n")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${logs}/input" OUTPUT_FILE "${logs}/program.out"
    ERROR_FILE "${logs}/program.err" RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the warm-up start under Wine failed (${status}); see ${logs}")
endif()
