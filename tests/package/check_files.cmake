# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Fails unless every file named exists: what a package must hold beyond its program. With
# FOLDER, the files named and the OTHERS are all that the folder holds.
#
#   cmake "-DFILES=<file>;<file>..." [-DFOLDER=<folder> "-DOTHERS=<name>;..."] -P check_files.cmake
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "the package holds no ${file}")
    endif()
endforeach()
if(DEFINED FOLDER)
    file(GLOB_RECURSE held RELATIVE "${FOLDER}" "${FOLDER}/*")
    foreach(file IN LISTS FILES)
        file(RELATIVE_PATH file "${FOLDER}" "${file}")
        list(REMOVE_ITEM held "${file}")
    endforeach()
    list(REMOVE_ITEM held ${OTHERS})
    if(held)
        message(FATAL_ERROR "the package holds what it should not: ${held}")
    endif()
endif()
