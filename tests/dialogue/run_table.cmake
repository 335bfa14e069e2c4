# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the whole table of dialogue cases against a program that is already installed, one
# case after the other, and fails if any case fails; a case this machine cannot run is
# skipped, saying why. The Debian package's autopkgtest runs it on /usr/bin/puteri2; it
# needs CMake alone, no compiler.
#
#   cmake -DPROGRAM=<program> [-DEMULATOR=<command;args>] -DWORK=<empty folder for the cases>
#         -P tests/dialogue/run_table.cmake
cmake_minimum_required(VERSION 3.25...3.31)
foreach(var PROGRAM WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_table.cmake needs -D${var}=...")
    endif()
endforeach()

set(dialogue_dir ${WORK}/dialogue)
set(texts_file ${CMAKE_CURRENT_LIST_DIR}/../texts.txt)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
puteri2_read_texts(${texts_file})
puteri2_require_texts(${texts_file} prompt_a prompt_b header)
set(newline "\n")
string(ASCII 11 vertical_tab)
string(ASCII 12 form_feed)
find_program(size_limiter prlimit)
if(NOT size_limiter)
    set(size_limiter "")
endif()

# The time limits of the suite's own native builds (tests/CMakeLists.txt), less the margin
# it leaves CTest.
function(dialogue_case_run name dir stdin_file wide skip_reason)
    if(skip_reason)
        message(STATUS "skipped ${name}: ${skip_reason}")
        set_property(GLOBAL APPEND PROPERTY skipped ${name})
        return()
    endif()
    set(timeout 110)
    if(wide)
        set(timeout 590)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} "-DEMULATOR=${EMULATOR}" -DSUBJECT=installed -DTIMEOUT=${timeout}
            "-DARGS=${case_ARGS}" ${ARGN} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_dialogue.cmake
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(status STREQUAL "0")
        message(STATUS "passed ${name}")
    else()
        message(STATUS "FAILED ${name}:\n${output}")
        set_property(GLOBAL APPEND PROPERTY failed ${name})
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/dialogue_case.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dialogue_cases.cmake)

get_property(failed GLOBAL PROPERTY failed)
get_property(skipped GLOBAL PROPERTY skipped)
list(LENGTH failed failures)
list(LENGTH skipped skips)
if(failed)
    list(JOIN failed ", " failed)
    message(FATAL_ERROR "${PROGRAM}: ${failures} cases of the table failed: ${failed}")
endif()
message(STATUS "${PROGRAM}: every case of the table passed; ${skips} skipped")
