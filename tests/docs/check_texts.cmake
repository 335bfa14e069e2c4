# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The program's texts as the documents show them, against tests/texts.txt, which the tests
# hold the program to. Whatever a document (every *.md of the repository, and the manual
# pages as built, whose plain-text renders are the Windows zip's guides) shows that starts
# as a text starts and ends with the character that text ends with, must be one of the
# texts, for either bound; the README and the manual pages show every text (a message's %c
# as the letter a), the manual pages every message in their diagnostics. Sources outside
# the program that write some of its texts as string literals of their own (the
# benchmark's other programs, which must print what the program prints; the Windows
# console's question) must hold them as texts.txt gives them. So a text changed in the
# program and in texts.txt fails here until the README, the manual pages and those sources
# show the new one, and while any document still shows the old one.
#
#   cmake -DROOT=<source tree> -DTEXTS=<tests/texts.txt> -DMANUALS=<folder of the built pages>
#         "-DSOURCES=<file>=<name>,<name>...;..." -P check_texts.cmake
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

file(GLOB_RECURSE pages "${MANUALS}/*.1")
list(TRANSFORM repository_documents PREPEND "${ROOT}/")
set(report "")
foreach(document IN LISTS repository_documents pages)
    file(READ "${document}" text)
    set(where "${document}")
    if(document IN_LIST pages)
        # A built page is named by the template to edit: man/puteri2.1.in, man/ro/puteri2.1.in.
        string(REGEX MATCH "man/.*$" template "${document}")
        set(where "${template}.in (as built in ${document})")
        # A manual page's text as a reader sees it, without roff's escapes for a blank, a
        # minus, a break point and a zero-width mark.
        string(REPLACE "\\ " " " text "${text}")
        string(REPLACE "\\-" "-" text "${text}")
        string(REPLACE "\\%" "" text "${text}")
        string(REPLACE "\\&" "" text "${text}")
        # The section of diagnostics: DIAGNOSTICS, DIAGNOSTICARE in the Romanian page.
        if(NOT text MATCHES "\n\\.SH DIAGNOSTIC[A-Z]*\n(.*)")
            string(APPEND report "\n  ${where}: no section of diagnostics")
        endif()
        string(REGEX REPLACE "\n\\.SH .*" "" diagnostics "${CMAKE_MATCH_1}")
        foreach(expected IN LISTS messages)
            string(FIND "${diagnostics}" "${expected}" at)
            if(at EQUAL -1)
                string(APPEND report "\n  ${where}'s diagnostics do not list \"${expected}\"")
            endif()
        endforeach()
    else()
        # A text may be wrapped across lines of Markdown.
        string(REGEX REPLACE "\n *" " " text "${text}")
    endif()
    if(document IN_LIST pages OR document STREQUAL "${ROOT}/README.md")
        foreach(expected IN LISTS shown)
            string(FIND "${text}" "${expected}" at)
            if(at EQUAL -1)
                string(APPEND report "\n  ${where} does not show \"${expected}\"")
            endif()
        endforeach()
    endif()
    string(REGEX MATCHALL "${looks_like}" written "${text}")
    foreach(found IN LISTS written)
        string(REGEX REPLACE " (lui) b([ .:])" " \\1 a\\2" as_a "${found}")
        if(NOT as_a IN_LIST shown)
            string(APPEND report "\n  ${where} shows \"${found}\", which the program does not write")
        endif()
    endforeach()
endforeach()
foreach(entry IN LISTS SOURCES)
    string(REGEX REPLACE "=.*" "" source "${entry}")
    string(REGEX REPLACE ".*=" "" names "${entry}")
    string(REPLACE "," ";" names "${names}")
    file(READ "${source}" text)
    foreach(name IN LISTS names)
        # The text where a string literal ends.
        string(FIND "${text}" "${text_${name}}\"" at)
        if(at EQUAL -1)
            string(APPEND report "\n  ${source} does not write \"${text_${name}}\"")
        endif()
    endforeach()
endforeach()
if(report)
    message(FATAL_ERROR "The documents and tests/texts.txt disagree:${report}")
endif()
list(LENGTH shown count)
message(STATUS "Every document shows the program's ${count} texts as tests/texts.txt gives them")
