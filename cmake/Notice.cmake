# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The notice of what a released program carries of others' code, made from its own link
# (packaging/bundled.cmake): the linker writes its map beside the program, and the notice
# names each Debian package the map's files came from, with its copyright file and the
# licences it names.
#
# The link also lists what it takes with --trace (twice, for GNU ld to name archive
# members), kept by cmake/LinkTrace.cmake: the notice's test reads that list, so that a
# gap in the notice's reading of the map cannot hide.
#
#   puteri2_notice(<target> <notice file> <title> [HEADER <file>] [CRLF] [EXCLUDE_FROM_ALL])
#       the notice, made with the target (or, with EXCLUDE_FROM_ALL, only when something
#       needs it), with CR LF line ends for Windows; the target gets the property
#       PUTERI2_LINK_TRACE
function(puteri2_notice target notice title)
    cmake_parse_arguments(PARSE_ARGV 3 notice "CRLF;EXCLUDE_FROM_ALL" "HEADER" "")
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    set(trace ${CMAKE_CURRENT_BINARY_DIR}/${target}.trace)
    target_link_options(${target} PRIVATE LINKER:-Map=${map} LINKER:--trace,--trace)
    set_target_properties(${target} PROPERTIES
        PUTERI2_LINK_TRACE ${trace}
        CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-DTRACE=${trace};-P;${PROJECT_SOURCE_DIR}/cmake/LinkTrace.cmake;--")
    set(header_option "")
    if(notice_HEADER)
        set(header_option -DHEADER=${notice_HEADER})
    endif()
    add_custom_command(OUTPUT ${notice}
        COMMAND ${CMAKE_COMMAND} -DMAP=${map} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${notice}
            "-DTITLE=${title}" ${header_option} -DCRLF=${notice_CRLF} -P ${PROJECT_SOURCE_DIR}/packaging/bundled.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/packaging/bundled.cmake ${notice_HEADER}
        COMMENT "The notice of the code ${target} carries: ${notice}"
        VERBATIM)
    set(all ALL)
    if(notice_EXCLUDE_FROM_ALL)
        set(all "")
    endif()
    add_custom_target(${target}-notice ${all} DEPENDS ${notice})
endfunction()
