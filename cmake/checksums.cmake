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
set(names "")
foreach(package IN LISTS in_folder CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    list(APPEND names "${name}")
    set("path_${name}" "${package}")  # the last one named wins: the package just built
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
    file(SHA256 "${path_${name}}" hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")
