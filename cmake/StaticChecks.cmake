# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The targets of the lint preset. format-check: every C++ source, but in what builds write, as
# clang-format makes it.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
file(GLOB folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
list(FILTER folders EXCLUDE REGEX "/(build|\\.git)$")
list(TRANSFORM folders APPEND /*.[ch]pp)
file(GLOB top_sources ${PROJECT_SOURCE_DIR}/*.cpp)
file(GLOB_RECURSE formatted_sources ${folders})
list(FILTER formatted_sources EXCLUDE REGEX "/node_modules/")
list(APPEND formatted_sources ${top_sources})
add_custom_target(format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the format of the sources with clang-format"
    VERBATIM)

# manual-check: mandoc's linter on the manual pages as configured.
find_program(MANDOC mandoc REQUIRED)
file(GLOB_RECURSE manual_pages RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/man/*.1.in)
list(TRANSFORM manual_pages REPLACE "[.]in$" "")
add_custom_target(manual-check
    COMMAND ${MANDOC} -Tlint -W warning ${manual_pages}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Checking the manual pages with mandoc -Tlint"
    VERBATIM)

# licence-check: every file's copyright and licence, as REUSE asks.
find_program(REUSE reuse REQUIRED)
add_custom_target(licence-check
    COMMAND ${REUSE} --root ${PROJECT_SOURCE_DIR} lint
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking every file's copyright and licence with reuse lint"
    VERBATIM)

# windows-tidy: clang-tidy on windows/, which the Linux build does not compile, as the MinGW
# target, with the C++ and Windows headers the MinGW cross compiler lists.
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)
find_program(MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++ REQUIRED)
execute_process(COMMAND ${MINGW_CXX} -xc++ -E -v ${CMAKE_CURRENT_LIST_DIR}/../windows/console.cpp
    OUTPUT_QUIET ERROR_VARIABLE mingw_search)
string(REGEX MATCH "search starts here:\n(.*)\nEnd of search list" mingw_search "${mingw_search}")
string(REPLACE "\n" ";" mingw_includes "${CMAKE_MATCH_1}")
list(TRANSFORM mingw_includes STRIP)
# GCC's own intrinsics headers are not for Clang, which has its own.
list(FILTER mingw_includes INCLUDE REGEX "/c\\+\\+(/|$)|mingw32/include$")
list(TRANSFORM mingw_includes PREPEND -isystem)
if(NOT mingw_includes)
    message(FATAL_ERROR "${MINGW_CXX} listed no header folders")
endif()
add_custom_target(windows-tidy
    COMMAND ${CLANG_TIDY} --quiet --warnings-as-errors=* windows/console.cpp --
        --target=x86_64-w64-mingw32 -std=c++17 -nostdinc++ ${mingw_includes}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking windows/ with clang-tidy, for the MinGW target"
    VERBATIM)
