# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The repository's own files, taken by glob in a clone and in an unpacked source tarball
# alike: all under <root> but git's folder and what .gitignore names from the root (the
# build folders among them).
#
#   puteri2_repository(<root>)  sets repository_folders, the folders at the top, and
#                               repository_documents, every *.md, relative to <root>
function(puteri2_repository root)
    file(STRINGS ${root}/.gitignore ignored REGEX "^/")
    list(APPEND ignored /.git)
    list(TRANSFORM ignored REPLACE "[.]" "[.]")
    list(TRANSFORM ignored REPLACE "^/(.*[^/])/?$" "^\\1(/|$)")
    string(JOIN "|" ignored ${ignored})
    file(GLOB entries RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
    list(FILTER entries EXCLUDE REGEX "${ignored}")
    set(folders "")
    file(GLOB documents RELATIVE ${root} ${root}/*.md)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${root}/${entry})
            list(APPEND folders ${entry})
            file(GLOB_RECURSE found RELATIVE ${root} ${root}/${entry}/*.md)
            list(FILTER found EXCLUDE REGEX "${ignored}")
            list(APPEND documents ${found})
        endif()
    endforeach()
    set(repository_folders "${folders}" PARENT_SCOPE)
    set(repository_documents "${documents}" PARENT_SCOPE)
endfunction()
