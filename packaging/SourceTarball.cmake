# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The target source-tarball: puteri2-<version>.tar.gz in the build folder, the files git
# tracks at the commit checked out but debian/, which is a Debian maintainer's to add
# (packaging/debian.cmake adds the project's own), under puteri2-<version>/. git archive
# makes it the same bytes every time: the commit's time on every file, 0644 and 0755 as
# git records the files, no owner names. It is part of every build with
# PUTERI2_SOURCE_TARBALL. A tree that is no git clone (an unpacked tarball, say) has
# nothing to make it from, and the target says so.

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
    # Written anew only when the commit's differs, so that what is built from it (the
    # Debian packages) is not built again for the same commit.
    add_custom_target(source-tarball ${all}
        COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c tar.umask=0022 archive --format=tar.gz
            --prefix=puteri2-${puteri2_version}/ --output=${puteri2_source_tarball}.new HEAD ":(exclude)debian"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${puteri2_source_tarball}.new ${puteri2_source_tarball}
        COMMAND ${CMAKE_COMMAND} -E rm ${puteri2_source_tarball}.new
        BYPRODUCTS ${puteri2_source_tarball}
        COMMENT "Making the source tarball puteri2-${puteri2_version}.tar.gz from the commit checked out"
        VERBATIM)
else()
    add_custom_target(source-tarball ${all}
        COMMAND ${CMAKE_COMMAND} -E echo "No source tarball: ${PROJECT_SOURCE_DIR} is no git clone."
        VERBATIM)
endif()
