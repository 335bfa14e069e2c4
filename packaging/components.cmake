# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The components whose files a released program's build may read, each known by the name
# of the Debian source package it comes from, as a regular expression, so that another
# release's package (gcc-14 for gcc-12) is the same component. Only what no file says is
# written here; the copyright lines and licences are read from the package's copyright
# file (packaging/notice.cmake). Sets <regex>_NAME, <regex>_FROM and so on.
#
#   component(<source package regex> NAME <text>
#       [FROM <line regex> TO <line regex>]  a copyright file in free form: the part that
#                                            covers what a build reads, from the line FROM
#                                            to the line before TO; else the whole file
#       [TEXTS <name>=<regex>...]            licence texts the file holds beyond those the
#                                            part points to, found by the regex
#       [SOURCE <path regex>=<source path>...]  a machine-readable file: the source paths,
#                                            which its Files patterns name, of a file read,
#                                            by regex replacement of its path, where its
#                                            debugging information names no compile unit
#       [DYNAMIC <file>...])                 the system's library, linked dynamically: the
#                                            notice carries nothing of it, and a link may
#                                            take only these of its objects and archives
function(component pattern)
    cmake_parse_arguments(PARSE_ARGV 1 "${pattern}" "" "NAME;FROM;TO" "TEXTS;SOURCE;DYNAMIC")
    foreach(field NAME FROM TO TEXTS SOURCE DYNAMIC)
        set("${pattern}_${field}" "${${pattern}_${field}}" PARENT_SCOPE)
    endforeach()
    set(components_known ${components_known} "${pattern}" PARENT_SCOPE)
endfunction()

# The Linux programs. A dynamic link takes glibc's start files and libc_nonshared.a's
# members, whose sources carry glibc's exception to the LGPL ("unlimited permission to link
# the compiled version of this file into combinations with other programs"); its headers
# give the program only small macros and inline functions, which the LGPL 2.1 leaves free
# (its section 5). cross-toolchain-base builds the cross compiler's copy of glibc.
component("glibc|cross-toolchain-base"
    NAME "The GNU C Library, which the program links dynamically: it runs with the system's own. Of it, the program holds only the start-up code that glibc's licence lets any program carry"
    DYNAMIC Scrt1.o crti.o crtn.o libc_nonshared.a)
# GCC's copyright file covers the whole compiler suite; its runtime libraries' part is
# the one that ends where the libraries GCC has from elsewhere begin.
set(gcc_runtime_part
    FROM "COPYRIGHT STATEMENTS AND LICENSING TERMS" TO "The libbacktrace library"
    TEXTS "GCC-exception=GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n")
component("gcc-[0-9]+(-cross)?"
    NAME "GCC's run-time library, libgcc, its start-up files and the C++ library's headers"
    ${gcc_runtime_part})

# The Windows program. The headers of mingw-w64's C run-time and of its Windows API lie
# side by side in one folder; either may be a header's source. An import library's members
# name no source of their own: each comes from the library's list of functions.
component("gcc-mingw-w64"
    NAME "GCC's run-time libraries for Windows: libgcc and the C++ library, libstdc++"
    ${gcc_runtime_part})
component("mingw-w64"
    NAME "The mingw-w64 run-time: the C run-time library, its headers and winpthreads"
    SOURCE "^/usr/share/mingw-w64/include/=mingw-w64-headers/crt/"
        "^/usr/share/mingw-w64/include/=mingw-w64-headers/include/"
        "^/usr/[^/]+-w64-mingw32/lib/lib([^/]+)\\.a$=mingw-w64-crt/lib-common/\\1.def")

# The WebAssembly module.
component("wasi-libc"
    NAME "The WASI C library, wasi-libc, with code of musl and of cloudlibc"
    SOURCE "^/usr/include/wasm32-wasi/bits/=libc-top-half/musl/arch/wasm32/bits/"
        "^/usr/include/wasm32-wasi/=libc-top-half/musl/include/"
        "^/usr/include/wasm32-wasi/=libc-bottom-half/headers/public/")
component("llvm-toolchain-[0-9]+"
    NAME "The headers of LLVM's C++ library, libc++, and of Clang"
    SOURCE "^/usr/lib/llvm-[0-9]+/include/[^/]+/c\\+\\+/v1/=libcxx/include/"
        "^/usr/lib/llvm-[0-9]+/lib/clang/[^/]+/include/=clang/lib/Headers/")
