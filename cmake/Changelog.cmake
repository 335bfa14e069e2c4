# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The release's entry in CHANGELOG.md, "## <version> - <YYYY-MM-DD>" and its bullets: the
# version is written once, in project(VERSION), and its date once, in that entry. The
# manual pages and Debian's changelog take both from here; a version without an entry,
# or a changelog that still holds unreleased changes, fails the configure.
#
#   puteri2_changelog_entry(<date variable> <items variable>)

function(puteri2_changelog_entry date_out items_out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
    file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md changes)
    if(changes MATCHES "\n## Unreleased")
        message(FATAL_ERROR "CHANGELOG.md has an Unreleased entry: a build is always of a release")
    endif()
    if(NOT changes MATCHES "\n## ([^\n]*)")
        message(FATAL_ERROR "CHANGELOG.md has no entry")
    endif()
    string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
    if(NOT CMAKE_MATCH_1 MATCHES "^${version_pattern} - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
        message(FATAL_ERROR "CHANGELOG.md's newest entry, \"${CMAKE_MATCH_1}\", is not "
            "\"${PROJECT_VERSION} - YYYY-MM-DD\", the version in CMakeLists.txt with its date")
    endif()
    if(NOT changes MATCHES "\n## ${version_pattern} - ([0-9-]+)\n\n(- [^\n]*(\n[ -] [^\n]*)*)")
        message(FATAL_ERROR "CHANGELOG.md's entry for ${PROJECT_VERSION} lists no change")
    endif()
    set(${date_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${items_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
