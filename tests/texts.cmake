# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The one reader of tests/texts.txt (its rule is at its head), and the writer of shared.hpp
# and shared.json, through which the pipe driver and the page's tests get the texts and numbers.
#   puteri2_read_texts(<texts.txt>)              sets text_<name> for each text, and texts_names
#   puteri2_require_texts(<texts.txt> <name>...) fails unless each text_<name> is set
#   puteri2_write_texts(<folder> <variable>...)  every text, and each number named
function(puteri2_read_texts file)
    # CMake's readers drop a carriage return and pass other bytes unseen: check the bytes first.
    file(READ ${file} hex HEX)
    if(NOT hex MATCHES "^(0a|[2-6][0-9a-f]|7[0-9a-e])*$")
        message(FATAL_ERROR "${file}: a byte that is neither printable ASCII nor LF (the rule is at the head of the file)")
    endif()
    file(STRINGS ${file} lines REGEX "^[^#]")
    set(names "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([a-z_]+) +\"([^\"]*)\"$")
            message(FATAL_ERROR "${file}: malformed line (the rule is at the head of the file): ${line}")
        endif()
        set(text_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        list(APPEND names ${CMAKE_MATCH_1})
    endforeach()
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
    set(header "// Written by tests/texts.cmake.\n#include <string_view>\nnamespace driver::shared {\n")
    set(json "")
    foreach(name IN LISTS texts_names)
        # The file's rule allows no double quote; a backslash is escaped in both forms.
        string(REPLACE "\\" "\\\\" text "${text_${name}}")
        string(APPEND header "inline constexpr std::string_view ${name}{\"${text}\"};\n")
        string(APPEND json "  \"${name}\": \"${text}\",\n")
    endforeach()
    foreach(name IN LISTS ARGN)
        string(APPEND header "inline constexpr int ${name} = ${${name}};\n")
        string(APPEND json "  \"${name}\": ${${name}},\n")
    endforeach()
    string(REGEX REPLACE ",\n$" "\n" json "${json}")
    file(CONFIGURE OUTPUT ${folder}/shared.hpp CONTENT "${header}}  // namespace driver::shared\n" @ONLY)
    file(CONFIGURE OUTPUT ${folder}/shared.json CONTENT "{\n${json}}\n" @ONLY)
endfunction()
