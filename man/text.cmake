# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A guide in the Windows zip: its first steps, as written, then the manual page rendered as
# plain UTF-8 text (mandoc lays the page out, col -b drops the backspaces that mark bold and
# underlined letters). Neither writes Windows' CR LF, so the line breaks are made CR LF here,
# as configure_file makes those of the zip's other text files.
#
#   cmake -DMANDOC=<mandoc> -DCOL=<col> -DSTART=<first steps> -DINPUT=<page> -DOUTPUT=<file.txt> -P text.cmake
cmake_minimum_required(VERSION 3.25)

set(ENV{LC_ALL} C.UTF-8)
execute_process(
    COMMAND "${MANDOC}" -T utf8 -O width=78 "${INPUT}"
    COMMAND "${COL}" -b -x
    OUTPUT_VARIABLE text
    RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "rendering ${INPUT} failed: ${statuses}")
endif()
file(READ "${START}" start)
string(REPLACE "\n" "\r\n" text "${start}${text}")
file(WRITE "${OUTPUT}" "${text}")
