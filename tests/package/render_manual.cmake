# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A manual page as man(1) renders it for a user: no warning, and the program's name.
#   cmake -DMAN=<man> -DPAGE=<page.1.gz> -P render_manual.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80 "${MAN}" --warnings=all -l "${PAGE}"
    OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE} (status ${status}) warned:\n${warnings}")
endif()
if(NOT page MATCHES "puteri2")
    message(FATAL_ERROR "man -l ${PAGE} gave a page without the program's name:\n${page}")
endif()
