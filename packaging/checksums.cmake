# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Run by cpack after each package it builds: writes SHA256SUMS beside the packages, one
# line for each package of this version (the source tarball too), in the form
# "sha256sum -c" reads. cpack runs this before it copies the package just built into the
# folder, so that one is read where cpack made it (CPACK_PACKAGE_FILES); the others are
# read in the folder.

set(folder "${CPACK_PACKAGE_DIRECTORY}")
file(GLOB in_folder
    "${folder}/${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_*.deb"
    "${folder}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}*.tar.gz"
    "${folder}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}*.zip")
include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
# The package just built comes last, so it wins over an older copy of it in the folder.
puteri2_write_sha256sums("${folder}/SHA256SUMS" ${in_folder} ${CPACK_PACKAGE_FILES})
