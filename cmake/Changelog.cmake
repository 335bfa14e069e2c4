# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# CHANGELOG.md's newest entry says which version the tree is and whether it is released:
# "## x.y.z - Unreleased" while changes wait for x.y.z, "## x.y.z - YYYY-MM-DD" from the
# commit that releases it. The version is written there alone: project(VERSION) takes
# x.y.z, and every file name and text takes puteri2_version, which is x.y.z-dev until the
# release (SemVer's pre-release), so that no build of an unreleased commit carries a
# released version; debian/changelog spells it x.y.z~dev (docs.debian). The manual pages
# take the release's date from the entry, or an unreleased commit's own.
#
# A release's commit is the last whose CHANGELOG.md opens with its dated entry: any later
# change opens the next version's entry first. Released entries of both changelogs stay
# as their release's commit wrote them.
#
#   include: puteri2_changelog_version(<version out> <x.y.z out>), puteri2_changelog_date(<out>)
#   script:  cmake [-DGIT=<git> -DCHECK=history|release] -P Changelog.cmake
#            prints the version; history fails if a released entry differs from its
#            release's, or if HEAD is not the commit that released a released version;
#            release checks that too, and fails unless the version is released with its
#            changes listed, and debian/changelog's newest entry is released the same day.
set(puteri2_root ${CMAKE_CURRENT_LIST_DIR}/..)

# CHANGELOG.md's newest entry: its version, its date ("Unreleased" until the release) and
# its bullets; a malformed changelog fails.
function(puteri2_newest_entry version_out date_out items_out)
    file(READ ${puteri2_root}/CHANGELOG.md changes)
    if(NOT changes MATCHES "\n## ([^\n]*)\n\n((- [^\n]*(\n[ -] [^\n]*)*)?)")
        message(FATAL_ERROR "CHANGELOG.md has no entry")
    endif()
    set(heading "${CMAKE_MATCH_1}")
    set(${items_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    if(NOT heading MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) - (Unreleased|[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        message(FATAL_ERROR "CHANGELOG.md's newest entry, \"${heading}\", is neither \"x.y.z - Unreleased\" "
            "nor \"x.y.z - YYYY-MM-DD\"")
    endif()
    set(${version_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${date_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

function(puteri2_changelog_version version_out numeric_out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${puteri2_root}/CHANGELOG.md)
    puteri2_newest_entry(version date items)
    set(${numeric_out} "${version}" PARENT_SCOPE)
    if(date STREQUAL "Unreleased")
        string(APPEND version "-dev")
    endif()
    set(${version_out} "${version}" PARENT_SCOPE)
endfunction()

function(puteri2_changelog_date date_out)
    puteri2_newest_entry(version date items)
    if(date STREQUAL "Unreleased")
        # A build between releases is dated by its commit, so that it is reproducible too.
        puteri2_source_date_epoch(epoch)
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
        string(TIMESTAMP date "%Y-%m-%d" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    endif()
    set(${date_out} "${date}" PARENT_SCOPE)
endfunction()

# <out>: the standard output of git <arguments...>, run in the clone.
function(puteri2_git out)
    execute_process(COMMAND ${GIT} -C ${puteri2_root} ${ARGN} OUTPUT_VARIABLE output
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# <out>: the commit that dated CHANGELOG.md's entry <heading>, and <release out>, the
# last whose newest entry it is: its release's.
function(puteri2_release_commits heading out release_out)
    puteri2_git(dated log --reverse --format=%H "-S${heading}" -- CHANGELOG.md)
    string(REGEX MATCH "^[0-9a-f]+" dated "${dated}")
    puteri2_git(later log --reverse --format=%H ${dated}..HEAD -- CHANGELOG.md)
    string(REPLACE "\n" ";" later "${later}")
    set(release HEAD)
    foreach(commit IN LISTS later)
        puteri2_git(text show ${commit}:CHANGELOG.md)
        string(REGEX MATCH "\n## [^\n]*" newest "${text}")
        if(NOT newest STREQUAL "\n${heading}")
            puteri2_git(release rev-parse ${commit}^)
            break()
        endif()
    endforeach()
    set(${out} ${dated} PARENT_SCOPE)
    set(${release_out} ${release} PARENT_SCOPE)
endfunction()

# <out>: the entry of <text> that starts with the line <heading>, up to the next line that
# starts with <next>; empty if there is none.
function(puteri2_entry text heading next out)
    string(FIND "\n${text}" "\n${heading}" at)
    set(entry "")
    if(at GREATER -1)
        string(SUBSTRING "${text}" ${at} -1 entry)
        string(FIND "${entry}" "\n${next}" end)
        string(SUBSTRING "${entry}" 0 ${end} entry)
        string(STRIP "${entry}" entry)
    endif()
    set(${out} "${entry}" PARENT_SCOPE)
endfunction()

# Every released entry of CHANGELOG.md and debian/changelog is as its release's commit
# wrote it, and a released version is HEAD's only in the commit that released it.
function(puteri2_check_history)
    file(READ ${puteri2_root}/CHANGELOG.md changes)
    foreach(file IN ITEMS CHANGELOG.md debian/changelog)
        file(READ ${puteri2_root}/${file} text)
        if(file STREQUAL "CHANGELOG.md")
            set(next "## ")
            string(REGEX MATCHALL "\n## [0-9]+\\.[0-9]+\\.[0-9]+ - [0-9-]+" headings "${text}")
        else()
            set(next "puteri2 (")
            string(REGEX MATCHALL "(^|\n)puteri2 \\([^)]+\\) [^;\n]+" headings "${text}")
        endif()
        foreach(heading IN LISTS headings)
            string(STRIP "${heading}" heading)
            # The CHANGELOG.md entry that released its version: a Debian entry's upstream one.
            set(release "${heading}")
            if(heading MATCHES "^puteri2 \\(([0-9]+:)?(.+)-[^-]+\\) (.+)$")
                set(upstream "${CMAKE_MATCH_2}")
                if(CMAKE_MATCH_3 STREQUAL "UNRELEASED")
                    continue()
                endif()
                string(REGEX MATCH "\n## ${upstream} - [0-9-]+" release "${changes}")
                string(STRIP "${release}" release)
                if(NOT release)
                    string(APPEND report "${file}: \"${heading}\" is released, but CHANGELOG.md releases no ${upstream}\n")
                    continue()
                endif()
            endif()
            string(MAKE_C_IDENTIFIER "${release}" key)
            if(NOT DEFINED ${key})
                puteri2_release_commits("${release}" dated ${key})
            endif()
            puteri2_git(released show ${${key}}:${file})
            puteri2_entry("${text}" "${heading}" "${next}" now)
            puteri2_entry("${released}" "${heading}" "${next}" then)
            if(NOT now STREQUAL then)
                string(APPEND report "${file}: the released entry \"${heading}\" differs from the one in "
                    "its release's commit, ${${key}}, which reads:\n${then}\n")
            endif()
        endforeach()
    endforeach()
    puteri2_newest_entry(version date items)
    if(NOT date STREQUAL "Unreleased")
        puteri2_release_commits("## ${version} - ${date}" dated release)
        puteri2_git(head rev-parse HEAD)
        if(NOT dated STREQUAL head)
            string(APPEND report "HEAD changes ${version}, which ${dated} released: open the next version, "
                "\"## x.y.z - Unreleased\" in CHANGELOG.md and x.y.z~dev in debian/changelog, first\n")
        endif()
    endif()
    set(report "${report}" PARENT_SCOPE)
endfunction()

# At a release: the version released, with its changes, and the Debian changelog's newest
# entry released on the same day (that it is of the version, docs.debian checks).
function(puteri2_check_release)
    puteri2_newest_entry(version date items)
    if(date STREQUAL "Unreleased")
        set(report "${report}no release: CHANGELOG.md's newest entry is \"${version} - Unreleased\"\n" PARENT_SCOPE)
        return()
    elseif(items STREQUAL "")
        string(APPEND report "CHANGELOG.md's entry for ${version} lists no change\n")
    endif()
    file(READ ${puteri2_root}/debian/changelog debian)
    string(REGEX MATCH "^[^\n]*" first "${debian}")
    string(REGEX MATCH "\n -- [^\n]*" trailer "${debian}")
    string(STRIP "${trailer}" trailer)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" unused "${date}")
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2} - 1")
    math(EXPR day "${CMAKE_MATCH_3}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month} month)
    if(first MATCHES " UNRELEASED;")
        string(APPEND report "no release: debian/changelog's newest entry is UNRELEASED\n")
    elseif(NOT trailer MATCHES ", 0?${day} ${month} ${year} ")
        string(APPEND report "debian/changelog's newest entry is dated \"${trailer}\", not ${date}\n")
    endif()
    set(report "${report}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(report "")
    if(CHECK STREQUAL "release")
        puteri2_check_release()
    endif()
    if(CHECK)
        puteri2_check_history()
    endif()
    if(report)
        message(FATAL_ERROR "${report}")
    endif()
    puteri2_changelog_version(version numeric)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}")
endif()
