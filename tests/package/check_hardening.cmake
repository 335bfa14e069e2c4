# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Reads a packaged program's headers for the hardening it was built with and, on Linux,
# for the systems it runs on.
#
#   cmake -DPROGRAM=<file> -DREADELF=<readelf> (-DDEBUG_PACKAGE=<its -dbgsym .deb> |
#         "-DOBJECTS=<file.o>;..." -DCOMPILE_COMMANDS=<compile_commands.json>) -P check_hardening.cmake
#   cmake -DPROGRAM=<file> -DOBJDUMP=<objdump> -P check_hardening.cmake    a Windows program
#
# A Linux program must be position-independent (PIE), have its relocations read-only
# (RELRO) and bound at start-up (BIND_NOW), call the C library's fortified functions
# (__printf_chk and the like: every build prints with printf) and have been compiled with
# the stack protector, whatever its code: the option is read from what the compiler was
# asked, as the .deb's -dbgsym package records it, or, for the tarball's program, which
# has no debugging information, as the build asked it for the objects it was linked from.
# Not checked, as a build cannot make them show here: the stack-clash probes, which only a
# frame larger than a page needs, and the x86 control-flow (CET) note, which the linker
# drops unless every object carries it, and the C library's start-up objects do not. A
# Windows program must keep ASLR (DYNAMIC_BASE, HIGH_ENTROPY_VA) and DEP (NX_COMPAT).
#
# A Linux program must also keep to a floor, read as auditwheel reads a wheel: it may need
# no shared library but the C library and its loader, and no symbol version of the C
# library above GLIBC_2.34, the one a link on Debian 12 gives a program's start-up. Each
# library or symbol beyond it is named.
cmake_minimum_required(VERSION 3.25)
set(glibc_floor 2.34)
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "no program at ${PROGRAM}")
endif()

# Runs a tool on a file and returns what it printed.
function(read_headers out file)
    execute_process(COMMAND ${ARGN} "${file}" OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(missing "")
set(floor "")
if(DEFINED OBJDUMP)
    read_headers(headers "${PROGRAM}" "${OBJDUMP}" --private-headers)
    foreach(flag IN ITEMS DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
        if(NOT headers MATCHES "\n[ \t]+${flag}\n")
            list(APPEND missing "${flag}")
        endif()
    endforeach()
else()
    read_headers(header "${PROGRAM}" "${READELF}" --file-header --wide)
    read_headers(segments "${PROGRAM}" "${READELF}" --program-headers --wide)
    read_headers(dynamic "${PROGRAM}" "${READELF}" --dynamic --wide)
    read_headers(symbols "${PROGRAM}" "${READELF}" --dyn-syms --wide)
    set(options "")
    if(DEFINED DEBUG_PACKAGE)
        # The compilers' options, as each unit's DW_AT_producer records them.
        set(unpacked "${CMAKE_CURRENT_BINARY_DIR}/debug-package")
        file(REMOVE_RECURSE "${unpacked}")
        execute_process(COMMAND dpkg-deb -x "${DEBUG_PACKAGE}" "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB_RECURSE debug_files "${unpacked}/*.debug")
        foreach(debug_file IN LISTS debug_files)
            read_headers(info "${debug_file}" "${READELF}" --debug-dump=info --wide)
            string(REGEX MATCHALL "DW_AT_producer[^\n]*" producers "${info}")
            list(APPEND options ${producers})
        endforeach()
        file(REMOVE_RECURSE "${unpacked}")
    else()
        # What the build asked the compiler for each object.
        file(READ "${COMPILE_COMMANDS}" commands)
        string(JSON count LENGTH "${commands}")
        math(EXPR last "${count} - 1")
        foreach(object IN LISTS OBJECTS)
            set(found "${COMPILE_COMMANDS} has no command that made ${object}")
            foreach(n RANGE ${last})
                string(JSON command GET "${commands}" ${n} command)
                string(JSON directory GET "${commands}" ${n} directory)
                file(RELATIVE_PATH relative "${directory}" "${object}")
                if(command MATCHES " -o ${relative} ")
                    set(found "${command}")
                endif()
            endforeach()
            list(APPEND options "${found}")
        endforeach()
    endif()
    if(NOT header MATCHES "Type: +DYN" OR NOT dynamic MATCHES "FLAGS_1[^\n]* PIE")
        list(APPEND missing "position-independent executable (PIE)")
    endif()
    if(NOT segments MATCHES "GNU_RELRO")
        list(APPEND missing "read-only relocations (RELRO)")
    endif()
    if(NOT dynamic MATCHES "BIND_NOW|Flags:[^\n]* NOW")
        list(APPEND missing "immediate binding (BIND_NOW)")
    endif()
    if(NOT symbols MATCHES " __[a-z_]+_chk(@|\n|$)")
        list(APPEND missing "fortified C library functions (__*_chk)")
    endif()
    # Every compile asked for it, none turned it off after.
    if(NOT options)
        list(APPEND missing "a record of what the compiler was asked")
    endif()
    foreach(compile IN LISTS options)
        if(NOT compile MATCHES " -fstack-protector(-strong|-all)?( [^\n]*)?$" OR CMAKE_MATCH_2 MATCHES " -fno-stack-protector")
            list(APPEND missing "a stack protector (-fstack-protector-strong), which the compiler was not asked for: ${compile}")
            break()
        endif()
    endforeach()

    # The floor.
    set(floor "; it needs the C library alone, at GLIBC_${glibc_floor} at most")
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^\n]+\\]" libraries "${dynamic}")
    foreach(library IN LISTS libraries)
        string(REGEX REPLACE ".*\\[|\\]$" "" library "${library}")
        if(NOT library MATCHES "^(libc\\.so\\.6|ld-linux[-a-z0-9_]*\\.so\\.[0-9]+)$")
            list(APPEND missing "no shared library but the C library and its loader (it needs ${library})")
        endif()
    endforeach()
    string(REGEX MATCHALL "[^ \n]+@+GLIBC_[0-9.]+" versioned "${symbols}")
    foreach(symbol IN LISTS versioned)
        string(REGEX MATCH "[0-9.]+$" version "${symbol}")
        if(version VERSION_GREATER glibc_floor)
            list(APPEND missing "no symbol version above GLIBC_${glibc_floor} (${symbol} needs a later C library)")
        endif()
    endforeach()
endif()

if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${PROGRAM} lacks:\n  ${missing}")
endif()
message("${PROGRAM}: hardened${floor}")
