# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The target source-tarball: git archive of the commit checked out, but debian/ (a Debian
# maintainer's to add), as puteri2-<version>.tar.gz, the same bytes every time; a tree that is
# no git clone has nothing to make it from, and the target says so. The target committed, on
# which every release file depends, stops the build in a clone with uncommitted changes.
set(puteri2_source_tarball ${PROJECT_BINARY_DIR}/puteri2-${puteri2_version}.tar.gz)
set(puteri2_makes_source_tarball OFF)
find_package(Git QUIET)
if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(puteri2_makes_source_tarball ON)
endif()
set(all "")
if(PUTERI2_SOURCE_TARBALL)
    set(all ALL)
endif()
if(puteri2_makes_source_tarball)
    add_custom_target(committed
        COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DTREE=${PROJECT_SOURCE_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/committed.cmake
        COMMENT "Checking that ${PROJECT_SOURCE_DIR} has no uncommitted changes"
        VERBATIM)
    # Written anew only for another commit, so that the Debian packages are not built again.
    add_custom_target(source-tarball ${all}
        COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c tar.umask=0022 archive --format=tar.gz
            --prefix=puteri2-${puteri2_version}/ --output=${puteri2_source_tarball}.new HEAD ":(exclude)debian"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${puteri2_source_tarball}.new ${puteri2_source_tarball}
        COMMAND ${CMAKE_COMMAND} -E rm ${puteri2_source_tarball}.new
        BYPRODUCTS ${puteri2_source_tarball}
        COMMENT "Making the source tarball puteri2-${puteri2_version}.tar.gz from the commit checked out"
        VERBATIM)
    add_dependencies(source-tarball committed)
else()
    add_custom_target(committed)
    add_custom_target(source-tarball ${all}
        COMMAND ${CMAKE_COMMAND} -E echo "No source tarball: ${PROJECT_SOURCE_DIR} is no git clone."
        VERBATIM)
endif()
