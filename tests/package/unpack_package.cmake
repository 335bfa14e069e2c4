# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Unpacks a package into a fresh folder, never installing it: a .deb with dpkg-deb -x, else cmake -E tar.
#   cmake -DPACKAGE=<file> -DDESTINATION=<dir> -P unpack_package.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${PACKAGE}")
    message(FATAL_ERROR "no package at ${PACKAGE}: the build has not made it")
endif()
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
set(unpack "${CMAKE_COMMAND}" -E tar xf "${PACKAGE}")
if(PACKAGE MATCHES "\\.deb$")
    find_program(DPKG_DEB dpkg-deb REQUIRED)
    set(unpack "${DPKG_DEB}" -x "${PACKAGE}" "${DESTINATION}")
endif()
execute_process(COMMAND ${unpack} WORKING_DIRECTORY "${DESTINATION}" COMMAND_ERROR_IS_FATAL ANY)
