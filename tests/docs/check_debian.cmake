# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# debian/ agrees with the project: the Debian changelog's newest entry is of the project's
# version, with a Debian revision, and debian/copyright gives LICENSE's text as Expat's,
# with its copyright line.
#
#   cmake -DROOT=<source folder> -DVERSION=<x.y.z> -P check_debian.cmake
cmake_minimum_required(VERSION 3.25)

set(report "")
file(READ ${ROOT}/debian/changelog first)
string(REGEX MATCH "^[^\n]*" first "${first}")
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT first MATCHES "^puteri2 \\(${version_pattern}-[0-9]+\\) ")
    string(APPEND report "debian/changelog's newest entry is \"${first}\", not one of puteri2 ${VERSION}-<revision>\n")
endif()

# LICENSE: its title, its copyright line, then the text; in debian/copyright, the text is
# indented one blank, with "." for an empty line.
file(READ ${ROOT}/LICENSE licence)
file(READ ${ROOT}/debian/copyright copyright)
if(NOT licence MATCHES "^MIT License\n\n(Copyright \\(c\\) )([^\n]+)\n\n(.*[^\n])\n*$")
    string(APPEND report "LICENSE is not the MIT licence with one copyright line\n")
else()
    set(holders "${CMAKE_MATCH_2}")
    string(REPLACE "\n" "\n " text " ${CMAKE_MATCH_3}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(FIND "${copyright}" "\nFiles: *\nCopyright: ${holders}\nLicense: Expat\n${text}\n" at)
    if(at EQUAL -1)
        string(APPEND report "debian/copyright does not give LICENSE's holders (${holders}) and text as Expat's for Files: *\n")
    endif()
endif()
if(report)
    message(FATAL_ERROR "${report}")
endif()
message(STATUS "debian/ agrees with version ${VERSION} and LICENSE")
