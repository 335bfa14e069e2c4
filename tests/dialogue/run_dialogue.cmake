# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the program on a case that dialogue_case.cmake wrote into CASE_DIR, once for each input,
# and compares standard output and standard error byte for byte, and the exit status. A STDOUT_FILE
# (/dev/full) leaves stdout uncompared; a STDOUT_LIMIT caps a regular file, where a write past it
# fails (SIGXFSZ ignored, so the program sees the error), which must hold the expected stdout.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<cmd;args>] -DCASE_DIR=<dir> -DSUBJECT=<name> -P run_dialogue.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../limits.cmake)
include(${CASE_DIR}/case.cmake)
foreach(part IN ITEMS stdout stderr status)
    file(READ ${CASE_DIR}/${part} expected_${part})
endforeach()

# Shows control characters and the edges of a text, so a missing blank or line break is seen.
function(visible out text)
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\n" "\\n\n  " text "${text}")
    set(${out} "[${text}]" PARENT_SCOPE)
endfunction()

# An input's first hundred bytes: a line break as \n, other control characters and bytes above 127 as \xNN.
function(visible_input out file)
    file(READ ${file} hex LIMIT 100 HEX)
    string(REGEX MATCHALL ".." codes "${hex}")
    set(text "")
    foreach(code IN LISTS codes)
        if(code MATCHES "^([2-6].|7[0-9a-e])$")
            math(EXPR code "0x${code}")
            string(ASCII ${code} code)
        else()
            set(code "\\x${code}")
        endif()
        string(APPEND text "${code}")
    endforeach()
    string(REPLACE "\\x0a" "\\n" text "${text}")
    file(SIZE ${file} size)
    if(size GREATER 100)
        string(APPEND text "...")
    endif()
    set(${out} "[${text}]" PARENT_SCOPE)
endfunction()

set(launcher "")
set(stdout_args OUTPUT_VARIABLE stdout)
if(DEFINED STDOUT_FILE)
    set(stdout_args OUTPUT_FILE ${STDOUT_FILE})
elseif(DEFINED STDOUT_LIMIT)
    find_program(PRLIMIT prlimit REQUIRED)
    # One file for each program under test, as the tests of two may run at once.
    set(written ${CASE_DIR}/written-by-${SUBJECT})
    set(stdout_args OUTPUT_FILE ${written})
    # An ignored signal stays ignored across exec, through prlimit to the program.
    set(launcher sh -c "trap '' XFSZ && exec \"$@\"" sh ${PRLIMIT} --fsize=${STDOUT_LIMIT} --)
endif()

# Runs the program on <input>, for <limit> seconds at most: stdout, stderr, status.
macro(run input limit)
    execute_process(COMMAND ${launcher} ${EMULATOR} ${PROGRAM} ${ARGS} INPUT_FILE ${input} ${stdout_args}
        ERROR_VARIABLE stderr RESULT_VARIABLE status TIMEOUT ${limit})
    if(DEFINED written)
        file(READ ${written} stdout)
    endif()
endmacro()

set(limit ${limit_run})
if(WIDE)
    # A build for Debian sets SOURCE_DATE_EPOCH, which string(TIMESTAMP) would give instead.
    unset(ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP start "%s%f" UTC)
    run(${CASE_DIR}/reference ${limit_run})
    string(TIMESTAMP end "%s%f" UTC)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "the reference run, [1, 2^30 / ${wide_share}], ended with ${status}")
    endif()
    math(EXPR taken "(${end} - ${start}) / 1000")
    math(EXPR measured "${taken} * ${wide_share} * ${wide_margin} / 1000")
    if(measured GREATER limit)
        set(limit ${measured})
    endif()
    message(STATUS "the reference run took ${taken} ms: the whole scan may take ${limit} s (tests/limits.cmake)")
endif()

set(report "")
foreach(input IN LISTS STDIN_FILES)
    run(${input} ${limit})
    # A run that wrote neither a prompt nor a message never reached the program: under load,
    # Wine now and then ends so, with status 1. That start alone is tried once more.
    if(EMULATOR MATCHES "wine" AND status STREQUAL "1" AND "${stdout}${stderr}" STREQUAL "")
        message(STATUS "Wine ended with status 1 before the program wrote anything; trying once more")
        run(${input} ${limit})
    endif()
    set(differs "")
    foreach(part IN ITEMS stdout stderr status)
        if(NOT "${${part}}" STREQUAL "${expected_${part}}")
            visible(want "${expected_${part}}")
            visible(got "${${part}}")
            string(APPEND differs "\n ${part} expected ${want}\n ${part} actual   ${got}")
        endif()
    endforeach()
    if(differs AND IS_DIRECTORY ${input})
        string(APPEND report "input: the folder ${input}${differs}\n")
    elseif(differs)
        visible_input(typed ${input})
        string(APPEND report "input ${typed}${differs}\n")
    endif()
endforeach()
if(report)
    get_filename_component(case ${CASE_DIR} NAME)
    message(FATAL_ERROR "${report}The case ${case} is a line of tests/dialogue/dialogue_cases.cmake; the prompts, "
        "the header and the messages it expects are those of tests/texts.txt.")
endif()
