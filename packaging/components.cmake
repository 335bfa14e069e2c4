# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What the notices say of each component a released program's link may take, by the
# Debian source package it comes from: its name, the copyright lines of the parts linked,
# the name of its licence with any exception, and the licence texts that follow once at
# the notice's end. A text is named as /usr/share/common-licenses names it, as the
# package's machine-readable copyright file names a "License:" paragraph, or GCC-exception
# for the GCC Runtime Library Exception, read from the package's copyright file.
# A source package missing here stops the notice's build, naming it. A cross package's
# source (cross-toolchain-base, say) is named as the same as the real one it is built from.
#
#   puteri2_component(<source package> NAME <text> COPYRIGHT <line>... LICENCE <text> TEXTS <name>...)
#   puteri2_component(<cross source package> SAME_AS <source package>)

function(puteri2_component source)
    cmake_parse_arguments(PARSE_ARGV 1 component "" "NAME;LICENCE;SAME_AS" "COPYRIGHT;TEXTS")
    foreach(field NAME LICENCE COPYRIGHT TEXTS SAME_AS)
        set_property(GLOBAL PROPERTY puteri2_component_${source}_${field} "${component_${field}}")
    endforeach()
endfunction()

# The static Linux program.
puteri2_component(glibc
    NAME "the GNU C Library (glibc), its static C library"
    COPYRIGHT "Copyright (C) 1991-2022 Free Software Foundation, Inc."
    LICENCE "the GNU Lesser General Public License, version 2.1 or later; a few of its files are under other free licences, which its source names"
    TEXTS LGPL-2.1)
puteri2_component(gcc-12
    NAME "GCC's run-time library, libgcc, and its start-up files"
    COPYRIGHT "Copyright (C) 1987-2022 Free Software Foundation, Inc."
    LICENCE "the GNU General Public License, version 3 or later, with the GCC Runtime Library Exception, version 3.1"
    TEXTS GPL-3 GCC-exception)
# Their cross packages, for aarch64.
puteri2_component(cross-toolchain-base SAME_AS glibc)
puteri2_component(gcc-12-cross SAME_AS gcc-12)

# The Windows program.
puteri2_component(gcc-mingw-w64
    NAME "GCC's run-time libraries for Windows: libgcc and the C++ library, libstdc++"
    COPYRIGHT "Copyright (C) 1987-2022 Free Software Foundation, Inc."
    LICENCE "the GNU General Public License, version 3 or later, with the GCC Runtime Library Exception, version 3.1"
    TEXTS GPL-3 GCC-exception)
puteri2_component(mingw-w64
    NAME "the mingw-w64 run-time: the C run-time library and its start-up code, gdtoa's number formatting, and winpthreads"
    COPYRIGHT
        "Copyright (c) 2009-2016 the mingw-w64 project"
        "Copyright (c) 1997-2001 Lucent Technologies (gdtoa)"
        "Copyright (c) 2011-2016 the mingw-w64 project (winpthreads)"
    LICENCE "the Zope Public License 2.1 (ZPL-2.1); gdtoa under Lucent's permissive licence; winpthreads under the MIT (Expat) licence; the start-up code is in the public domain"
    TEXTS ZPL-2.1 Lucent expat)

# The WebAssembly module.
puteri2_component(wasi-libc
    NAME "the WASI C library, wasi-libc, with code of musl and of cloudlibc"
    COPYRIGHT
        "Copyright (c) 2005-2019 Rich Felker and musl's contributors"
        "Copyright (c) 2015-2017 Nuxi (https://nuxi.nl/) and contributors (cloudlibc)"
    LICENCE "wasi-libc's own code under CC0 1.0 (public domain); musl's under the MIT licence; cloudlibc's under the BSD 2-clause licence"
    TEXTS CC0-1.0 MIT BSD-2-clause)
