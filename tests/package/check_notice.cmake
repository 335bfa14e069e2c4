# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A release file's notice names every Debian package whose code the link took, as the
# linker's map shows it, with that package's copyright file and the texts of the licences
# it names: a component missing from the notice fails. In a page, the notice is the text
# of its element #notice.
#
#   cmake -DMAP=<link map> -DBUILD_DIR=<folder> -DNOTICE=<notice or page.html> [-DPAGE=ON]
#         -P check_notice.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/bundled.cmake)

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

puteri2_bundled_packages("${MAP}" "${BUILD_DIR}" packages)
if(packages STREQUAL "")
    message(FATAL_ERROR "${MAP} names no file of a Debian package: is it the link's map?")
endif()
set(report "")
foreach(package IN LISTS packages)
    puteri2_package_notice(${package} text licences)
    string(FIND "${notice}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND report "\n  ${package}: its name, version and copyright file")
    endif()
    foreach(licence IN LISTS licences)
        if(EXISTS ${licence})
            puteri2_licence_section(${licence} section)
            string(FIND "${notice}" "${section}" at)
            if(at EQUAL -1)
                string(APPEND report "\n  ${licence}, which ${package}'s copyright file names")
            endif()
        endif()
    endforeach()
endforeach()
if(report)
    message(FATAL_ERROR "${NOTICE} lacks what the link took (${MAP}):${report}")
endif()
string(REPLACE ";" ", " packages "${packages}")
message(STATUS "${NOTICE} gives the notices of every package the link took: ${packages}")
