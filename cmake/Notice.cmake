# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# puteri2_notice(<target> <notice file> <title> [LICENCE] [CRLF]): the notice of what the target
# carries (packaging/notice.cmake), from what its compiles and link read as Recorder.cmake keeps it
# (twice --trace, for GNU ld to name archive members); LICENCE opens it with puteri2's, CRLF for Windows.
function(puteri2_notice target notice title)
    cmake_parse_arguments(PARSE_ARGV 3 notice "LICENCE;CRLF" "" "")
    set(trace ${CMAKE_CURRENT_BINARY_DIR}/${target}.trace)
    set(recorder -P ${PROJECT_SOURCE_DIR}/cmake/Recorder.cmake --)
    # The compile units' names give a linked file's source path in a machine-readable copyright file.
    set(dwarf "")
    if(MINGW)
        set(dwarf ${CMAKE_OBJDUMP} --dwarf=info --dwarf-depth=1)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
        find_program(LLVM_DWARFDUMP NAMES llvm-dwarfdump-14 llvm-dwarfdump REQUIRED)
        set(dwarf ${LLVM_DWARFDUMP} --debug-info --recurse-depth=0)
    endif()
    target_link_options(${target} PRIVATE LINKER:--trace,--trace)
    set_target_properties(${target} PROPERTIES PUTERI2_LINK_TRACE ${trace} PUTERI2_DWARF "${dwarf}"
        CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};${recorder}"
        CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-DTRACE=${trace};${recorder}")
    add_custom_command(OUTPUT ${notice}
        COMMAND ${CMAKE_COMMAND} -DTRACE=${trace} "-DOBJECTS=$<TARGET_OBJECTS:${target}>" "-DDWARF=${dwarf}"
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${notice}
            "-DTITLE=${title}" "-DLICENCE=$<$<BOOL:${notice_LICENCE}>:${PROJECT_SOURCE_DIR}/LICENSE>"
            -DCRLF=${notice_CRLF} -P ${PROJECT_SOURCE_DIR}/packaging/notice.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/packaging/notice.cmake ${PROJECT_SOURCE_DIR}/packaging/components.cmake
            ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "The notice of the code ${target} carries: ${notice}"
        VERBATIM)
    add_custom_target(${target}-notice ALL DEPENDS ${notice})
endfunction()
