# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The launcher of the compiles and the link of a program whose notice is made
# (cmake/Notice.cmake): runs the command that follows "--", then keeps what it read. A
# link lists with --trace every file and archive member it takes, on its standard output,
# kept in TRACE; a compile names the headers it read in its dependency file (-MF), which
# Ninja deletes once read, kept beside the object file (-o) as <object>.headers.
#
#   cmake [-DTRACE=<file>] -P Recorder.cmake -- <command...>
cmake_minimum_required(VERSION 3.25)
set(command "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(n RANGE 1 ${last})
    if(DEFINED command_starts)
        list(APPEND command "${CMAKE_ARGV${n}}")
    elseif(CMAKE_ARGV${n} STREQUAL "--")
        set(command_starts ${n})
    endif()
endforeach()
set(output "")
if(DEFINED TRACE)
    set(output OUTPUT_FILE "${TRACE}")
endif()
execute_process(COMMAND ${command} ${output} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${command}")
endif()
if(";${command};" MATCHES ";-MF;([^;]+);")
    set(depfile "${CMAKE_MATCH_1}")
    if(";${command};" MATCHES ";-o;([^;]+);")
        file(COPY_FILE "${depfile}" "${CMAKE_MATCH_1}.headers")
    endif()
endif()
