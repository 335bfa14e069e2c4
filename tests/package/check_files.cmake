# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Fails unless every file named exists: what a package must hold beyond its program.
#
#   cmake "-DFILES=<file>;<file>..." -P check_files.cmake
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "the package holds no ${file}")
    endif()
endforeach()
