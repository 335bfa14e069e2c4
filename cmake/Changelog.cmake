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
#   include: puteri2_changelog_version(<version out> <x.y.z out>), puteri2_changelog_date(<out>)
#   script:  cmake [-DGIT=<git>] -P Changelog.cmake
#            prints the version; with GIT, fails first if a released entry differs from
#            its release's, or if HEAD's version is released by another commit
get_filename_component(puteri2_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# CHANGELOG.md's newest entry: its version, x.y.z, and its date, "Unreleased" until the
# release; a malformed heading fails, and so does a released entry that lists no change.
function(puteri2_newest_entry version_out date_out)
    file(READ ${puteri2_root}/CHANGELOG.md changes)
    string(REGEX MATCH "\n## [^\n]*\n\n(- )?" newest "${changes}")
    set(date_pattern "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
    if(NOT newest MATCHES "^\n## ([0-9]+\\.[0-9]+\\.[0-9]+) - (Unreleased|${date_pattern})\n\n(- )?$")
        message(FATAL_ERROR "CHANGELOG.md's newest entry is neither \"## x.y.z - Unreleased\" nor "
            "\"## x.y.z - YYYY-MM-DD\"")
    elseif("${CMAKE_MATCH_3}" STREQUAL "" AND NOT CMAKE_MATCH_2 STREQUAL "Unreleased")
        message(FATAL_ERROR "CHANGELOG.md's entry for ${CMAKE_MATCH_1} lists no change")
    endif()
    set(${version_out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${date_out} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

function(puteri2_changelog_version version_out numeric_out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${puteri2_root}/CHANGELOG.md)
    puteri2_newest_entry(version date)
    set(${numeric_out} ${version} PARENT_SCOPE)
    if(date STREQUAL "Unreleased")
        string(APPEND version "-dev")
    endif()
    set(${version_out} ${version} PARENT_SCOPE)
endfunction()

function(puteri2_changelog_date date_out)
    puteri2_newest_entry(version date)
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

# <out>: what git writes for <arguments...>, run in the clone.
function(puteri2_git out)
    execute_process(COMMAND ${GIT} -C ${puteri2_root} ${ARGN} OUTPUT_VARIABLE output
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Reports <file>'s entry <heading>, up to the line that starts with <next>, unless it
# reads in <now> as in <then>, the file in its release's <commit>.
function(puteri2_compare file now then heading next commit)
    foreach(text IN ITEMS now then)
        string(FIND "\n${${text}}" "\n${heading}" at)
        if(at EQUAL -1)
            set(${text} "")
        else()
            string(SUBSTRING "${${text}}" ${at} -1 entry)
            string(FIND "${entry}" "\n${next}" end)
            string(SUBSTRING "${entry}" 0 ${end} entry)
            string(STRIP "${entry}" ${text})
        endif()
    endforeach()
    if(NOT now STREQUAL then)
        string(APPEND report "${file}: the released entry \"${heading}\" differs from the one of "
            "its release, ${commit}:\n${then}\n")
        set(report "${report}" PARENT_SCOPE)
    endif()
endfunction()

# Every released entry of CHANGELOG.md, and of debian/changelog for its version, as the
# commit that released it wrote it: the last before a commit changed CHANGELOG.md's
# headings again. A released version is HEAD's only in the commit that dated it.
function(puteri2_check_history)
    file(READ ${puteri2_root}/CHANGELOG.md changes)
    file(READ ${puteri2_root}/debian/changelog debian_changes)
    puteri2_newest_entry(newest_version newest_date)
    puteri2_git(head rev-parse HEAD)
    string(REGEX MATCHALL "\n## [0-9.]+ - [0-9-]+" releases "${changes}")
    foreach(release IN LISTS releases)
        string(STRIP "${release}" release)
        string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version "${release}")
        puteri2_git(dated log --reverse --format=%H "-S${release}" -- CHANGELOG.md)
        string(REGEX REPLACE "\n.*" "" dated "${dated}")
        puteri2_git(next log --reverse --format=%H "-G^## " ${dated}..HEAD -- CHANGELOG.md)
        string(REGEX REPLACE "\n.*" "" next "${next}")
        set(commit ${head})
        if(next)
            puteri2_git(commit rev-parse ${next}^)
        endif()
        if(release STREQUAL "## ${newest_version} - ${newest_date}" AND NOT dated STREQUAL head)
            string(APPEND report "HEAD changes ${version}, which ${dated} released: open the next "
                "version first, \"## x.y.z - Unreleased\" in CHANGELOG.md and x.y.z~dev in debian/changelog\n")
        endif()
        puteri2_git(then show ${commit}:CHANGELOG.md)
        puteri2_compare(CHANGELOG.md "${changes}" "${then}" "${release}" "## " ${commit})
        string(REGEX MATCHALL "(^|\n)puteri2 \\(([0-9]+:)?${version}-[^)]+\\) [^;\n]+" entries "${debian_changes}")
        list(TRANSFORM entries STRIP)
        list(FILTER entries EXCLUDE REGEX " UNRELEASED$")
        if(entries)
            puteri2_git(then show ${commit}:debian/changelog)
        endif()
        foreach(entry IN LISTS entries)
            puteri2_compare(debian/changelog "${debian_changes}" "${then}" "${entry}" "puteri2 (" ${commit})
        endforeach()
    endforeach()
    set(report "${report}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(GIT)
        set(report "")
        puteri2_check_history()
        if(report)
            message(FATAL_ERROR "${report}")
        endif()
    endif()
    puteri2_changelog_version(version numeric)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}")
endif()
