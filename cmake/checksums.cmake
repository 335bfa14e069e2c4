# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Run by cpack after each package it builds: writes SHA256SUMS beside the packages, one
# line for each package of this version in the folder (the source tarball too), in the
# form "sha256sum -c" reads.

file(GLOB packages RELATIVE "${CPACK_PACKAGE_DIRECTORY}"
    "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_*.deb"
    "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}*.tar.gz"
    "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}*.zip")
list(SORT packages)
set(sums "")
foreach(package IN LISTS packages)
    file(SHA256 "${CPACK_PACKAGE_DIRECTORY}/${package}" hash)
    string(APPEND sums "${hash}  ${package}\n")
endforeach()
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${sums}")
