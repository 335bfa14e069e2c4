# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Runs the program once on a case's standard input and compares what it gives with what
# the case expects: standard output and standard error byte for byte, and the exit status.
#
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<cmd;args>] [-DARGS=<args>] -DSTDIN_FILE=<file>
#         -DCASE_DIR=<dir> -DSUBJECT=<name> -DTIMEOUT=<seconds> -DTEXTS=<texts.txt>
#         [-DSTDOUT_FILE=<file>] [-DSTDOUT_LIMIT=<bytes> -DPRLIMIT=<prlimit>] -P run_dialogue.cmake
#
# CASE_DIR holds the expected stdout, stderr and status, made from the case's line in
# dialogue_cases.cmake and the program's texts in TEXTS. The program may run for TIMEOUT
# seconds. With STDOUT_FILE, standard output
# goes to that file (/dev/full, say) and only standard error and status are compared; the
# test is skipped where that file does not exist. With STDOUT_LIMIT, standard output is a
# new regular file in CASE_DIR that may grow to that many bytes, a write past it fails
# (SIGXFSZ is ignored, so the program sees the error instead of dying of it), and the
# file must hold the expected stdout; the test is skipped without PRLIMIT. A folder as
# standard input is skipped on a Windows host, which cannot open one as a file.

cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM STDIN_FILE CASE_DIR SUBJECT TIMEOUT TEXTS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_dialogue.cmake needs -D${var}=...")
    endif()
endforeach()

# Shows control characters and the edges of a text, so a missing blank or line break is seen.
function(visible out text)
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\n" "\\n\n  " text "${text}")
    set(${out} "[${text}]" PARENT_SCOPE)
endfunction()

file(READ "${CASE_DIR}/status" expected_status)
string(STRIP "${expected_status}" expected_status)
file(READ "${CASE_DIR}/stderr" expected_stderr)
if(NOT DEFINED STDOUT_FILE)
    file(READ "${CASE_DIR}/stdout" expected_stdout)
endif()

# The cases this machine cannot run are skipped by tests/CMakeLists.txt, never here.
set(launcher "")
if(DEFINED STDOUT_FILE)
    set(stdout_args OUTPUT_FILE "${STDOUT_FILE}")
elseif(DEFINED STDOUT_LIMIT)
    if(NOT PRLIMIT)
        message(FATAL_ERROR "a case with STDOUT_LIMIT needs prlimit")
    endif()
    # One file for each program under test, as the tests of two may run at once.
    set(written "${CASE_DIR}/written-by-${SUBJECT}")
    file(REMOVE "${written}")
    set(stdout_args OUTPUT_FILE "${written}")
    # An ignored signal stays ignored across exec, through prlimit to the program.
    set(launcher sh -c "trap '' XFSZ && exec \"$@\"" sh "${PRLIMIT}" --fsize=${STDOUT_LIMIT} --)
else()
    set(stdout_args OUTPUT_VARIABLE actual_stdout)
endif()

macro(run_program)
    execute_process(
        COMMAND ${launcher} ${EMULATOR} "${PROGRAM}" ${ARGS}
        INPUT_FILE "${STDIN_FILE}"
        ${stdout_args}
        ERROR_VARIABLE actual_stderr
        RESULT_VARIABLE actual_status
        TIMEOUT ${TIMEOUT})
    if(DEFINED written)
        file(READ "${written}" actual_stdout)
    endif()
endmacro()
run_program()
# The program writes its first prompt, or a message, before anything else, so a run with
# neither and status 1 never reached it: under load, Wine now and then ends so, silently,
# before the program starts. That start alone is tried once more.
if(EMULATOR MATCHES "wine" AND actual_status STREQUAL "1" AND actual_stderr STREQUAL "" AND
   "${actual_stdout}" STREQUAL "")
    message(STATUS "Wine ended with status 1 before the program wrote anything; trying once more")
    run_program()
endif()

set(report "")
if(NOT DEFINED STDOUT_FILE AND NOT actual_stdout STREQUAL expected_stdout)
    visible(want "${expected_stdout}")
    visible(got "${actual_stdout}")
    string(APPEND report "standard output differs\n expected ${want}\n actual   ${got}\n")
endif()
if(NOT actual_stderr STREQUAL expected_stderr)
    visible(want "${expected_stderr}")
    visible(got "${actual_stderr}")
    string(APPEND report "standard error differs\n expected ${want}\n actual   ${got}\n")
endif()
if(NOT actual_status STREQUAL expected_status)
    string(APPEND report "exit status differs\n expected ${expected_status}\n actual   ${actual_status}\n")
endif()

if(report)
    if(IS_DIRECTORY "${STDIN_FILE}")
        set(input "the folder ${STDIN_FILE}")
    else()
        file(READ "${STDIN_FILE}" input)
        visible(input "${input}")
    endif()
    get_filename_component(case "${CASE_DIR}" NAME)
    message(FATAL_ERROR "input ${input}\n${report}"
        "The case ${case} is a line of tests/dialogue/dialogue_cases.cmake; the prompts, the "
        "header and the messages it expects are those of ${TEXTS}.")
endif()
