# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# SHA256SUMS, as "sha256sum --check" reads it: one line for each file, by name, sorted.
#
#   include(sha256sums.cmake) then puteri2_write_sha256sums(<SHA256SUMS> <file>...)
#   cmake -DSUMS=<SHA256SUMS> "-DFILES=<file>;<file>..." -P sha256sums.cmake

# Files of the same name: the last one given wins.
function(puteri2_write_sha256sums sums)
    set(names "")
    foreach(file IN LISTS ARGN)
        get_filename_component(name "${file}" NAME)
        list(APPEND names "${name}")
        set("path_${name}" "${file}")
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(lines "")
    foreach(name IN LISTS names)
        file(SHA256 "${path_${name}}" hash)
        string(APPEND lines "${hash}  ${name}\n")
    endforeach()
    file(WRITE "${sums}" "${lines}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED SUMS)
    puteri2_write_sha256sums("${SUMS}" ${FILES})
endif()
