# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Each plain-text manual page quotes, and every quoted text stands whole on one line between “ or „
# and ”: a quote left open, or closed where none opened, cut a text of the program.
#   cmake "-DFILES=<page.txt>;..." -P check_quotes.cmake
cmake_minimum_required(VERSION 3.25)
# CMake's expressions match bytes: each quote, three bytes in UTF-8, stands as one control character.
string(ASCII 1 opening)
string(ASCII 2 closing)
set(report "")
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" lines ENCODING UTF-8)
    set(quoted OFF)
    foreach(line IN LISTS lines)
        string(REPLACE "“" "${opening}" marked "${line}")
        string(REPLACE "„" "${opening}" marked "${marked}")
        string(REPLACE "”" "${closing}" marked "${marked}")
        # Each whole quotation out of the line; what is left holds no quote.
        string(REGEX REPLACE "${opening}[^${opening}${closing}]*${closing}" "" rest "${marked}")
        if(rest MATCHES "[${opening}${closing}]")
            string(APPEND report "\n  ${file}: ${line}")
        elseif(NOT rest STREQUAL marked)
            set(quoted ON)
        endif()
    endforeach()
    if(NOT quoted)
        string(APPEND report "\n  ${file} quotes nothing")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "A quoted text is cut:${report}")
endif()
message("every quoted text whole, on one line")
