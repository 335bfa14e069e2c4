# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# debian/ agrees with the project: the changelog's newest entry is of its version in Debian's
# spelling (x.y.z-dev as x.y.z~dev), with any Debian revision, UNRELEASED while the version is
# (the check first meets a table of entries and verdicts); debian/copyright gives LICENSE as Expat.
#   cmake -DROOT=<source folder> -DVERSION=<puteri2_version> -P check_debian.cmake
cmake_minimum_required(VERSION 3.25)

# <out>: what is wrong with <first line> of a Debian changelog of <version>, or nothing.
function(check_entry first version out)
    string(REPLACE "-" "~" upstream "${version}")
    string(REGEX REPLACE "[.+~]" "\\\\\\0" upstream "${upstream}")
    set(problem "")
    if(NOT first MATCHES "^puteri2 \\(([0-9]+:)?${upstream}-[0-9A-Za-z.+~]+\\) ([^;]+);")
        set(problem "is not one of puteri2 ${version}, with a Debian revision")
    elseif(NOT CMAKE_MATCH_2 STREQUAL "UNRELEASED" AND version MATCHES "-")
        set(problem "is released, but ${version} is not: it is UNRELEASED")
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

set(report "")
set(table
    # the project's version, the entry's version and distribution, and the verdict
    "2.0.0     2.0.0-0upstream1 unstable           pass"  # the project's own, below the archive's
    "2.0.0     2.0.0-1          unstable           pass"
    "2.0.0     2.0.0-2          unstable           pass"
    "2.0.0     2.0.0-1.1        unstable           pass"  # a non-maintainer upload
    "2.0.0     2.0.0-1+b1       unstable           pass"  # a binary-only one
    "2.0.0     2.0.0-1~bpo12+1  bookworm-backports pass"
    "2.0.0     2.0.0-1+deb13u1  trixie             pass"  # a stable update
    "2.0.0     1:2.0.0-1        unstable           pass"
    "2.0.0     2.0.0-1          UNRELEASED         pass"
    "2.1.0-dev 2.1.0~dev-0upstream1 UNRELEASED     pass"
    "2.1.0-dev 2.1.0~dev-1      unstable           fail"  # an unreleased version released
    "2.1.0-dev 2.1.0-0upstream1 UNRELEASED         fail"  # a released version, too early
    "2.1.0-dev 2.1.0-dev-0      UNRELEASED         fail"  # SemVer's spelling sorts above 2.1.0-1
    "2.0.0     2.0.0~dev-0      UNRELEASED         fail"
    "2.0.0     2.0.1-1          unstable           fail"
    "2.0.0     2.0.0            unstable           fail"  # no revision: a native package
    "2.0.0     2.0.0-1_1        unstable           fail")
foreach(row IN LISTS table)
    string(REGEX MATCH "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+)" row "${row}")
    set(expected ${CMAKE_MATCH_4})
    check_entry("puteri2 (${CMAKE_MATCH_2}) ${CMAKE_MATCH_3}; urgency=medium" "${CMAKE_MATCH_1}" problem)
    if(NOT (problem AND expected STREQUAL "fail" OR NOT problem AND expected STREQUAL "pass"))
        string(APPEND report "the check gives \"${problem}\" for the table's \"${row}\"\n")
    endif()
endforeach()
file(READ ${ROOT}/debian/changelog first)
string(REGEX MATCH "^[^\n]*" first "${first}")
check_entry("${first}" "${VERSION}" problem)
if(problem)
    string(APPEND report "debian/changelog's newest entry, \"${first}\", ${problem}\n")
endif()

# LICENSE's title, copyright line and text; debian/copyright indents the text, "." for an empty line.
file(READ ${ROOT}/LICENSE licence)
file(READ ${ROOT}/debian/copyright copyright)
if(NOT licence MATCHES "^MIT License\n\n(Copyright \\(c\\) )([^\n]+)\n\n(.*[^\n])\n*$")
    string(APPEND report "LICENSE is not the MIT licence with one copyright line\n")
else()
    set(holders "${CMAKE_MATCH_2}")
    string(REPLACE "\n" "\n " text " ${CMAKE_MATCH_3}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(FIND "${copyright}" "\nFiles: *\nCopyright: ${holders}\nLicense: Expat\n${text}\n" at)
    if(at EQUAL -1)
        string(APPEND report "debian/copyright does not give LICENSE's holders (${holders}) and text as Expat's for Files: *\n")
    endif()
endif()
if(report)
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH table count)
message(STATUS "debian/ agrees with version ${VERSION} and LICENSE; so do ${count} versions of the table")
