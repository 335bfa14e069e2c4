# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The components a released program's link may take code from, each known by the name of
# the Debian source package it comes from, as a regular expression, so that another
# release's package (gcc-14 for gcc-12) is the same component. Only what no file says is
# written here: what the component is, and which part of its package's copyright file
# covers what a link takes. The copyright lines and licences themselves are read from
# that file (packaging/bundled.cmake).
#
#   puteri2_component(<source package regex> NAME <text>
#       [FROM <line regex> TO <line regex>]  a copyright file in free form: the part that
#                                            covers the libraries, from the line FROM to
#                                            the line before TO; without, the whole file
#       [NOT_LINKED <path>...]               a machine-readable one: its paragraphs whose
#                                            every Files pattern starts with one of these
#                                            paths cover tools, tests or packaging, never
#                                            linked; every other paragraph counts
#       [TEXTS <name>...])                   licence texts beyond those the part names,
#                                            by their heading in the copyright file
# puteri2_component_of(<source package> <variable>): the regex of its component, or empty.

function(puteri2_component pattern)
    cmake_parse_arguments(PARSE_ARGV 1 component "" "NAME;FROM;TO" "NOT_LINKED;TEXTS")
    set_property(GLOBAL APPEND PROPERTY puteri2_components "${pattern}")
    foreach(field NAME FROM TO NOT_LINKED TEXTS)
        set_property(GLOBAL PROPERTY "puteri2_component_${pattern}_${field}" "${component_${field}}")
    endforeach()
endfunction()

function(puteri2_component_of source out)
    get_property(patterns GLOBAL PROPERTY puteri2_components)
    set(${out} "" PARENT_SCOPE)
    foreach(pattern IN LISTS patterns)
        if(source MATCHES "^(${pattern})$")
            set(${out} "${pattern}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# The static Linux programs.
puteri2_component("glibc"
    NAME "the GNU C Library (glibc), its static C library")
# GCC's copyright file covers the whole compiler suite; its runtime libraries' part is
# the one that ends where the libraries GCC has from elsewhere begin.
set(gcc_runtime_part
    FROM "COPYRIGHT STATEMENTS AND LICENSING TERMS" TO "The libbacktrace library"
    TEXTS GCC-exception)
puteri2_component("gcc-[0-9]+(-cross)?"
    NAME "GCC's run-time library, libgcc, and its start-up files"
    ${gcc_runtime_part})

# The Windows program.
puteri2_component("gcc-mingw-w64"
    NAME "GCC's run-time libraries for Windows: libgcc and the C++ library, libstdc++"
    ${gcc_runtime_part})
puteri2_component("mingw-w64"
    NAME "the mingw-w64 run-time: the C run-time library, its headers and winpthreads"
    NOT_LINKED mingw-w64-tools/ mingw-w64-libraries/winpthreads/tests_pthread/ debian/)

# The WebAssembly module.
puteri2_component("wasi-libc"
    NAME "the WASI C library, wasi-libc, with code of musl and of cloudlibc"
    NOT_LINKED tools/ debian/)
