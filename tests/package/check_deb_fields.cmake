# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The .deb's fields that apt relies on, a description, and a libc6 Depends no later than the glibc
# floor, which every system the README names has (docs.markdown).
#   cmake -DPACKAGE=<file.deb> -DVERSION=<Debian version> -DARCHITECTURE=<dpkg name> -DGLIBC_FLOOR=<x.y>
#         -P check_deb_fields.cmake
cmake_minimum_required(VERSION 3.25)
find_program(DPKG_DEB dpkg-deb REQUIRED)
execute_process(COMMAND "${DPKG_DEB}" --field "${PACKAGE}" OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
foreach(line IN ITEMS "Package: puteri2" "Version: ${VERSION}" "Section: utils" "Architecture: ${ARCHITECTURE}")
    string(FIND "${fields}" "${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${PACKAGE} lacks the field \"${line}\"; its fields:\n${fields}")
    endif()
endforeach()
if(NOT fields MATCHES "\nDepends: libc6 \\(>= ([0-9.]+)\\)")
    message(FATAL_ERROR "${PACKAGE} has no Depends line on the C library; its fields:\n${fields}")
elseif(CMAKE_MATCH_1 VERSION_GREATER GLIBC_FLOOR)
    message(FATAL_ERROR "${PACKAGE} needs the C library ${CMAKE_MATCH_1}, newer than the floor, ${GLIBC_FLOOR}")
endif()
if(NOT fields MATCHES "\nDescription: [^\n]+\n ")
    message(FATAL_ERROR "${PACKAGE} has no description; its fields:\n${fields}")
endif()
