# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The program's texts as the documents show them, against tests/texts.txt, which the tests
# hold the program to. In every *.md of the repository and in the manual pages (man/, whose
# renders are the Windows zip's guides), whatever starts as a text starts and ends with the
# character that text ends with must be one of the texts, for either bound. The README and
# the manual pages show every text (a message's %c as the letter a), the manual pages every
# message in their diagnostics. Sources outside the program that write some of its texts
# as string literals of their own (the benchmark's other programs; the Windows console's
# question) must hold them as texts.txt gives them. So a text changed in the program and in
# texts.txt fails here until the README, the manual pages and those sources show the new
# one; another document that still shows the old one fails too, unless the change is to
# the text's first word or its last character.
#
#   cmake -DROOT=<source tree> -DTEXTS=<tests/texts.txt> "-DSOURCES=<file>=<name>,...;..."
#         -P check_texts.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
puteri2_read_texts(${TEXTS})
puteri2_repository(${ROOT})

# Each text as shown (without the prompts' final blank), and what looks like one: its first
# word, then anything up to the character it ends with.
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
        # The text as a reader sees it: roff's escapes for a font, a break point and a
        # zero-width mark dropped, those for a blank and a minus as the character.
        string(REGEX REPLACE "\\\\(f[BIRP]|[%&])" "" text "${text}")
        string(REGEX REPLACE "\\\\([ -])" "\\1" text "${text}")
        # The section of diagnostics, DIAGNOSTICS or the Romanian DIAGNOSTICARE, up to the next.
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
# Each source, at the end of a string literal.
foreach(entry IN LISTS SOURCES)
    string(REGEX REPLACE "=.*" "" source "${entry}")
    string(REGEX REPLACE ".*=" "" names "${entry}")
    string(REPLACE "," ";" names "${names}")
    set(literals "")
    foreach(name IN LISTS names)
        list(APPEND literals "${text_${name}}\"")
    endforeach()
    file(READ "${source}" text)
    require("${text}" "${source} does not write" ${literals})
endforeach()
if(report)
    message(FATAL_ERROR "The documents and tests/texts.txt disagree:${report}")
endif()
list(LENGTH shown count)
message(STATUS "Every document shows the program's ${count} texts as tests/texts.txt gives them")
