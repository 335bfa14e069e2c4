# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Two builds of one commit give the same program, wherever the tree lies: no build path
# in the binary, and no time in a Windows program's header.
function(puteri2_reproducible target)
    if(NOT MSVC)
        target_compile_options(${target} PRIVATE
            -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
            -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
    endif()
    if(MINGW)
        target_link_options(${target} PRIVATE LINKER:--no-insert-timestamp)
    endif()
endfunction()

# The commit's time, for every date a package stamps: SOURCE_DATE_EPOCH, else the source
# tarball's, else git's; none in a tree that is neither.
function(puteri2_source_date_epoch out)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    # git archive writes its commit's time here (.gitattributes: export-subst); a clone keeps the placeholder.
    set(archived "$Format:%ct$")
    if(epoch STREQUAL "" AND archived MATCHES "^[0-9]+$")
        set(epoch ${archived})
    endif()
    # Only this tree's own repository: an unpacked tarball may lie inside another one.
    find_package(Git QUIET)
    if(epoch STREQUAL "" AND EXISTS ${PROJECT_SOURCE_DIR}/.git AND Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
