# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The hardening of every Linux build but the sanitizer's and the .deb's (dpkg-buildflags gives it):
# Debian 12's hardening=+all, stack-clash and control-flow protection. Windows' linker has ASLR and DEP.
include(CheckPIESupported)
function(puteri2_hardening target)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR PUTERI2_SANITIZE OR NOT PUTERI2_HARDENING)
        return()
    endif()
    check_pie_supported()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # Fortifying needs the optimiser. -U first: some compilers define it already.
    target_compile_options(${target} PRIVATE -fstack-protector-strong -fstack-clash-protection -Wformat
        -Werror=format-security "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_compile_options(${target} PRIVATE -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        target_compile_options(${target} PRIVATE -mbranch-protection=standard)
    endif()
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
endfunction()
