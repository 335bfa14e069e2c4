# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks that the examples in a manual page are what a user really sees. Each example is
# a display that starts with a command line "$ <command>" and shows what the terminal
# shows after it, up to the next roff request; a last line that ends in "$" is output
# without a final line break, followed by the shell's next prompt.
#
#   "$ puteri2"                 a session typed at the terminal: the pipe driver answers
#                               the prompts and prints the session as a console shows it
#   "$ echo <input> | puteri2"  the program with <input> on standard input; standard
#                               output, then standard error, as a terminal shows them
#
#   cmake -DPAGE=<page> -DDRIVER=<driver> "-DPROGRAM=<cmd;exe>" [-DDRIVER_OPTIONS=...]
#         -P check_manual_examples.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${PAGE}" rest)
set(examples 0)
set(report "")
while(TRUE)
    string(FIND "${rest}" "\n$ " at)
    if(at EQUAL -1)
        break()
    endif()
    math(EXPR at "${at} + 3")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "\n." end)
    string(SUBSTRING "${rest}" 0 ${end} block)
    string(FIND "${block}" "\n" line_end)
    string(SUBSTRING "${block}" 0 ${line_end} command)
    math(EXPR line_end "${line_end} + 1")
    string(SUBSTRING "${block}" ${line_end} -1 shown)
    string(APPEND shown "\n")
    string(REGEX REPLACE "\\$\n$" "" shown "${shown}")
    string(REPLACE "\\-" "-" shown "${shown}")
    string(REPLACE "\\&" "" shown "${shown}")
    math(EXPR examples "${examples} + 1")

    if(command STREQUAL "puteri2")
        execute_process(
            COMMAND "${DRIVER}" typed ${DRIVER_OPTIONS} -- ${PROGRAM}
            OUTPUT_VARIABLE seen
            ERROR_VARIABLE driver_errors
            RESULT_VARIABLE status
            TIMEOUT 40)
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "the driver failed (${status}): ${driver_errors}")
        endif()
    elseif(command MATCHES "^echo ([^|]*) \\| puteri2$")
        # One file per page and example, as the tests of two pages may run at once.
        string(MD5 id "${PAGE} ${command}")
        set(input "${CMAKE_CURRENT_BINARY_DIR}/example-${id}.input")
        file(WRITE "${input}" "${CMAKE_MATCH_1}\n")
        execute_process(
            COMMAND ${PROGRAM}
            INPUT_FILE "${input}"
            OUTPUT_VARIABLE out
            ERROR_VARIABLE err
            TIMEOUT 40)
        # The terminal shows Windows' CR LF as a plain line break.
        string(REPLACE "\r\n" "\n" seen "${out}${err}")
    else()
        message(FATAL_ERROR "${PAGE}: an example this check cannot run: $ ${command}")
    endif()

    if(NOT seen STREQUAL shown)
        string(APPEND report "$ ${command}\n the page shows:\n${shown}\n a real run gives:\n${seen}\n")
    endif()
endwhile()

if(examples EQUAL 0)
    message(FATAL_ERROR "${PAGE} has no examples")
endif()
if(report)
    message(FATAL_ERROR "examples in ${PAGE} differ from real runs:\n${report}")
endif()
message("${examples} examples checked")
