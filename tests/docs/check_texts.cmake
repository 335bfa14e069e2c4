# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The program's texts in the documents (every *.md, the manual pages, the zip's first steps)
# against tests/texts.txt: whatever looks like a text (it starts with a text's first word and ends
# with its last character, or ends with its last two words after as many words as it has) must be
# one of them, for either bound; the README and the manual pages show every text (%c as a), and
# the pages every message in their diagnostics (package.guides holds the first steps to theirs);
# SOURCES, files outside the program that write some of the texts, hold them as string literals. So a text changed in texts.txt alone, or one copy changed
# alone, names every stale document. The exit statuses the README's "Exit status:" and the pages'
# EXIT STATUS give, in order, are those the dialogue cases in CASES expect: a listing's, then a
# refusal's.
#   cmake -DROOT=<source tree> -DTEXTS=<tests/texts.txt> "-DSOURCES=<file>=<name>,...;..."
#         -DCASES=<the folder of the dialogue cases> -P check_texts.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../texts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
puteri2_read_texts(${TEXTS})
puteri2_repository(${ROOT})

# Each text as shown (without the prompts' final blank), and what looks like one: its first
# word, then anything up to its last character; or as many words, the last two its own (a word
# holds no blank nor quote, typographic ones included). In a message either letter may stand for %c.
set(word "[^ \n\"`()*|“”„]+")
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
    string(REGEX MATCH "[^ ]+ [^ ]+$" tail "${text}")
    string(REGEX REPLACE "([][.*+?^$()|\\])" "\\\\\\1" first "${first}")
    string(REGEX REPLACE "([][.*+?^$()|\\])" "\\\\\\1" tail "${tail}")
    string(REPLACE " lui a" " lui [ab]" tail "${tail}")
    list(APPEND looks_like "${first}[^${last}\n]*[${last}]")
    string(REGEX MATCHALL " " blanks "${text}")
    list(LENGTH blanks before)
    if(before GREATER 1)  # the words before the last two
        math(EXPR before "${before} - 1")
        string(REPEAT "${word} " ${before} words_before)
        list(APPEND looks_like "${words_before}${tail}")
    endif()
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

# The statuses the dialogue cases expect: a listing's (nothing on standard error), then a refusal's.
file(GLOB cases "${CASES}/*/status")
set(listing "")
set(refusal "")
foreach(case IN LISTS cases)
    file(READ "${case}" status)
    get_filename_component(folder "${case}" DIRECTORY)
    file(READ "${folder}/stderr" stderr)
    if(stderr STREQUAL "")
        list(APPEND listing ${status})
    else()
        list(APPEND refusal ${status})
    endif()
endforeach()
list(REMOVE_DUPLICATES listing)
list(REMOVE_DUPLICATES refusal)
list(LENGTH listing listings)
list(LENGTH refusal refusals)
if(NOT listings EQUAL 1 OR NOT refusals EQUAL 1)
    message(FATAL_ERROR "${CASES}: the dialogue cases expect no one status of a listing and one of a refusal, but "
        "[${listing}] and [${refusal}]")
endif()
set(statuses ${listing} ${refusal})

file(GLOB_RECURSE pages "${ROOT}/man/*.1.in")
file(GLOB_RECURSE first_steps "${ROOT}/man/*first-steps.txt")
list(TRANSFORM repository_documents PREPEND "${ROOT}/")
set(report "")
foreach(document IN LISTS repository_documents pages first_steps)
    file(READ "${document}" text)
    if(document IN_LIST pages)
        # As a reader sees it: roff's font, break-point and zero-width escapes dropped, "\ " and "\-"
        # plain, its quotes as ".
        string(REGEX REPLACE "\\\\(f[BIRP]|[%&])" "" text "${text}")
        string(REGEX REPLACE "\\\\([ -])" "\\1" text "${text}")
        string(REGEX REPLACE "\\\\[(](lq|rq|Bq)" "\"" text "${text}")
        # EXIT STATUS, or the Romanian STARE DE IEȘIRE, and DIAGNOSTICS, or DIAGNOSTICARE, each up to
        # the next section.
        string(REGEX MATCH "\n\\.SH \"(EXIT STATUS|STARE DE IEȘIRE)\"\n(.*)" exit "${text}")
        string(REGEX REPLACE "\n\\.SH .*" "" exit "${CMAKE_MATCH_2}")
        string(REGEX MATCH "\n\\.SH DIAGNOSTIC[A-Z]*\n(.*)" diagnostics "${text}")
        string(REGEX REPLACE "\n\\.SH .*" "" diagnostics "${CMAKE_MATCH_1}")
        require("${diagnostics}" "${document}'s diagnostics do not list" ${messages})
    else()
        # A text may be wrapped across lines of Markdown.
        string(REGEX REPLACE "\n *" " " text "${text}")
    endif()
    if(document IN_LIST pages OR document STREQUAL "${ROOT}/README.md")
        require("${text}" "${document} does not show" ${shown})
        if(NOT document IN_LIST pages)
            string(REGEX MATCH "Exit status: [^.]*" exit "${text}")
        endif()
        string(REGEX MATCHALL "[A-Za-z0-9]+" given "${exit}")
        list(FILTER given INCLUDE REGEX "^[0-9]+$")  # numbers, not puteri2's 2
        list(REMOVE_DUPLICATES given)
        if(NOT given STREQUAL statuses)
            list(JOIN given ", " given)
            string(APPEND report "\n  ${document} gives the exit statuses [${given}]; the dialogue cases expect "
                "${listing} after a listing, then ${refusal} after a refusal")
        endif()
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
    message(FATAL_ERROR "The documents disagree with tests/texts.txt or the dialogue cases:${report}")
endif()
list(LENGTH shown count)
message(STATUS "Every document shows the program's ${count} texts as tests/texts.txt gives them, "
    "and the exit statuses the dialogue cases expect")
