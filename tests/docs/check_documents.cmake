# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What every *.md of the repository claims of the project: each relative link leads to a file
# (its #fragment to a heading), each path from a top folder exists (<placeholder> and * stand for
# any name), each preset given with --preset exists, and each version of puteri2 named is the
# project's; in the history, paths are not checked and each entry names its own version. The
# manual pages give the version as @puteri2_version@, and no other.
#   cmake -DROOT=<source tree> -DHISTORY=<the changelog> -DVERSION=<x.y.z> -P check_documents.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
puteri2_repository(${ROOT})

file(READ "${ROOT}/CMakePresets.json" presets_json)
string(REGEX MATCHALL "\"name\": \"[a-z0-9-]+\"" preset_names "${presets_json}")
string(REGEX REPLACE "\"name\": \"([a-z0-9-]+)\"" "\\1" preset_names "${preset_names}")

set(report "")

# A path from the top: a top folder's name, after neither a name's character nor a slash.
string(REPLACE "." "[.]" top "${repository_folders}")
string(JOIN "|" top ${top})
set(path_pattern "(^|[^A-Za-z0-9._/-])((${top})/[A-Za-z0-9._/*<>-]*)")
foreach(document IN LISTS repository_documents)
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
            # GitHub's fragments of headings: lower case, punctuation dropped, blanks as hyphens.
            file(STRINGS "${path_file}" anchors REGEX "^#+ ")
            list(TRANSFORM anchors REPLACE "^#+ +" "")
            list(TRANSFORM anchors TOLOWER)
            list(TRANSFORM anchors REPLACE "[^a-z0-9 _-]" "")
            list(TRANSFORM anchors REPLACE " " "-")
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

    set(paths "")
    if(NOT document STREQUAL HISTORY)
        string(REGEX REPLACE "[][]" " " unbracketed "${text}")
        string(REGEX MATCHALL "${path_pattern}" paths "${unbracketed}")
        list(TRANSFORM paths REPLACE "${path_pattern}" "\\2")
        list(TRANSFORM paths REPLACE "[./]+$" "")
        list(REMOVE_DUPLICATES paths)
    endif()
    foreach(path IN LISTS paths)
        string(REGEX REPLACE "<[^>]*>" "*" pattern "${path}")
        file(GLOB found "${ROOT}/${pattern}")
        if(NOT found)
            string(APPEND report "${document}: names ${path}, which the repository does not hold\n")
        endif()
    endforeach()

    # In the history each release's entry names its own version; the one at the top, the project's.
    set(own "${VERSION}")
    string(REGEX MATCHALL "\n## ([0-9]+[.][0-9]+[.][0-9]+)?|(puteri2[-_ ]|[Vv]ersion |[ (`]v)[0-9]+[.][0-9]+[.][0-9]+"
        named "${text}")
    foreach(name IN LISTS named)
        if(name MATCHES "^\n## (.*)")
            if(document STREQUAL HISTORY AND CMAKE_MATCH_1)
                set(own "${CMAKE_MATCH_1}")
            endif()
            continue()
        endif()
        string(REGEX MATCH "[0-9.]+$" given "${name}")
        if(NOT given STREQUAL own)
            string(APPEND report "${document}: names ${name}, but the version there is ${own}\n")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE pages "${ROOT}/man/*.1.in")
foreach(page IN LISTS pages)
    file(READ "${page}" text)
    if(text MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+" OR NOT text MATCHES "\n\\.TH [^\n]*\"puteri2 @puteri2_version@\"")
        string(APPEND report "${page}: its .TH line must give \"puteri2 @puteri2_version@\", and no page a version\n")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "${report}")
endif()
message("${repository_documents}: every link and path resolves, every preset exists, every version named is "
    "${VERSION} (in ${HISTORY}, each entry's own); so is the manual pages'")
