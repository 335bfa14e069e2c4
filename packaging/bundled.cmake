# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What a statically linked program carries of others' code, found from the link itself:
# the linker's map names every object file and archive member it took; dpkg names the
# Debian package that shipped each, and its source package, the component;
# components.cmake says what each component is, its copyright lines and its licence. The
# notice gives a short section for each component, then each licence text once.
#
#   include: puteri2_bundled_packages(<map> <build folder> <packages variable>)
#   script:  cmake -DMAP=<link map> -DBUILD_DIR=<folder> -DOUTPUT=<notice> -DTITLE=<first line>
#                  [-DHEADER=<file>] [-DCRLF=ON] -P bundled.cmake
#            writes the notice: the title, the header's text, then each component's section;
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

include(${CMAKE_CURRENT_LIST_DIR}/components.cmake)

# A licence's text, by the name components.cmake gives it (see there), from the copyright
# file of <package>, one of the packages that name it.
function(puteri2_licence_text name package out)
    set(copyright /usr/share/doc/${package}/copyright)
    if(EXISTS /usr/share/common-licenses/${name})
        file(READ /usr/share/common-licenses/${name} text)
    elseif(name STREQUAL "GCC-exception")
        file(READ ${copyright} text)
        if(NOT text MATCHES "GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n")
            message(FATAL_ERROR "${copyright} holds no GCC Runtime Library Exception")
        endif()
        set(text "${CMAKE_MATCH_0}")
    else()
        # The first paragraph "License: <name>" with a text, each line indented, "." for an
        # empty one.
        file(READ ${copyright} text)
        string(REPLACE "\n" "\n\n" spaced "\n${text}\n")
        if(NOT spaced MATCHES "\nLicense: ${name}\n\n( [^\n]*[^ \n][^\n]*\n\n( [^\n]*\n\n)*)")
            message(FATAL_ERROR "${copyright} gives no text of the licence ${name}")
        endif()
        string(REPLACE "\n\n" "\n" text "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "(^|\n) \\.?" "\\1" text "${text}")
    endif()
    string(REGEX REPLACE "\n+$" "\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# <text> as lines of at most 80 characters, broken at blanks, each following line
# indented by <indent>.
function(puteri2_wrap text indent out)
    # Words as a list, a semicolon of the text kept apart from the list's.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE " " ";" words "${text}")
    set(wrapped "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 80)
            string(APPEND wrapped "${line}\n")
            set(line "${indent}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(REPLACE "${semicolon}" ";" wrapped "${wrapped}${line}")
    set(${out} "${wrapped}" PARENT_SCOPE)
endfunction()

# A component's section: what it is, the Debian packages it came from, its copyright
# lines, its licence, and where its source is: Debian's source package at the exact
# version, which Debian's snapshot archive keeps.
function(puteri2_component_section source version packages system out)
    get_property(name GLOBAL PROPERTY puteri2_component_${source}_NAME)
    if(NOT name)
        message(FATAL_ERROR "the link took ${packages}, of Debian's source package ${source}, which "
            "packaging/components.cmake does not describe: its notices are unknown")
    endif()
    foreach(field COPYRIGHT LICENCE TEXTS)
        get_property(${field} GLOBAL PROPERTY puteri2_component_${source}_${field})
    endforeach()
    set(from "")
    foreach(package IN LISTS packages)
        execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Version}" ${package}
            OUTPUT_VARIABLE package_version OUTPUT_STRIP_TRAILING_WHITESPACE)
        puteri2_wrap("${package}, version ${package_version}, from ${system}" "    " line)
        string(APPEND from "  ${line}\n")
    endforeach()
    list(JOIN COPYRIGHT "\n" copyright)
    list(JOIN TEXTS ", " texts)
    # The version in a URL: an epoch's colon and a plus escaped.
    string(REPLACE ":" "%3A" url_version "${version}")
    string(REPLACE "+" "%2B" url_version "${url_version}")
    string(SUBSTRING "${name}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${name}" 1 -1 rest)
    puteri2_wrap("${first}${rest}." "" name)
    puteri2_wrap("Licence: ${LICENCE}. Its text follows below: ${texts}." "  " licence)
    string(CONCAT section "${name}\n"
        "Taken from these Debian packages:\n${from}"
        "${copyright}\n"
        "${licence}\n"
        "Source: Debian's source package ${source}, version ${version}, at\n"
        "  https://snapshot.debian.org/package/${source}/${url_version}/\n")
    set(${out} "${section}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    puteri2_bundled_packages("${MAP}" "${BUILD_DIR}" packages)
    cmake_host_system_information(RESULT system QUERY DISTRIB_PRETTY_NAME)
    # The packages by their source package, which is the component.
    set(sources "")
    foreach(package IN LISTS packages)
        execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${source:Package} \${source:Version}" ${package}
            OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REPLACE " " ";" source "${source}")
        list(GET source 0 name)
        list(GET source 1 version)
        # A cross package (libc6-dev-arm64-cross, 2.36-8cross1) is built from another
        # source package, which carries the real one: its version names it.
        execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Version}" ${package}
            OUTPUT_VARIABLE package_version OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(package_version MATCHES "^(.+)cross[0-9]+$")
            get_property(name GLOBAL PROPERTY puteri2_component_${name}_SAME_AS)
            set(version "${CMAKE_MATCH_1}")
            if(NOT name)
                message(FATAL_ERROR "the link took the cross package ${package}, of Debian's source package "
                    "${source}, which packaging/components.cmake does not describe: its notices are unknown")
            endif()
        endif()
        list(APPEND sources ${name})
        list(APPEND packages_of_${name} ${package})
        set(version_of_${name} ${version})
    endforeach()
    list(REMOVE_DUPLICATES sources)
    list(SORT sources)

    set(rule "------------------------------------------------------------------------")
    set(notice "${TITLE}\n")
    if(HEADER)
        file(READ "${HEADER}" header)
        string(APPEND notice "\n${header}")
    endif()
    list(JOIN sources ", " names)
    puteri2_wrap("It holds code of others, as its link took it from ${system}: ${names}. Each has a short section below; the texts of their licences follow, each once." "" summary)
    string(APPEND notice "\n${summary}\n")
    set(texts "")
    foreach(source IN LISTS sources)
        puteri2_component_section(${source} ${version_of_${source}} "${packages_of_${source}}" "${system}" section)
        string(APPEND notice "\n${rule}\n${section}")
        get_property(names GLOBAL PROPERTY puteri2_component_${source}_TEXTS)
        foreach(name IN LISTS names)
            if(NOT name IN_LIST texts)
                list(APPEND texts ${name})
                list(GET packages_of_${source} 0 package_of_${name})
            endif()
        endforeach()
    endforeach()
    foreach(name IN LISTS texts)
        puteri2_licence_text(${name} ${package_of_${name}} text)
        string(APPEND notice "\n${rule}\nLicence text: ${name}\n\n${text}")
    endforeach()
    if(CRLF)
        string(REPLACE "\n" "\r\n" notice "${notice}")
    endif()
    file(WRITE "${OUTPUT}" "${notice}")
endif()
