# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages from the release's source tarball, as Debian builds them: the
# tarball becomes the upstream tarball, <name>_<version>.orig.tar.gz, and dpkg-buildpackage
# makes the source package and the .deb from it unpacked, by debian/ in it. For another
# architecture (ARCH), it cross-builds the .deb alone, without its tests, which need the
# program to run where it is built. Everything lands in WORK, emptied first; the files
# named in RELEASE_FILES are then copied from there to where they name.
#
#   cmake -DSOURCE_TARBALL=<name>-<version>.tar.gz -DWORK=<folder> -DDPKG_BUILDPACKAGE=<path>
#         "-DRELEASE_FILES=<path>;..." [-DARCH=<Debian architecture>] -P debian.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(tarball "${SOURCE_TARBALL}" NAME)
if(NOT tarball MATCHES "^(.+)-([0-9][0-9.]*)\\.tar\\.gz$")
    message(FATAL_ERROR "${SOURCE_TARBALL} is not named <name>-<version>.tar.gz")
endif()
set(tree "${WORK}/${CMAKE_MATCH_1}-${CMAKE_MATCH_2}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${SOURCE_TARBALL}" "${WORK}/${CMAKE_MATCH_1}_${CMAKE_MATCH_2}.orig.tar.gz")
execute_process(COMMAND tar --extract --gzip --file "${SOURCE_TARBALL}" WORKING_DIRECTORY "${WORK}"
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS "${tree}/debian/control")
    message(FATAL_ERROR "${SOURCE_TARBALL} holds no ${tree}/debian: was it made from a commit that has it?")
endif()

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
