# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A manual page as a reader sees it, at every terminal width from 60 to 120 columns, under
# man-db with groff and under mandoc: no word may be broken right after an opening quote,
# where a hyphenation mark inside a quoted text of the program would show as a stray
# hyphen before it.
#
#   cmake -DPAGE=<built page> -DMAN=<man> -DMANDOC=<mandoc> -P check_manual_rendering.cmake
cmake_minimum_required(VERSION 3.25)

string(ASCII 8 backspace)
set(report "")
foreach(width RANGE 60 120)
    # man-db's sandbox of its filters (seccomp) kills them under an LD_PRELOAD library that
    # makes calls it does not expect, as faketime does when reprotest varies the time in
    # the Debian package's build, which runs this test: the page renders the same without.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=${width} MAN_KEEP_FORMATTING=
            MAN_DISABLE_SECCOMP=1 ${MAN} --local-file ${PAGE}
        OUTPUT_VARIABLE by_man RESULT_VARIABLE man_status ERROR_QUIET)
    execute_process(COMMAND ${MANDOC} -T utf8 -O width=${width} ${PAGE}
        OUTPUT_VARIABLE by_mandoc RESULT_VARIABLE mandoc_status)
    if(NOT man_status EQUAL 0 OR NOT mandoc_status EQUAL 0)
        message(FATAL_ERROR "${PAGE} did not render at ${width} columns (man ${man_status}, mandoc ${mandoc_status})")
    endif()
    foreach(renderer IN ITEMS man mandoc)
        # Backspaced bold and underline, as a terminal would show them, then the quote
        # followed by a hyphen or a hyphenation mark (U+2010).
        string(REGEX REPLACE ".${backspace}" "" text "${by_${renderer}}")
        if(text MATCHES "“(-|‐)[^\n]*")
            string(APPEND report "\n  ${renderer}, ${width} columns: ${CMAKE_MATCH_0}")
        endif()
    endforeach()
endforeach()
if(report)
    message(FATAL_ERROR "${PAGE} breaks a word after an opening quote:${report}")
endif()
message("${PAGE}: no word broken after an opening quote at 60 to 120 columns, under man and mandoc")
