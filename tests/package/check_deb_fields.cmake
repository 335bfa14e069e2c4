# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks the fields of a .deb that a user and apt rely on: its name, version, section and
# architecture, and a Depends line worked out from the program (dpkg-shlibdeps names the
# C library it was linked against), which the oldest systems the README names must
# satisfy: Ubuntu 22.04 has the C library 2.35, Debian 12 2.36.
#
#   cmake -DPACKAGE=<file.deb> -DVERSION=<Debian version> -DARCHITECTURE=<dpkg name> -P check_deb_fields.cmake
cmake_minimum_required(VERSION 3.25)

find_program(DPKG_DEB dpkg-deb REQUIRED)
set(expected
    "Package: puteri2"
    "Version: ${VERSION}"
    "Section: utils"
    "Architecture: ${ARCHITECTURE}")
execute_process(COMMAND "${DPKG_DEB}" --field "${PACKAGE}"
    OUTPUT_VARIABLE fields RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "dpkg-deb --field ${PACKAGE} failed: ${status}")
endif()
foreach(line IN LISTS expected)
    string(FIND "${fields}" "${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${PACKAGE} lacks the field \"${line}\"; its fields:\n${fields}")
    endif()
endforeach()
if(NOT fields MATCHES "\nDepends: libc6 \\(>= ([0-9.]+)\\)")
    message(FATAL_ERROR "${PACKAGE} has no Depends line on the C library; its fields:\n${fields}")
elseif(CMAKE_MATCH_1 VERSION_GREATER 2.35)
    message(FATAL_ERROR "${PACKAGE} needs the C library ${CMAKE_MATCH_1}, newer than Ubuntu 22.04's 2.35")
endif()
if(NOT fields MATCHES "\nDescription: [^\n]+\n ")
    message(FATAL_ERROR "${PACKAGE} has no description; its fields:\n${fields}")
endif()
