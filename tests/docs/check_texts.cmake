# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The program's texts in the documents (every *.md, the manual pages) against tests/texts.txt:
# whatever starts as a text does and ends with its last character must be one of them, for
# either bound; the README and the manual pages show every text (%c as a), and the pages every
# message in their diagnostics; SOURCES, files outside the program that write some of the texts,
# hold them as string literals. So a text changed in texts.txt alone names every stale document.
#   cmake -DROOT=<source tree> -DTEXTS=<tests/texts.txt> "-DSOURCES=<file>=<name>,...;..." -P check_texts.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
puteri2_read_texts(${TEXTS})
puteri2_repository(${ROOT})

# Each text as shown (without the prompts' final blank), and what looks like one: its first
# word, then anything up to its last character.
set(shown "")
set(messages "")
set(looks_like "")
foreach(name IN LISTS texts_names)
    string(REPLACE "%c" "a" text "${text_${name}}")
    string(STRIP "${text}" text)
    list(APPEND shown "${text}")
    if(text MATCHES "^Eroare: ")
        list(APPEND messages "${text}")
    endif()
    string(REGEX MATCH "^[^ ]+ " first "${text}")
    string(REGEX MATCH ".$" last "${text}")
    string(REGEX REPLACE "([][.*+?^$()|\\])" "\\\\\\1" first "${first}")
    list(APPEND looks_like "${first}[^${last}\n]*[${last}]")
endforeach()
list(REMOVE_DUPLICATES looks_like)
string(JOIN "|" looks_like ${looks_like})
if(messages STREQUAL "")
    message(FATAL_ERROR "${TEXTS} holds no message (Eroare: ...)")
endif()

# Appends to the report each of <expected>... that <text> lacks.
function(require text what)
    foreach(expected IN LISTS ARGN)
        string(FIND "${text}" "${expected}" at)
        if(at EQUAL -1)
            string(APPEND report "\n  ${what} \"${expected}\"")
        endif()
    endforeach()
    set(report "${report}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pages "${ROOT}/man/*.1.in")
list(TRANSFORM repository_documents PREPEND "${ROOT}/")
set(report "")
foreach(document IN LISTS repository_documents pages)
    file(READ "${document}" text)
    if(document IN_LIST pages)
        # As a reader sees it: roff's font, break-point and zero-width escapes dropped, "\ " and "\-" plain.
        string(REGEX REPLACE "\\\\(f[BIRP]|[%&])" "" text "${text}")
        string(REGEX REPLACE "\\\\([ -])" "\\1" text "${text}")
        # DIAGNOSTICS, or the Romanian DIAGNOSTICARE, up to the next section.
        string(REGEX MATCH "\n\\.SH DIAGNOSTIC[A-Z]*\n(.*)" diagnostics "${text}")
        string(REGEX REPLACE "\n\\.SH .*" "" diagnostics "${CMAKE_MATCH_1}")
        require("${diagnostics}" "${document}'s diagnostics do not list" ${messages})
    else()
        # A text may be wrapped across lines of Markdown.
        string(REGEX REPLACE "\n *" " " text "${text}")
    endif()
    if(document IN_LIST pages OR document STREQUAL "${ROOT}/README.md")
        require("${text}" "${document} does not show" ${shown})
    endif()
    string(REGEX MATCHALL "${looks_like}" written "${text}")
    foreach(found IN LISTS written)
        string(REGEX REPLACE " (lui) b([ .:])" " \\1 a\\2" as_a "${found}")
        if(NOT as_a IN_LIST shown)
            string(APPEND report "\n  ${document} shows \"${found}\", which the program does not write")
        endif()
    endforeach()
endforeach()
foreach(entry IN LISTS SOURCES)  # each source's texts, each at the end of a string literal
    string(REGEX REPLACE "=.*" "" source "${entry}")
    string(REGEX REPLACE ".*=" "" names "${entry}")
    string(REPLACE "," ";" names "${names}")
    file(READ "${source}" text)
    foreach(name IN LISTS names)
        require("${text}" "${source} does not write" "${text_${name}}\"")
    endforeach()
endforeach()
if(report)
    message(FATAL_ERROR "The documents and tests/texts.txt disagree:${report}")
endif()
list(LENGTH shown count)
message(STATUS "Every document shows the program's ${count} texts as tests/texts.txt gives them")
