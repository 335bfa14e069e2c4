# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What a statically linked program carries of others' code, found from the link itself:
# the linker's map names every object file and archive member it took; dpkg names the
# Debian package that shipped each; that package's copyright file gives the notices, with
# the texts of the licences it points to in /usr/share/common-licenses.
#
#   include: puteri2_bundled_packages(<map> <build folder> <packages variable>)
#            puteri2_package_notice(<package> <text variable> <licences variable>)
#            puteri2_licence_section(<licence file> <text variable>)
#   script:  cmake -DMAP=<link map> -DBUILD_DIR=<folder> -DOUTPUT=<notice> -DTITLE=<first line>
#                  [-DHEADER=<file>] [-DCRLF=ON] -P bundled.cmake
#            writes the notice: the title, the header's text, then each package's notices;
#            with CRLF, its lines end in CR LF, as a Windows text file's do
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()
find_program(DPKG_QUERY dpkg-query REQUIRED)

# The Debian packages whose files the link in <map> took, sorted; the link's own objects
# lie under <build folder>. A file of no package fails: its notices would be unknown.
function(puteri2_bundled_packages map build_dir out)
    file(READ "${map}" text)
    # An archive member as "<archive>(<member>)", an object file by its path: absolute paths,
    # each where a word starts. The build's own objects may be named relatively; they are
    # the link's own either way.
    # (Every line gets a blank in front, so that a path at the start of a line stays a word's
    # start after a match that took the line break before it.)
    string(REPLACE "\n" "\n " text "${text}")
    string(REGEX MATCHALL "[ \t\n]/[^ \t\n()]+\\.a\\([^()\n]+\\)|[ \t\n]/[^ \t\n()]+\\.o[ \t\n]" inputs "\n${text}")
    set(files "")
    foreach(input IN LISTS inputs)
        string(REGEX REPLACE "^[ \t\n]|\\(.*|[ \t\n]$" "" input "${input}")
        file(REAL_PATH "${input}" input)
        if(NOT input IN_LIST files)
            list(APPEND files "${input}")
        endif()
    endforeach()
    set(packages "")
    foreach(input IN LISTS files)
        string(FIND "${input}" "${build_dir}/" in_build)
        if(in_build EQUAL 0)
            continue()
        endif()
        execute_process(COMMAND ${DPKG_QUERY} --search "${input}"
            OUTPUT_VARIABLE owner RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
            message(FATAL_ERROR "the link took ${input}, which no Debian package holds: its notices are unknown")
        endif()
        list(APPEND packages "${CMAKE_MATCH_1}")
    endforeach()
    list(REMOVE_DUPLICATES packages)
    list(SORT packages)
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()

# A package's notices: its name and version and its copyright file; and the licences that
# file names in /usr/share/common-licenses, whose texts the notice gives once, at its end.
function(puteri2_package_notice package text_out licences_out)
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
        message(FATAL_ERROR "${package} has no ${copyright}: its notices are unknown")
    endif()
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Version}" ${package}
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(READ ${copyright} notices)
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9+]" licences "${notices}")
    cmake_host_system_information(RESULT system QUERY DISTRIB_PRETTY_NAME)
    set(${text_out} "${package}, version ${version}, from ${system}\n\n${notices}" PARENT_SCOPE)
    set(${licences_out} "${licences}" PARENT_SCOPE)
endfunction()

# A licence's text as the notice gives it, under its path.
function(puteri2_licence_section licence text_out)
    file(READ ${licence} licence_text)
    set(${text_out} "${licence}\n\n${licence_text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    puteri2_bundled_packages("${MAP}" "${BUILD_DIR}" packages)
    string(REPLACE ";" ", " names "${packages}")
    set(rule "=================================================================")
    set(notice "${TITLE}\n")
    if(HEADER)
        file(READ "${HEADER}" header)
        string(APPEND notice "\n${header}")
    endif()
    string(APPEND notice "\nIt holds code from these Debian packages, as the link took it: ${names}.\n"
        "Each package's copyright file follows, then the texts of the licences they name.\n")
    set(all_licences "")
    foreach(package IN LISTS packages)
        puteri2_package_notice(${package} text licences)
        string(APPEND notice "\n${rule}\n${text}")
        list(APPEND all_licences ${licences})
    endforeach()
    list(REMOVE_DUPLICATES all_licences)
    list(SORT all_licences)
    foreach(licence IN LISTS all_licences)
        if(EXISTS ${licence})
            puteri2_licence_section(${licence} section)
            string(APPEND notice "\n${rule}\n${section}")
        endif()
    endforeach()
    if(CRLF)
        string(REPLACE "\n" "\r\n" notice "${notice}")
    endif()
    file(WRITE "${OUTPUT}" "${notice}")
endif()
