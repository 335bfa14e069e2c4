# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The components a released program's build may read, each by its Debian source package, as a
# regex (gcc-14 is gcc-12's component); notice.cmake reads the rest from its copyright file.
#   component(<source regex> NAME <text> [FROM <line regex> TO <line regex>]: of a free-form file,
#       the part from FROM to the line before TO; [TEXTS <name>=<regex>...]: licence texts it holds;
#       [SOURCE <path regex>=<source path>...]: a file's source path, where its DWARF names none;
#       [DYNAMIC <file>...]: the system's library, linked dynamically, of which a link takes only these)
function(component pattern)
    cmake_parse_arguments(PARSE_ARGV 1 "${pattern}" "" "NAME;FROM;TO" "TEXTS;SOURCE;DYNAMIC")
    foreach(field NAME FROM TO TEXTS SOURCE DYNAMIC)
        set("${pattern}_${field}" "${${pattern}_${field}}" PARENT_SCOPE)
    endforeach()
    set(components_known ${components_known} "${pattern}" PARENT_SCOPE)
endfunction()

# Linux: glibc (cross-toolchain-base's for the cross compiler); its start files and libc_nonshared.a
# carry its exception to the LGPL, its headers' macros and inline functions are free (LGPL 2.1 §5).
component("glibc|cross-toolchain-base"
    NAME "The GNU C Library, which the program links dynamically: it runs with the system's own. Of it, the program holds only the start-up code that glibc's licence lets any program carry"
    DYNAMIC Scrt1.o crti.o crtn.o libc_nonshared.a)
# GCC's run-time libraries' part of its copyright file ends where those from elsewhere begin.
set(gcc_runtime_part
    FROM "COPYRIGHT STATEMENTS AND LICENSING TERMS" TO "The libbacktrace library"
    TEXTS "GCC-exception=GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n")
component("gcc-[0-9]+(-cross)?"
    NAME "GCC's run-time library, libgcc, its start-up files and the C++ library's headers"
    ${gcc_runtime_part})

# Windows: a header may be the C run-time's or the Windows API's; an import library comes from its .def.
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
