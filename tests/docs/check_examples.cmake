# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The examples in a document (a manual page, the README) are what a user really sees: a line
# "$ <command>" that names puteri2, then what the terminal shows, up to a roff request (".EE") or
# a fence ("```"); a last line ending in "$" is output without a final line break, then the prompt.
#   "$ puteri2", "$ <path>/puteri2"  typed: the pipe driver answers the prompts, as a console shows
#   "$ echo <input> | puteri2"       <input> on standard input: standard output, then standard error
#   cmake -DPAGE=<document> -DDRIVER=<driver> "-DPROGRAM=<cmd;exe>" [-DDRIVER_OPTIONS=...] -DLIMIT=<s>
#         -P check_examples.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${PAGE}" rest)
set(count 0)
set(report "")
# Example by example: a regular expression's list of them would break at a bracket.
while(rest MATCHES "\n\\$ ([^\n]*puteri2[^\n]*)\n(([^.`\n][^\n]*\n)*)(.*)$")
    math(EXPR count "${count} + 1")
    set(command "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_4}")
    string(REGEX REPLACE "\\$\n$" "" shown "${CMAKE_MATCH_2}")
    string(REPLACE "\\-" "-" shown "${shown}")
    string(REPLACE "\\&" "" shown "${shown}")
    if(command MATCHES "^([^ ]*/)?puteri2$")
        execute_process(COMMAND "${DRIVER}" typed ${DRIVER_OPTIONS} -- ${PROGRAM}
            OUTPUT_VARIABLE seen ERROR_VARIABLE driver_errors RESULT_VARIABLE status TIMEOUT ${LIMIT})
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "the driver failed (${status}): ${driver_errors}")
        endif()
    elseif(command MATCHES "^echo ([^|]*) \\| puteri2$")
        # One file per document and example, as the tests of two documents may run at once.
        string(MD5 id "${PAGE} ${command}")
        set(input "${CMAKE_CURRENT_BINARY_DIR}/example-${id}.input")
        file(WRITE "${input}" "${CMAKE_MATCH_1}\n")
        execute_process(COMMAND ${PROGRAM} INPUT_FILE "${input}" OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${LIMIT})
        # The terminal shows Windows' CR LF as a plain line break.
        string(REPLACE "\r\n" "\n" seen "${out}${err}")
    else()
        message(FATAL_ERROR "${PAGE}: an example this check cannot run: $ ${command}")
    endif()
    if(NOT seen STREQUAL shown)
        string(APPEND report "$ ${command}\n the document shows:\n${shown}\n a real run gives:\n${seen}\n")
    endif()
endwhile()

if(count EQUAL 0)
    message(FATAL_ERROR "${PAGE} has no examples")
endif()
if(report)
    message(FATAL_ERROR "examples in ${PAGE} differ from real runs:\n${report}")
endif()
message("${count} examples checked")
