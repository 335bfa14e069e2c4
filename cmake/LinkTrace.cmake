# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The linker's launcher for a program whose notice is tested: runs the link command that
# follows "--", which lists with --trace every input file and archive member it takes,
# and keeps that list in TRACE, for the test of the notice (tests/package/check_notice.cmake),
# which reads what the link took from it rather than from the map the notice is made from.
#
#   cmake -DTRACE=<file> -P LinkTrace.cmake -- <link command...>
cmake_minimum_required(VERSION 3.25)
set(command "")
set(after_separator OFF)
foreach(n RANGE 1 ${CMAKE_ARGC})
    if(after_separator AND n LESS CMAKE_ARGC)
        list(APPEND command "${CMAKE_ARGV${n}}")
    elseif(CMAKE_ARGV${n} STREQUAL "--")
        set(after_separator ON)
    endif()
endforeach()
execute_process(COMMAND ${command} OUTPUT_FILE "${TRACE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the link failed: ${status}")
endif()
