# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Every file named exists; with FOLDER, it holds nothing else but the OTHERS.
#   cmake "-DFILES=<file>;<file>..." [-DFOLDER=<folder> "-DOTHERS=<name>;..."] -P check_files.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file IN LISTS FILES)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "the package holds no ${file}")
    endif()
endforeach()
if(DEFINED FOLDER)
    file(GLOB_RECURSE held "${FOLDER}/*")
    list(REMOVE_ITEM held ${FILES})
    list(TRANSFORM OTHERS PREPEND "${FOLDER}/")
    list(REMOVE_ITEM held ${OTHERS})
    if(held)
        message(FATAL_ERROR "the package holds what it should not: ${held}")
    endif()
endif()
