# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The notice of what a released program carries of others' code, made from what its build
# read (packaging/notice.cmake): its compiles and its link run under cmake/Recorder.cmake,
# which keeps each compile's list of the headers it read and the link's --trace list of
# the files and archive members it took (twice --trace, for GNU ld to name the members).
#
#   puteri2_notice(<target> <notice file> <title> [LICENCE] [CRLF])
#       the notice, made with the target, opening with puteri2's licence (LICENCE), with CR
#       LF line ends for Windows (CRLF); the target gets the property PUTERI2_LINK_TRACE
function(puteri2_notice target notice title)
    cmake_parse_arguments(PARSE_ARGV 3 notice "LICENCE;CRLF" "" "")
    set(trace ${CMAKE_CURRENT_BINARY_DIR}/${target}.trace)
    set(recorder -P ${PROJECT_SOURCE_DIR}/cmake/Recorder.cmake --)
    target_link_options(${target} PRIVATE LINKER:--trace,--trace)
    set_target_properties(${target} PROPERTIES
        PUTERI2_LINK_TRACE ${trace}
        CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};${recorder}"
        CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-DTRACE=${trace};${recorder}")
    set(licence "")
    if(notice_LICENCE)
        set(licence -DLICENCE=${PROJECT_SOURCE_DIR}/LICENSE)
    endif()
    # The compile units' names in the objects and archive members linked in, which give
    # their source paths to a machine-readable copyright file.
    set(dwarf "")
    if(MINGW)
        set(dwarf ${CMAKE_OBJDUMP} --dwarf=info --dwarf-depth=1)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
        find_program(LLVM_DWARFDUMP NAMES llvm-dwarfdump-14 llvm-dwarfdump REQUIRED)
        set(dwarf ${LLVM_DWARFDUMP} --debug-info --recurse-depth=0)
    endif()
    set_target_properties(${target} PROPERTIES PUTERI2_DWARF "${dwarf}")
    add_custom_command(OUTPUT ${notice}
        COMMAND ${CMAKE_COMMAND} -DTRACE=${trace} "-DOBJECTS=$<TARGET_OBJECTS:${target}>" "-DDWARF=${dwarf}"
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${notice}
            "-DTITLE=${title}" ${licence} -DCRLF=${notice_CRLF} -P ${PROJECT_SOURCE_DIR}/packaging/notice.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/packaging/notice.cmake ${PROJECT_SOURCE_DIR}/packaging/components.cmake
            ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "The notice of the code ${target} carries: ${notice}"
        VERBATIM)
    add_custom_target(${target}-notice ALL DEPENDS ${notice})
endfunction()
