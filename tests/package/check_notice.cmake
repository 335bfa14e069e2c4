# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A release file's notice against what the build read and what Debian's copyright files
# say of it, read as packaging/notice.cmake reads them, but for the headers: these are
# Ninja's own record of what each compile read (ninja -t deps), not the copies the notice
# was made from. The notice must name every package read, with its version and source
# package; hold every paragraph or part that covers a file read, and no other paragraph of
# a machine-readable copyright file; give the text of every licence that these name, by
# the copyright files' rules as read here, once, and no other text; and name no host of a
# package archive. No file that the link took may be under the LGPL, but those of the
# system's C library that components.cmake names. In a page, the notice is the text of
# its element #notice.
#
#   cmake -DTRACE=<the link's --trace list> "-DOBJECTS=<object>;..." -DSOURCE_DIR=<dir>
#         -DBUILD_DIR=<dir> [-DDWARF=<reader;options>] [-DNINJA=<ninja>]
#         -DNOTICE=<notice or page.html> [-DPAGE=ON] -P check_notice.cmake
cmake_minimum_required(VERSION 3.25)
if(NINJA)
    set(records "")
    foreach(object IN LISTS OBJECTS)
        file(RELATIVE_PATH object "${BUILD_DIR}" "${object}")
        list(APPEND records "${object}")
    endforeach()
    execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps ${records} OUTPUT_VARIABLE HEADERS
        COMMAND_ERROR_IS_FATAL ANY)
    if(HEADERS MATCHES "deps not found")
        message(FATAL_ERROR "Ninja has no record of the headers the compiles read:\n${HEADERS}")
    endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/notice.cmake)

file(READ "${NOTICE}" notice)
if(PAGE)
    if(NOT notice MATCHES "<pre [^>]*id=\"notice\">([^<]*)</pre>")
        message(FATAL_ERROR "${NOTICE} has no element #notice")
    endif()
    set(notice "${CMAKE_MATCH_1}")
    string(REPLACE "&lt;" "<" notice "${notice}")
    string(REPLACE "&gt;" ">" notice "${notice}")
    string(REPLACE "&amp;" "&" notice "${notice}")
endif()
string(REPLACE "\r\n" "\n" notice "${notice}")
set(report "")

# Every package and every block that covers a file read; no other paragraph.
set(required_blocks "")
foreach(pattern IN LISTS components)
    foreach(package IN LISTS "packages_${pattern}")
        string(FIND "${notice}" "\n  ${line_of_${package}}\n" at)
        if(at EQUAL -1)
            string(APPEND report "\n  the line of the package read: ${line_of_${package}}")
        endif()
    endforeach()
    foreach(block IN LISTS "blocks_${pattern}")
        list(APPEND required_blocks "${block}")
        unescape(block)
        string(FIND "${notice}" "${block}" at)
        if(at EQUAL -1)
            string(REGEX MATCH "^[^\n]*" first_line "${block}")
            string(APPEND report "\n  what covers a file read, as its copyright file gives it: ${first_line}")
        endif()
    endforeach()
endforeach()
set(escaped "${notice}")
escape(escaped)
string(REGEX REPLACE "\n[ \t]*\n[\n \t]*" ";" notice_paragraphs "${escaped}")
set(standalone "")
foreach(paragraph IN LISTS notice_paragraphs)
    if(paragraph MATCHES "^License: ([^\n]+)\n")
        list(APPEND standalone "${CMAKE_MATCH_1}")
    endif()
    if(paragraph MATCHES "^(Files|License):[^\n]*" AND NOT paragraph IN_LIST required_blocks)
        string(APPEND report "\n  no paragraph that covers no file read: ${CMAKE_MATCH_0}")
    endif()
endforeach()

# The licence texts: once each, and none that nothing read names.
string(REGEX MATCHALL "\n-+\nLicence text: [^\n]+" given "${notice}")
list(TRANSFORM given REPLACE ".*: " "")
set(names ${given} ${texts})
list(REMOVE_DUPLICATES names)
foreach(name IN LISTS names)
    string(REGEX REPLACE "([.+])" "\\\\\\1" name_regex "${name}")
    string(REGEX MATCHALL "\nLicence text: ${name_regex}\n" headings "${notice}")
    list(LENGTH headings count)
    set(body "${text_of_${name}}")
    unescape(body)
    string(STRIP "${body}" body)
    string(FIND "${notice}" "${body}" at)
    if(NOT name IN_LIST texts OR NOT count EQUAL 1 OR at EQUAL -1)
        string(APPEND report "\n  the text of ${name} once, if anything read names it (it is there ${count} times)")
    endif()
endforeach()
# Each licence that a component or a paragraph names, by the rules of components.cmake and
# of the copyright files, read here apart from those texts: a paragraph's License line
# names its licences, whose text follows there, or is a paragraph of its own, or is in
# /usr/share/common-licenses.
foreach(pattern IN LISTS components)
    set(named ${${pattern}_TEXTS})
    list(TRANSFORM named REPLACE "=.*" "")
    foreach(block IN LISTS "blocks_${pattern}")
        if(block MATCHES "^Files:.*\nLicense: ([^\n]+)$")
            string(REGEX REPLACE " with [^ ]+ exception" "" names "${CMAKE_MATCH_1}")
            string(REGEX REPLACE " and | or |, " ";" names "${names}")
            list(APPEND named ${names})
        endif()
    endforeach()
    foreach(name IN LISTS named)
        string(REGEX REPLACE "\\+$" "" plain "${name}")
        if(NOT ${pattern}_DYNAMIC AND NOT name IN_LIST standalone AND NOT plain IN_LIST given)
            string(APPEND report "\n  the text of ${name}, which ${pattern}'s copyright file names")
        endif()
    endforeach()
endforeach()

# Nothing the link took under the LGPL.
foreach(file IN LISTS linked)
    string(REGEX MATCH "^[^(]+" path "${file}")
    get_filename_component(name "${path}" NAME)
    set(package "${package_of_${path}}")
    foreach(licence IN LISTS "licences_${file}")
        if(licence MATCHES "^LGPL" AND NOT name IN_LIST ${component_of_${package}}_DYNAMIC)
            string(APPEND report "\n  no code under the LGPL: the link took ${file}, of ${package}, under ${licence}")
        endif()
    endforeach()
endforeach()

# No web host of a package archive: what a notice offers is beside it in the release.
if(notice MATCHES "[a-z.-]*(snapshot|deb|ftp|security|archive)\\.debian\\.org[^\n]*")
    string(APPEND report "\n  no package archive's host: ${CMAKE_MATCH_0}")
endif()
if(report)
    message(FATAL_ERROR "${NOTICE} is wrong for what the build read (${TRACE}, Ninja's record of the "
        "headers), or the build took code under the LGPL. It lacks:${report}")
endif()
list(JOIN texts ", " texts)
message(STATUS "${NOTICE} gives the notices of every package the build read; licence texts ${texts}")
