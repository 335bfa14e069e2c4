# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# puteri2_notice(<target> <notice file> <title> [LICENCE] [CRLF]): the notice of what the target
# carries (packaging/notice.py), from what its compiles and link read as Recorder.cmake keeps it
# (twice --trace, for GNU ld to name archive members); LICENCE opens it with puteri2's, CRLF for Windows.
include(${CMAKE_CURRENT_LIST_DIR}/DebianPython.cmake)
function(puteri2_notice target notice title)
    cmake_parse_arguments(PARSE_ARGV 3 notice "LICENCE;CRLF" "" "")
    if(puteri2_python_missing)
        message(FATAL_ERROR "${puteri2_python_missing}")
    endif()
    set(trace ${CMAKE_CURRENT_BINARY_DIR}/${target}.trace)
    set(recorder -P ${PROJECT_SOURCE_DIR}/cmake/Recorder.cmake --)
    target_link_options(${target} PRIVATE LINKER:--trace,--trace)
    set_target_properties(${target} PROPERTIES PUTERI2_LINK_TRACE ${trace}
        CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};${recorder}"
        CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-DTRACE=${trace};${recorder}")
    # -B: Python writes no bytecode into the source tree.
    add_custom_command(OUTPUT ${notice}
        COMMAND ${PUTERI2_PYTHON} -B ${PROJECT_SOURCE_DIR}/packaging/notice.py --trace ${trace}
            --source-dir ${PROJECT_SOURCE_DIR} --build-dir ${PROJECT_BINARY_DIR} --output ${notice} --title ${title}
            $<$<BOOL:${notice_LICENCE}>:--licence=${PROJECT_SOURCE_DIR}/LICENSE> $<$<BOOL:${notice_CRLF}>:--crlf>
            $<TARGET_OBJECTS:${target}>
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/packaging/notice.py ${PROJECT_SOURCE_DIR}/packaging/components.py
            ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "The notice of the code ${target} carries: ${notice}"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${target}-notice ALL DEPENDS ${notice})
endfunction()
