# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Every line of every .txt file in the folder ends in CR LF, as Notepad and the rest of Windows expect.
#   cmake -DFOLDER=<folder> -P check_line_ends.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE FILES "${FOLDER}/*.txt")
if(NOT FILES)
    message(FATAL_ERROR "${FOLDER} holds no .txt file")
endif()
set(report "")
foreach(file IN LISTS FILES)
    # In hexadecimal, a byte a pair: a line feed with no carriage return before it.
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" " \\1" bytes "${hex}")
    string(REGEX MATCHALL " 0a" feeds "${bytes}")
    string(REGEX MATCHALL " 0d 0a" breaks "${bytes}")
    list(LENGTH feeds feeds)
    list(LENGTH breaks breaks)
    if(feeds EQUAL 0 OR NOT feeds EQUAL breaks)
        math(EXPR bare "${feeds} - ${breaks}")
        string(APPEND report "\n  ${file}: ${bare} of its ${feeds} line breaks are a line feed alone")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "Not every line ends in CR LF:${report}")
endif()
list(LENGTH FILES count)
message("${count} files, every line ending in CR LF")
