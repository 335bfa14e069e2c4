# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks the SHA256SUMS that the build left beside the release files: every line in the form
# "sha256sum -c" reads ("<64 hex digits>  <file name>"), every sum right, and every
# package named.
#
#   cmake "-DPACKAGES=<file>;<file>..." -DSUMS=<SHA256SUMS> -P check_checksums.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${SUMS}")
    message(FATAL_ERROR "no ${SUMS}: the build wrote no checksums")
endif()
get_filename_component(folder "${SUMS}" DIRECTORY)
file(READ "${SUMS}" text)
if(NOT text MATCHES "^([0-9a-f]+  [^\n/]+\n)+$")
    message(FATAL_ERROR "${SUMS} is not in the form sha256sum -c reads:\n${text}")
endif()

set(report "")
set(named "")
string(REGEX MATCHALL "[^\n]+" lines "${text}")
foreach(line IN LISTS lines)
    # CMake's regular expressions have no {64}: the length is checked apart.
    string(REGEX MATCH "^([0-9a-f]+)  (.+)$" fields "${line}")
    set(name "${CMAKE_MATCH_2}")
    set(listed "${CMAKE_MATCH_1}")
    string(LENGTH "${listed}" digits)
    if(NOT fields OR NOT digits EQUAL 64)
        string(APPEND report "not a SHA-256 line: ${line}\n")
        continue()
    endif()
    list(APPEND named "${name}")
    if(NOT EXISTS "${folder}/${name}")
        string(APPEND report "${name} is listed but not there\n")
        continue()
    endif()
    file(SHA256 "${folder}/${name}" actual)
    if(NOT actual STREQUAL listed)
        string(APPEND report "${name}: listed ${listed}, actual ${actual}\n")
    endif()
endforeach()
foreach(package IN LISTS PACKAGES)
    get_filename_component(name "${package}" NAME)
    if(NOT name IN_LIST named)
        string(APPEND report "${name} is not listed\n")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "${SUMS}:\n${report}")
endif()
