# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# SHA256SUMS as "sha256sum --check" reads it: a line for each file by name, sorted.
#   cmake -DSUMS=<SHA256SUMS> "-DFILES=<file>;<file>..." -P sha256sums.cmake
cmake_minimum_required(VERSION 3.25)
set(lines "")
list(SORT FILES COMPARE FILE_BASENAME)
foreach(file IN LISTS FILES)
    file(SHA256 "${file}" hash)
    get_filename_component(name "${file}" NAME)
    string(APPEND lines "${hash}  ${name}\n")
endforeach()
file(WRITE "${SUMS}" "${lines}")
