# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks that the sample session in the README is what a person really sees: the pipe
# driver answers the prompts and prints the session as a console shows it, and the README
# holds that same text between the markers "<!-- sample session -->" and "<!-- end -->",
# after the line with the command and before the shell's next prompt "$".
#
#   cmake -DDRIVER=<driver> -DPROGRAM=<cmd;exe> [-DDRIVER_OPTIONS=...] -DREADME=<file> -P ...

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${DRIVER}" typed ${DRIVER_OPTIONS} -- ${PROGRAM}
    OUTPUT_VARIABLE session
    ERROR_VARIABLE driver_errors
    RESULT_VARIABLE driver_status
    TIMEOUT 40)
if(NOT driver_status STREQUAL "0")
    message(FATAL_ERROR "the driver failed (${driver_status}): ${driver_errors}")
endif()

file(READ "${README}" readme)
string(REGEX MATCH "<!-- sample session -->\n```console\n\\$ [^\n]+\n(.*)\\$\n```\n<!-- end -->" block "${readme}")
if(NOT block)
    message(FATAL_ERROR "${README} has no block between <!-- sample session --> and <!-- end -->")
endif()
set(documented "${CMAKE_MATCH_1}")

if(NOT "${session}" STREQUAL "${documented}")
    message(FATAL_ERROR "the README's sample session differs from a real one\n"
        "README:\n${documented}\nreal run:\n${session}")
endif()
