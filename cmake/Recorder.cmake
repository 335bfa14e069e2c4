# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the compile or link after "--" and keeps what it read: a link's --trace output in TRACE,
# a compile's dependency file (-MF), which Ninja deletes once read, as <object (-o)>.headers.
#   cmake [-DTRACE=<file>] -P Recorder.cmake -- <command...>
cmake_minimum_required(VERSION 3.25)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(n RANGE 1 ${last})
    if(DEFINED command)
        list(APPEND command "${CMAKE_ARGV${n}}")
    elseif(CMAKE_ARGV${n} STREQUAL "--")
        set(command "")
    endif()
endforeach()
set(output "")
if(DEFINED TRACE)
    set(output OUTPUT_FILE "${TRACE}")
endif()
execute_process(COMMAND ${command} ${output} COMMAND_ERROR_IS_FATAL ANY)
if(";${command};" MATCHES ";-MF;([^;]+);(.*;)?-o;([^;]+);")
    file(COPY_FILE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}.headers")
endif()
