# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages from the release's source tarball, as Debian builds them: the
# tarball becomes the upstream tarball, puteri2_<upstream version>.orig.tar.gz, and
# dpkg-buildpackage makes the source package and the .deb from it unpacked, with the
# commit's debian/ laid over it as a Debian maintainer lays theirs. For another
# architecture (ARCH), it cross-builds the .deb alone, without its tests, which need the
# program to run where it is built. Everything lands in WORK, emptied first; the files
# named in RELEASE_FILES are then copied from there to where they name.
#
#   cmake -DSOURCE_TARBALL=<file> -DUPSTREAM_VERSION=<Debian's upstream version> -DGIT=<git>
#         -DCLONE=<folder> -DWORK=<folder> -DDPKG_BUILDPACKAGE=<path> "-DRELEASE_FILES=<path>;..."
#         [-DARCH=<Debian architecture>] -P debian.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK}/puteri2-${UPSTREAM_VERSION}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${tree}")
file(COPY_FILE "${SOURCE_TARBALL}" "${WORK}/puteri2_${UPSTREAM_VERSION}.orig.tar.gz")
execute_process(COMMAND tar --extract --gzip --strip-components=1 --file "${SOURCE_TARBALL}"
    WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${GIT}" -C "${CLONE}" archive HEAD debian COMMAND tar --extract
    WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)

if(ARCH)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_OPTIONS=nocheck
            "${DPKG_BUILDPACKAGE}" -us -uc -B --host-arch=${ARCH} --build-profiles=cross,nocheck
        WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
else()
    execute_process(COMMAND "${DPKG_BUILDPACKAGE}" -us -uc
        WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
endif()

foreach(file IN LISTS RELEASE_FILES)
    get_filename_component(name "${file}" NAME)
    file(COPY_FILE "${WORK}/${name}" "${file}")
endforeach()
