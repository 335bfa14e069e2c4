# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A release file's notice names every Debian package whose code the link took, with the
# package's version and where its source is (Debian's source package at its exact
# version), and gives once each licence text its sections point to, in under 100000
# characters: a component missing from the notice fails. What the link took is read from the linker's own list of
# the files and archive members it took (--trace), not from the map the notice is made
# from, and nothing of the notice's maker is used here. In a page, the notice is the text
# of its element #notice.
#
#   cmake -DTRACE=<the link's --trace list> -DBUILD_DIR=<folder> -DNOTICE=<notice or page.html>
#         [-DPAGE=ON] -P check_notice.cmake
cmake_minimum_required(VERSION 3.25)
find_program(DPKG_QUERY dpkg-query REQUIRED)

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

# The files the link took: an object file on a line of its own, an archive's member as
# "(archive)member" (GNU ld) or "archive(member)" (lld). An archive named alone was only
# opened. Objects of the build's own are named relatively or under BUILD_DIR.
file(STRINGS "${TRACE}" lines)
set(taken "")
foreach(line IN LISTS lines)
    # (One test each: if() evaluates both sides of an OR, and the second match would
    # clear the first's CMAKE_MATCH_1.)
    if(line MATCHES "^\\(([^()]+\\.a)\\)[^()]+$")
        set(file "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^()]+\\.a)\\([^()]+\\)$")
        set(file "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^/[^()]+\\.(o|obj)$")
        set(file "${line}")
    else()
        continue()
    endif()
    file(REAL_PATH "${file}" file)
    string(FIND "${file}" "${BUILD_DIR}/" in_build)
    if(in_build EQUAL 0 OR file IN_LIST taken)
        continue()
    endif()
    list(APPEND taken "${file}")
endforeach()
if(taken STREQUAL "")
    message(FATAL_ERROR "${TRACE} names no file from outside the build: is it the link's --trace list?")
endif()

set(report "")
set(packages "")
foreach(file IN LISTS taken)
    execute_process(COMMAND ${DPKG_QUERY} --search "${file}" OUTPUT_VARIABLE owner RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
        string(APPEND report "\n  ${file}, which no Debian package holds")
        continue()
    endif()
    set(package "${CMAKE_MATCH_1}")
    if(package IN_LIST packages)
        continue()
    endif()
    list(APPEND packages "${package}")
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Version}" ${package}
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(FIND "${notice}" "${package}, version ${version}" at)
    if(at EQUAL -1)
        string(APPEND report "\n  ${package} ${version}, whose ${file} the link took")
    endif()
    # Where its source is: Debian's source package at its exact version, in the snapshot archive.
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${source:Package}/\${source:Version}" ${package}
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    # A cross package (2.36-8cross1) is of the source its version carries, by any name.
    if(version MATCHES "^(.+)cross[0-9]+$")
        set(source "any/${CMAKE_MATCH_1}")
    endif()
    string(REPLACE ":" "%3A" source "${source}")
    string(REPLACE "+" "%2B" source "${source}")
    string(REPLACE "." "\\." source "${source}")
    string(REGEX REPLACE "^any/" "[^/]+/" source "${source}")
    if(NOT notice MATCHES "https://snapshot\\.debian\\.org/package/${source}/")
        string(APPEND report "\n  where the source of ${package} is: https://snapshot.debian.org/package/${source}/")
    endif()
endforeach()
# Every licence text a section points to follows, once; and the whole reads in minutes.
# (A line the notice wraps goes on indented.)
string(REGEX REPLACE "\r?\n  +" " " joined "${notice}")
string(REGEX MATCHALL "Its text follows below: [^\r\n]*\\." pointers "${joined}")
foreach(pointer IN LISTS pointers)
    string(REGEX REPLACE "^Its text follows below: (.*)\\.$" "\\1" names "${pointer}")
    string(REPLACE ", " ";" names "${names}")
    foreach(name IN LISTS names)
        string(REGEX MATCHALL "\nLicence text: ${name}\r?\n\r?\n[^\r\n]" texts "${notice}")
        list(LENGTH texts count)
        if(NOT count EQUAL 1)
            string(APPEND report "\n  the licence text ${name} once (it is there ${count} times)")
        endif()
    endforeach()
endforeach()
string(LENGTH "${notice}" size)
if(size GREATER 100000)
    string(APPEND report "\n  a length a person reads: it has ${size} characters, more than 100000")
endif()
if(report)
    message(FATAL_ERROR "${NOTICE} lacks what the link took (${TRACE}):${report}")
endif()
list(JOIN packages ", " packages)
message(STATUS "${NOTICE} gives the notices of every package the link took: ${packages}")
