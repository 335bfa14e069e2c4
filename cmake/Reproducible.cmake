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

# The time of the commit the tree was built from, for everything the packages stamp with
# a date: SOURCE_DATE_EPOCH in the environment wins; then the time a source tarball
# carries; then git's, in a clone. A tree that is neither gets none.
function(puteri2_source_date_epoch out)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    include(${PROJECT_SOURCE_DIR}/cmake/SourceDate.cmake)
    if(epoch STREQUAL "" AND puteri2_archived_commit_time MATCHES "^[0-9]+$")
        set(epoch ${puteri2_archived_commit_time})
    endif()
    # Only this tree's own repository: an unpacked tarball may lie inside another one.
    if(epoch STREQUAL "" AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        find_package(Git QUIET)
        if(Git_FOUND)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
        endif()
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
