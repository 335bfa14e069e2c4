# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The one reader of tests/texts.txt for CMake, at configure time and in the test scripts.
#
#   puteri2_read_texts(<texts.txt>)   sets text_<name> for each text, and texts_names;
#                                     a line that is no comment, no blank line and no
#                                     `name "text"` fails
function(puteri2_read_texts file)
    file(STRINGS ${file} lines)
    set(names "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        if(NOT line MATCHES "^([a-z_]+) +\"([^\"]*)\"$")
            message(FATAL_ERROR "${file}:${number}: not a name and a text between quotes: ${line}")
        endif()
        set(text_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        list(APPEND names ${CMAKE_MATCH_1})
    endforeach()
    set(texts_names "${names}" PARENT_SCOPE)
endfunction()
