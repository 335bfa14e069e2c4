# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the whole table of dialogue cases on an installed program (autopkgtest on /usr/bin/puteri2),
# with CMake alone; fails if a case fails, or is skipped unless .ci/expected-skips lists it for
# "installed".
#   cmake -DPROGRAM=<program> [-DEMULATOR=<command;args>] -DWORK=<empty folder> -P run_table.cmake
cmake_minimum_required(VERSION 3.25...3.31)
if(NOT DEFINED PROGRAM OR NOT DEFINED WORK)
    message(FATAL_ERROR "run_table.cmake needs -DPROGRAM=... and -DWORK=...")
endif()

set(dialogue_dir ${WORK}/dialogue)
set(texts_file ${CMAKE_CURRENT_LIST_DIR}/../texts.txt)
include(${CMAKE_CURRENT_LIST_DIR}/../limits.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
puteri2_read_texts(${texts_file})
set(newline "\n")
find_program(size_limiter prlimit)
set(expected_skips "")
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../../.ci/expected-skips)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../.ci/expected-skips expected_skips REGEX "^installed ")
endif()

function(dialogue_case_run name dir skip_reason)
    if(skip_reason)
        message(STATUS "skipped ${name}: ${skip_reason}")
        set_property(GLOBAL APPEND PROPERTY skipped ${name})
        list(FILTER expected_skips INCLUDE REGEX "^installed +dialogue\\.${name} +[^ ]")
        if(NOT expected_skips)
            set_property(GLOBAL APPEND PROPERTY failed "${name}, skipped, which .ci/expected-skips does not expect")
        endif()
        return()
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} "-DEMULATOR=${EMULATOR}" -DSUBJECT=installed -DCASE_DIR=${dir}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_dialogue.cmake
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
if(failed)
    list(JOIN failed ", " failed)
    message(FATAL_ERROR "${PROGRAM}: cases of the table failed: ${failed}")
endif()
get_property(skipped GLOBAL PROPERTY skipped)
list(LENGTH skipped skips)
message(STATUS "${PROGRAM}: every case of the table passed (${skips} skipped, as .ci/expected-skips expects)")
