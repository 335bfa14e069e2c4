# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The program's texts as the documents show them, against tests/texts.txt, which the tests
# hold the program to: each document shows both prompts, the header, the console's
# question and every message (its %c as the letter a), the manual pages every message in
# their diagnostics; and no document shows a prompt or a message that the program does
# not write, nor does any document of MENTIONS. Sources outside the program that write
# some of its texts as string literals of their own (the benchmark's other programs, which
# must print what the program prints; the Windows console's question) must hold them as
# texts.txt gives them. A text changed in the program and in texts.txt fails here until
# every one of them follows.
#
#   cmake -DTEXTS=<tests/texts.txt> "-DDOCUMENTS=<README.md>;<built page>;..."
#         "-DMENTIONS=<CONTRIBUTING.md>;..." "-DSOURCES=<file>=<name>,<name>...;..." -P check_texts.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
puteri2_read_texts(${TEXTS})

set(messages "")
set(shown "")
foreach(name IN LISTS texts_names)
    string(REPLACE "%c" "a" text "${text_${name}}")
    list(APPEND shown "${text}")
    if(text MATCHES "^Eroare: ")
        list(APPEND messages "${text}")
    endif()
endforeach()
if(messages STREQUAL "")
    message(FATAL_ERROR "${TEXTS} holds no message (Eroare: ...)")
endif()

set(report "")
foreach(document IN LISTS DOCUMENTS MENTIONS)
    file(READ "${document}" text)
    get_filename_component(name "${document}" NAME)
    set(diagnostics "")
    set(where "${document}")
    if(name MATCHES "\\.1$")
        # A built page is named by the template to edit: man/puteri2.1.in, man/ro/puteri2.1.in.
        string(REGEX MATCH "man/.*$" template "${document}")
        set(where "${template}.in (as built in ${document})")
        # A manual page's text as a reader sees it, without roff's escapes for a blank, a
        # minus, a break point and a zero-width mark.
        string(REPLACE "\\ " " " text "${text}")
        string(REPLACE "\\-" "-" text "${text}")
        string(REPLACE "\\%" "" text "${text}")
        string(REPLACE "\\&" "" text "${text}")
        # The section of diagnostics: DIAGNOSTICS in mdoc, DIAGNOSTICARE in the Romanian page.
        if(NOT text MATCHES "\n\\.S[Hh] DIAGNOSTIC[A-Z]*\n(.*)")
            string(APPEND report "\n  ${where}: no section of diagnostics")
        endif()
        string(REGEX REPLACE "\n\\.S[Hh] .*" "" diagnostics "${CMAKE_MATCH_1}")
    else()
        # A text may be wrapped across lines of Markdown.
        string(REGEX REPLACE "\n *" " " text "${text}")
    endif()
    set(shown_here "")
    if(document IN_LIST DOCUMENTS)
        set(shown_here "${shown}")
    endif()
    foreach(expected IN LISTS shown_here)
        string(FIND "${text}" "${expected}" at)
        if(at EQUAL -1)
            string(APPEND report "\n  ${where} does not show \"${expected}\"")
        endif()
    endforeach()
    if(name MATCHES "\\.1$")
        foreach(expected IN LISTS messages)
            string(FIND "${diagnostics}" "${expected}" at)
            if(at EQUAL -1)
                string(APPEND report "\n  ${where}'s diagnostics do not list \"${expected}\"")
            endif()
        endforeach()
    endif()
    # What looks like a prompt or a message must be one, for either bound.
    string(REGEX MATCHALL "Introduceti [^:\n]*: |Eroare: [^.\n]*\\." written "${text}")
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
