# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A manual page under man-db's groff, 60 to 120 columns wide: no word broken right after an opening
# quote, where a hyphenation mark in a quoted text of the program would show. (mandoc never
# hyphenates; the Windows zip's renders have a test of their own.)
#   cmake -DPAGE=<built page> -DMAN=<man> -P check_manual_rendering.cmake
cmake_minimum_required(VERSION 3.25)

string(ASCII 8 backspace)
set(report "")
foreach(width RANGE 60 120)
    # man-db's seccomp sandbox kills its filters under faketime's LD_PRELOAD (reprotest's Debian build).
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=${width} MAN_KEEP_FORMATTING=
            MAN_DISABLE_SECCOMP=1 ${MAN} --local-file ${PAGE}
        OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PAGE} did not render at ${width} columns (man ${status})")
    endif()
    # Backspaced bold and underline dropped; then a quote, and a hyphen or a hyphenation mark (U+2010).
    string(REGEX REPLACE ".${backspace}" "" text "${text}")
    if(text MATCHES "(“|„)(-|‐)[^\n]*")
        string(APPEND report "\n  ${width} columns: ${CMAKE_MATCH_0}")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "${PAGE} renders wrong:${report}")
endif()
message("${PAGE}: no word broken after an opening quote, at 60 to 120 columns")
