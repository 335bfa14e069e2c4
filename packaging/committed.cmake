# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Fails when the clone has uncommitted changes, untracked files among them: the source tarball and
# the Debian packages are made from the commit, so the other release files must be made from it too.
#   cmake -DGIT=<git> -DTREE=<clone> -P committed.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${GIT}" -C "${TREE}" status --porcelain OUTPUT_VARIABLE changes
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(changes)
    get_filename_component(tree "${TREE}" ABSOLUTE)
    string(REPLACE "\n" "\n  " changes "  ${changes}")
    message(FATAL_ERROR "The tree ${tree} has uncommitted changes, and release files come from a commit "
        "alone: commit them or stash them, then build again.\n${changes}")
endif()
