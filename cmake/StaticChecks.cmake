# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# format-check: fails when a source differs from what clang-format (.clang-format) makes of it.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
set(formatted_sources
    ${PROJECT_SOURCE_DIR}/main.cpp
    ${PROJECT_SOURCE_DIR}/windows/console.cpp
    ${PROJECT_SOURCE_DIR}/tests/driver/driver.cpp
    ${PROJECT_SOURCE_DIR}/tests/driver/driver.hpp
    ${PROJECT_SOURCE_DIR}/tests/driver/pipes.cpp
    ${PROJECT_SOURCE_DIR}/tests/driver/answers.cpp
    ${PROJECT_SOURCE_DIR}/tests/driver/console.hpp
    ${PROJECT_SOURCE_DIR}/tests/driver/console.cpp
    ${PROJECT_SOURCE_DIR}/tests/windows/resources.cpp)
add_custom_target(format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the format of the sources with clang-format"
    VERBATIM)

# manual-check: fails on any warning mandoc's linter has for either manual page, as
# configured with the version and date.
find_program(MANDOC mandoc REQUIRED)
add_custom_target(manual-check
    COMMAND ${MANDOC} -Tlint -W warning man/puteri2.1 man/ro/puteri2.1
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Checking both manual pages with mandoc -Tlint"
    VERBATIM)

# licence-check: fails unless every file of the project states its copyright and licence,
# by a header of its own or in .reuse/dep5, as REUSE asks (checked by the reuse tool).
find_program(REUSE reuse REQUIRED)
add_custom_target(licence-check
    COMMAND ${REUSE} --root ${PROJECT_SOURCE_DIR} lint
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking every file's copyright and licence with reuse lint"
    VERBATIM)

# windows-tidy: clang-tidy on what only the Windows program has, read as the MinGW target
# (the Linux build that runs clang-tidy on the rest does not compile it). Clang takes the
# MinGW cross compiler's C++ and Windows headers, as that compiler lists them.
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)
find_program(MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++ REQUIRED)
execute_process(COMMAND ${MINGW_CXX} -xc++ -E -v ${CMAKE_CURRENT_LIST_DIR}/../windows/console.cpp
    OUTPUT_QUIET ERROR_VARIABLE mingw_search RESULTS_VARIABLE mingw_result)
string(REGEX MATCH "search starts here:\n(.*)\nEnd of search list" mingw_search "${mingw_search}")
string(REPLACE "\n" ";" mingw_search "${CMAKE_MATCH_1}")
set(mingw_includes "")
foreach(folder IN LISTS mingw_search)
    string(STRIP "${folder}" folder)
    # GCC's own intrinsics headers are not for Clang, which has its own.
    if(folder MATCHES "/c\\+\\+(/|$)" OR folder MATCHES "mingw32/include$")
        list(APPEND mingw_includes -isystem ${folder})
    endif()
endforeach()
if(NOT mingw_includes)
    message(FATAL_ERROR "${MINGW_CXX} listed no header folders")
endif()
add_custom_target(windows-tidy
    COMMAND ${CLANG_TIDY} --quiet --warnings-as-errors=* windows/console.cpp --
        --target=x86_64-w64-mingw32 -std=c++17 -nostdinc++ ${mingw_includes}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking windows/ with clang-tidy, for the MinGW target"
    VERBATIM)
