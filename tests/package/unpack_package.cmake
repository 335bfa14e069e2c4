# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Unpacks a package into a fresh folder without installing it: a .deb with dpkg-deb -x,
# anything else (.zip, .tar.gz) with cmake -E tar.
#
#   cmake -DPACKAGE=<file> -DDESTINATION=<dir> -P unpack_package.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${PACKAGE}")
    message(FATAL_ERROR "no package at ${PACKAGE}: the build has not made it")
endif()
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
if(PACKAGE MATCHES "\\.deb$")
    find_program(DPKG_DEB dpkg-deb REQUIRED)
    execute_process(COMMAND "${DPKG_DEB}" -x "${PACKAGE}" "${DESTINATION}" RESULT_VARIABLE status)
else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${PACKAGE}"
        WORKING_DIRECTORY "${DESTINATION}" RESULT_VARIABLE status)
endif()
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "unpacking ${PACKAGE} failed: ${status}")
endif()
