# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The one reader of tests/texts.txt, at configure time and in the test scripts; the rule it
# holds the file to is at the head of that file. The tests in other languages get the
# texts from what it writes: the pipe driver compiles them in, the page's tests read them
# as JSON.
#
#   puteri2_read_texts(<texts.txt>)           sets text_<name> for each text, and texts_names
#   puteri2_require_texts(<texts.txt> <name>...)   fails unless each text_<name> is set
#   puteri2_write_texts(<folder>)             after puteri2_read_texts: writes there
#                                             program_texts.hpp (driver::program_texts::<name>)
#                                             and texts.json ({"<name>": "<text>", ...})
function(puteri2_read_texts file)
    # file(READ) drops carriage returns and file(STRINGS) splits at brackets: the bytes are
    # checked first, in hexadecimal, two digits a byte, and the lines then cut by hand.
    file(READ ${file} hex HEX)
    string(REGEX MATCH "^(0a|[2-6][0-9a-f]|7[0-9a-e])*" allowed "${hex}")
    string(LENGTH "${allowed}" allowed_digits)
    string(LENGTH "${hex}" digits)
    file(READ ${file} text)
    if(allowed_digits LESS digits)
        # Only the whole lines before the bad byte's are read; its own is reported after them.
        math(EXPR before "${allowed_digits} / 2")
        string(SUBSTRING "${text}" 0 ${before} text)
        string(FIND "${text}" "\n" last_break REVERSE)
        math(EXPR before "${last_break} + 1")
        string(SUBSTRING "${text}" 0 ${before} text)
    endif()

    set(names "")
    set(number 0)
    while(NOT text STREQUAL "")
        math(EXPR number "${number} + 1")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${text}" ${end} -1 text)
        endif()
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        elseif(NOT line MATCHES "^([a-z_]+) +\"([^\"]*)\"$")
            message(FATAL_ERROR "${file}:${number}: malformed line (the rule is at the head of the file)")
        endif()
        set(text_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        list(APPEND names ${CMAKE_MATCH_1})
    endwhile()
    if(allowed_digits LESS digits)
        math(EXPR number "${number} + 1")
        message(FATAL_ERROR "${file}:${number}: malformed line (the rule is at the head of the file)")
    endif()
    set(texts_names "${names}" PARENT_SCOPE)
endfunction()

function(puteri2_require_texts file)
    foreach(name IN LISTS ARGN)
        if(NOT DEFINED text_${name})
            message(FATAL_ERROR "${file} has no text named ${name}")
        endif()
    endforeach()
endfunction()

function(puteri2_write_texts folder)
    set(header "// The program's texts, written by tests/texts.cmake from tests/texts.txt.\n#include <string_view>\nnamespace driver::program_texts {\n")
    set(json "{")
    set(separator "")
    foreach(name IN LISTS texts_names)
        # The file's rule allows no double quote; a backslash is escaped in both forms.
        string(REPLACE "\\" "\\\\" text "${text_${name}}")
        string(APPEND header "inline constexpr std::string_view ${name}{\"${text}\"};\n")
        string(APPEND json "${separator}\n  \"${name}\": \"${text}\"")
        set(separator ",")
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/program_texts.hpp CONTENT "${header}}  // namespace driver::program_texts\n" @ONLY)
    file(CONFIGURE OUTPUT ${folder}/texts.json CONTENT "${json}\n}\n" @ONLY)
endfunction()
