# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# format-check: fails when a source differs from what clang-format (.clang-format) makes of it.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
set(formatted_sources
    ${PROJECT_SOURCE_DIR}/main.cpp
    ${PROJECT_SOURCE_DIR}/windows/console.cpp
    ${PROJECT_SOURCE_DIR}/tests/driver/driver.cpp
    ${PROJECT_SOURCE_DIR}/tests/windows/resources.cpp
    ${PROJECT_SOURCE_DIR}/bench/interleave.cpp)
add_custom_target(format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the format of the sources with clang-format"
    VERBATIM)

# manual-check: fails on any warning mandoc's linter has for either manual page.
find_program(MANDOC mandoc REQUIRED)
add_custom_target(manual-check
    COMMAND ${MANDOC} -Tlint -W warning man/puteri2.1 man/ro/puteri2.1
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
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
