# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages as Debian does: the source tarball as the .orig.tar.gz, unpacked,
# with the commit's debian/ laid over it, by dpkg-buildpackage in WORK; for ARCH, the .deb alone
# and without its tests. Then copies RELEASE_FILES' names from WORK to where they name.
#   cmake -DSOURCE_TARBALL=<file> -DUPSTREAM_VERSION=<version> -DGIT=<git> -DCLONE=<dir> -DWORK=<dir>
#         -DDPKG_BUILDPACKAGE=<path> "-DRELEASE_FILES=<path>;..." [-DARCH=<Debian arch>] -P debian.cmake
cmake_minimum_required(VERSION 3.25)
set(tree "${WORK}/puteri2-${UPSTREAM_VERSION}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${tree}")
file(COPY_FILE "${SOURCE_TARBALL}" "${WORK}/puteri2_${UPSTREAM_VERSION}.orig.tar.gz")
execute_process(COMMAND tar --extract --gzip --strip-components=1 --file "${SOURCE_TARBALL}"
    WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${GIT}" -C "${CLONE}" archive HEAD debian COMMAND tar --extract
    WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)

set(build "${DPKG_BUILDPACKAGE}" -us -uc)
if(ARCH)
    set(build ${CMAKE_COMMAND} -E env DEB_BUILD_OPTIONS=nocheck ${build} -B --host-arch=${ARCH}
        --build-profiles=cross,nocheck)
endif()
execute_process(COMMAND ${build} WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN LISTS RELEASE_FILES)
    get_filename_component(name "${file}" NAME)
    file(COPY_FILE "${WORK}/${name}" "${file}")
endforeach()
