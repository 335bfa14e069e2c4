# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# CI's skip guard (.ci/unexpected-skips) meets a table of tests that ctest runs here, for JUnit
# results of ctest's own making: the guard names each skip its list does not give for the run,
# with a reason, and nothing else; with every skip listed it passes.
#   cmake -DGUARD=<.ci/unexpected-skips> -DCTEST=<ctest> -DWORK=<folder> -P check_skip_guard.cmake
cmake_minimum_required(VERSION 3.25)

set(table
    # the test, what it does, where the list gives it (for this run, another, or with no reason),
    # and whether the guard names it
    "ran              passes  -         passed"
    "failed           fails   -         passed"  # ctest reports it; the guard's are the skips
    "listed_skip      skips   this      passed"
    "unlisted_skip    skips   -         named"
    "not_run          needs   -         named"   # ctest runs nothing: its fixture's setup (failed) failed
    "other_runs_skip  skips   another   named"
    "reasonless_skip  skips   no-reason named")

file(REMOVE_RECURSE ${WORK})
set(tests "")
set(listed "")
set(all_listed "")
foreach(row IN LISTS table)
    string(REGEX MATCH "^([a-z_]+) +([a-z]+) +([a-z-]+) +([a-z]+)" row "${row}")
    set(name ${CMAKE_MATCH_1})
    set(does ${CMAKE_MATCH_2})
    set(where ${CMAKE_MATCH_3})
    set(expected_${name} ${CMAKE_MATCH_4})
    set(command_passes "\"${CMAKE_COMMAND}\" -E true")
    set(command_fails "\"${CMAKE_COMMAND}\" -E false)\nset_tests_properties(${name} PROPERTIES FIXTURES_SETUP broken")
    set(command_skips "sh -c \"exit 77\")\nset_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77")
    set(command_needs "\"${CMAKE_COMMAND}\" -E true)\nset_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED broken")
    string(APPEND tests "add_test(${name} ${command_${does}})\n")
    if(NOT does MATCHES "^(passes|fails)$")
        string(APPEND all_listed "table ${name} a skip the table expects\n")
    endif()
    if(where STREQUAL "this")
        string(APPEND listed "table ${name} a skip the table expects\n")
    elseif(where STREQUAL "another")
        string(APPEND listed "another ${name} a skip another run expects\n")
    elseif(where STREQUAL "no-reason")
        string(APPEND listed "table ${name}\n")
    endif()
endforeach()
file(WRITE ${WORK}/CTestTestfile.cmake "${tests}")
file(WRITE ${WORK}/listed "${listed}")
file(WRITE ${WORK}/all-listed "${all_listed}")
execute_process(COMMAND ${CTEST} --test-dir ${WORK} --output-junit results.xml OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS ${WORK}/results.xml)
    message(FATAL_ERROR "ctest wrote no ${WORK}/results.xml for the table")
endif()

# <list>: the guard's exit status and what it says on standard error, in the C locale, so that a
# locale the machine lacks (as reprotest varies it) adds no warning of the shell's.
macro(guard list)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${GUARD} ${WORK}/${list} table ${WORK}/results.xml
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
endmacro()

set(report "")
guard(listed)
set(any_named false)
foreach(row IN LISTS table)
    string(REGEX MATCH "^[a-z_]+" name "${row}")
    string(FIND "${err}" "table: ${name} was skipped" at)
    set(got passed)
    if(at GREATER -1)
        set(got named)
        set(any_named true)
    endif()
    if(NOT got STREQUAL expected_${name})
        string(APPEND report "the guard gives \"${got}\" for the table's \"${row}\"\n")
    endif()
endforeach()
if(NOT status EQUAL 1 OR NOT any_named)
    string(APPEND report "the guard's exit status is ${status}, not 1, where it should name skips\n")
endif()
guard(all-listed)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    string(APPEND report "with every skip listed, the guard exits ${status} and says: ${out}${err}\n")
endif()
if(report)
    message(FATAL_ERROR "${report}(ctest's results of the table: ${WORK}/results.xml)")
endif()
list(LENGTH table count)
message(STATUS "the skip guard gives each of the table's ${count} tests its verdict")
