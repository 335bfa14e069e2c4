# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Run by cpack after it has built a .tar.gz or a .zip: lists the archive's members sorted
# by name (packaging/sort_archive.py), so that the archive does not depend on the order in
# which the builder's filesystem lists the staged files. A .deb needs nothing: cpack sorts
# its data archive itself. PUTERI2_PYTHON comes from CPackProjectConfig.cmake.

set(archives "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.(tar\\.gz|zip)$")
        list(APPEND archives "${package}")
    endif()
endforeach()
if(archives AND NOT PUTERI2_PYTHON)
    message(FATAL_ERROR "Making the .tar.gz or the .zip needs Python 3 (Debian: python3), which the configure "
        "did not find: install it and configure again")
elseif(archives)
    execute_process(COMMAND "${PUTERI2_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/sort_archive.py" ${archives}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
