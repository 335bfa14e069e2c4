# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks what the Markdown documents claim of the project itself: every relative link
# leads to a file that exists and, with a #fragment, to a heading in it; every preset
# named with --preset exists in CMakePresets.json; and every version a document gives of
# puteri2 (a release file, puteri2-<version>... or puteri2_<version>_..., "puteri2
# <version>", "version <version>", a tag v<version>) is the project's, but in the history,
# whose every release entry names its own. So is every version in the manual pages as
# built; their sources write none, but take it from the project.
#
#   cmake -DROOT=<source tree> "-DDOCUMENTS=<file.md>;..." -DHISTORY=<the changelog, one of them>
#         "-DMANUALS=<built page>;..." -DVERSION=<puteri2_version> -P check_documents.cmake
cmake_minimum_required(VERSION 3.25)
# The documents name releases, x.y.z; the pages, the version as it is (x.y.z-dev unreleased).
string(REGEX REPLACE "-.*" "" release "${VERSION}")

# The fragment GitHub gives a heading: lower case, punctuation dropped, blanks as hyphens.
function(heading_anchors out file)
    file(STRINGS "${file}" headings REGEX "^#+ ")
    set(anchors "")
    foreach(heading IN LISTS headings)
        string(REGEX REPLACE "^#+ +" "" heading "${heading}")
        string(TOLOWER "${heading}" heading)
        string(REGEX REPLACE "[^a-z0-9 _-]" "" heading "${heading}")
        string(REPLACE " " "-" heading "${heading}")
        list(APPEND anchors "${heading}")
    endforeach()
    set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

file(READ "${ROOT}/CMakePresets.json" presets_json)
string(REGEX MATCHALL "\"name\": \"[a-z0-9-]+\"" preset_names "${presets_json}")
string(REGEX REPLACE "\"name\": \"([a-z0-9-]+)\"" "\\1" preset_names "${preset_names}")

set(report "")

# Every version <text> gives of puteri2 must be <own>.
function(check_versions where text own)
    string(REPLACE "." "\\." own_pattern "${own}")
    string(REGEX MATCHALL "(puteri2[-_ ]|[Vv]ersion |[ (`]v)[0-9]+\\.[0-9]+\\.[0-9]+" versions "${text}")
    list(REMOVE_DUPLICATES versions)
    foreach(named IN LISTS versions)
        if(NOT named MATCHES "[-_ v]${own_pattern}$")
            string(APPEND report "${where}: names ${named}, but the version there is ${own}\n")
        endif()
    endforeach()
    set(report "${report}" PARENT_SCOPE)
endfunction()
foreach(document IN LISTS DOCUMENTS)
    file(READ "${ROOT}/${document}" text)
    get_filename_component(folder "${ROOT}/${document}" DIRECTORY)

    # Brackets would stop CMake from splitting a list: the links are marked without them.
    string(REPLACE "](" "<link>(" marked "${text}")
    string(REGEX REPLACE "[][]" "" marked "${marked}")
    string(REGEX MATCHALL "<link>\\([^) ]+\\)" links "${marked}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^<link>\\((.*)\\)$" "\\1" target "${link}")
        if(target MATCHES "^[a-z]+:")
            continue()  # http:, https:, mailto: lead elsewhere
        endif()
        string(REGEX MATCH "#.*$" fragment "${target}")
        string(REGEX REPLACE "#.*$" "" path "${target}")
        if(path STREQUAL "")
            set(path_file "${ROOT}/${document}")
        else()
            get_filename_component(path_file "${folder}/${path}" ABSOLUTE)
        endif()
        if(NOT EXISTS "${path_file}")
            string(APPEND report "${document}: the link ${target} leads to no file\n")
        elseif(fragment AND NOT IS_DIRECTORY "${path_file}")
            heading_anchors(anchors "${path_file}")
            string(SUBSTRING "${fragment}" 1 -1 anchor)
            if(NOT anchor IN_LIST anchors)
                string(APPEND report "${document}: the link ${target} names no heading of ${path_file}\n")
            endif()
        endif()
    endforeach()

    string(REGEX MATCHALL "--preset[ =][a-z0-9-]+" named "${text}")
    foreach(preset IN LISTS named)
        string(REGEX REPLACE "^--preset[ =]" "" preset "${preset}")
        if(NOT preset IN_LIST preset_names)
            string(APPEND report "${document}: names the preset ${preset}, which CMakePresets.json does not define\n")
        endif()
    endforeach()

    if(document STREQUAL HISTORY)
        # The changelog is history: each release's entry names its own version, and only
        # the entry at the top, a release's or Unreleased, speaks of the project as it is.
        set(rest "${text}")
        string(FIND "${rest}" "\n## " start)
        while(NOT start EQUAL -1)
            math(EXPR start "${start} + 4")
            string(SUBSTRING "${rest}" ${start} -1 rest)
            string(FIND "${rest}" "\n## " next)
            string(SUBSTRING "${rest}" 0 ${next} entry)
            set(own "${release}")
            if(entry MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ")
                set(own "${CMAKE_MATCH_1}")
            endif()
            check_versions("${document}, entry ${own}" "${entry}" "${own}")
            set(start ${next})
        endwhile()
    else()
        check_versions("${document}" "${text}" "${release}")
    endif()
endforeach()

# The manual pages as built give the version, and only the project's; their templates in
# man/ give none of their own.
foreach(page IN LISTS MANUALS)
    file(READ "${page}" text)
    string(REGEX MATCHALL "[0-9]+\\.[0-9]+\\.[0-9]+(-[0-9A-Za-z]+)?" versions "${text}")
    list(REMOVE_DUPLICATES versions)
    if(NOT versions STREQUAL VERSION)
        string(APPEND report "${page}: gives the versions \"${versions}\"; it must give ${VERSION} and no other\n")
    endif()
endforeach()
foreach(template IN ITEMS man/puteri2.1.in man/ro/puteri2.1.in)
    file(READ "${ROOT}/${template}" text)
    if(text MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+")
        string(APPEND report "${template}: writes the version ${CMAKE_MATCH_0}; it must write @puteri2_version@\n")
    endif()
endforeach()

if(report)
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH DOCUMENTS count)
message("${count} documents: every link resolves, every preset exists, every version named is ${release} "
    "(in ${HISTORY}, each entry's own); the manual pages give ${VERSION}")
