# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Renders a manual page as plain UTF-8 text, a guide in the Windows zip: mandoc lays the
# page out, col -b drops the backspaces that mark bold and underlined letters. Neither
# writes Windows' CR LF, so the rendered line breaks are made CR LF here, as configure_file
# makes those of the zip's other text files.
#
#   cmake -DMANDOC=<mandoc> -DCOL=<col> -DINPUT=<page> -DOUTPUT=<file.txt> -P text.cmake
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
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
