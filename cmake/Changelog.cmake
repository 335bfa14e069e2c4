# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# CHANGELOG.md's newest entry: "## Unreleased" while changes wait for a release, or
# "## <version> - <YYYY-MM-DD>" with its bullets once released. The version is written
# once, in project(VERSION), and a release's date once, in its entry. The manual pages
# take both from here; between releases they take the commit's date. debian/changelog has
# an entry of its own for each release, which the release step holds to this one's date.
# Any commit configures and builds; only the release step requires a release.
#
#   include: puteri2_changelog_entry(<date variable>)
#   script:  cmake -DCHANGELOG=<CHANGELOG.md> -DVERSION=<x.y.z> [-DDEBIAN_CHANGELOG=<debian/changelog>]
#                  -P Changelog.cmake
#            fails unless the newest entry is the version's, dated, with its changes, and
#            the Debian changelog's newest entry is released (not UNRELEASED) on the same day

# The newest entry of <changelog>: its heading, its date (empty while unreleased) and its
# bullets; a malformed changelog fails.
function(puteri2_read_newest_entry changelog heading_out date_out items_out)
    file(READ ${changelog} changes)
    if(NOT changes MATCHES "\n## ([^\n]*)\n\n((- [^\n]*(\n[ -] [^\n]*)*)?)")
        message(FATAL_ERROR "${changelog} has no entry")
    endif()
    set(heading "${CMAKE_MATCH_1}")
    set(items "${CMAKE_MATCH_2}")
    set(date "")
    if(heading MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+ - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(date "${CMAKE_MATCH_1}")
    elseif(NOT heading STREQUAL "Unreleased")
        message(FATAL_ERROR "${changelog}'s newest entry, \"${heading}\", is neither \"Unreleased\" "
            "nor \"x.y.z - YYYY-MM-DD\"")
    endif()
    set(${heading_out} "${heading}" PARENT_SCOPE)
    set(${date_out} "${date}" PARENT_SCOPE)
    set(${items_out} "${items}" PARENT_SCOPE)
endfunction()

# The release's checks, for the release step alone.
function(puteri2_check_release changelog version)
    puteri2_read_newest_entry(${changelog} heading date items)
    string(REPLACE "." "\\." version_pattern "${version}")
    if(NOT heading MATCHES "^${version_pattern} - ")
        message(FATAL_ERROR "no release of ${version}: ${changelog}'s newest entry is \"${heading}\", not "
            "\"${version} - YYYY-MM-DD\" (see MAINTAINING.md, Releases)")
    endif()
    if(items STREQUAL "")
        message(FATAL_ERROR "${changelog}'s entry for ${version} lists no change")
    endif()
endfunction()

function(puteri2_changelog_entry date_out)
    set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    puteri2_read_newest_entry(${changelog} heading date items)
    if(date STREQUAL "")
        # A build between releases is dated by its commit, so that it is reproducible too.
        puteri2_source_date_epoch(epoch)
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
        string(TIMESTAMP date "%Y-%m-%d" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    endif()
    set(${date_out} "${date}" PARENT_SCOPE)
endfunction()

# The Debian changelog's newest entry, at a release: for a distribution, dated the day of
# <date>. (That it is of the version, docs.debian checks in every test run.)
function(puteri2_check_debian_release debian_changelog version date)
    file(READ ${debian_changelog} text)
    string(REGEX MATCH "^[^\n]*" first "${text}")
    if(NOT first MATCHES "^puteri2 \\([^)]+\\) ([a-z-]+|UNRELEASED);")
        message(FATAL_ERROR "no release of ${version}: ${debian_changelog}'s newest entry is \"${first}\"")
    elseif(CMAKE_MATCH_1 STREQUAL "UNRELEASED")
        message(FATAL_ERROR "no release of ${version}: ${debian_changelog}'s newest entry is UNRELEASED")
    endif()
    string(REGEX MATCH "\n -- [^\n]*" trailer "${text}")
    string(STRIP "${trailer}" trailer)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" unused "${date}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month "${CMAKE_MATCH_2} - 1")
    list(GET months ${month} month)
    math(EXPR day "${CMAKE_MATCH_3}")
    if(NOT trailer MATCHES ", 0?${day} ${month} ${CMAKE_MATCH_1} ")
        message(FATAL_ERROR "${debian_changelog}'s newest entry is dated \"${trailer}\", not ${date}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    puteri2_check_release("${CHANGELOG}" "${VERSION}")
    if(DEBIAN_CHANGELOG)
        puteri2_read_newest_entry("${CHANGELOG}" heading date items)
        puteri2_check_debian_release("${DEBIAN_CHANGELOG}" "${VERSION}" "${date}")
    endif()
endif()
