# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The hardening of every Linux build of a program that users get or the suite tests, but
# the Debian package's, which takes its flags from dpkg-buildflags (PUTERI2_HARDENING=OFF):
# what Debian 12's dpkg-buildflags gives a package built with hardening=+all (stack
# protector, fortified C library calls, format-string checks, a position-independent
# program and a read-only relocation table bound at start-up), and two options its later
# releases add, stack-clash probes and control-flow protection for the processor. The
# sanitizer build keeps its own options instead, and Windows programs keep the linker's
# own (ASLR, DEP, high-entropy ASLR).
include(CheckPIESupported)

function(puteri2_hardening target)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR PUTERI2_SANITIZE OR NOT PUTERI2_HARDENING)
        return()
    endif()
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    list(REMOVE_ITEM languages NONE)
    check_pie_supported(LANGUAGES ${languages})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)

    target_compile_options(${target} PRIVATE
        -fstack-protector-strong
        -fstack-clash-protection
        -Wformat
        -Werror=format-security
        # Fortifying needs the optimiser. -U first: some compilers define it already.
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_compile_options(${target} PRIVATE -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        target_compile_options(${target} PRIVATE -mbranch-protection=standard)
    endif()
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
endfunction()
