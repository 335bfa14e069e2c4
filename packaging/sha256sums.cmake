# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# SHA256SUMS, as "sha256sum --check" reads it: one line for each file, by name, sorted; of
# files of the same name, the last one given.
#
#   cmake -DSUMS=<SHA256SUMS> "-DFILES=<file>;<file>..." -P sha256sums.cmake
cmake_minimum_required(VERSION 3.25)
set(names "")
foreach(file IN LISTS FILES)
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
file(WRITE "${SUMS}" "${lines}")
