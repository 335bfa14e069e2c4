# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Fails unless every archive lists its members sorted by name, as two builders whose
# filesystems list folders in different orders must both get them: a .deb's data
# archive, a .tar.gz, a .tar.xz or a .zip.
#
#   cmake "-DARCHIVES=<archive>;<archive>..." -P check_member_order.cmake
cmake_minimum_required(VERSION 3.25)

foreach(archive IN LISTS ARCHIVES)
    if(archive MATCHES "\\.deb$")
        find_program(DPKG_DEB dpkg-deb REQUIRED)
        find_program(TAR tar REQUIRED)
        execute_process(COMMAND "${DPKG_DEB}" --fsys-tarfile "${archive}" COMMAND "${TAR}" -t
            OUTPUT_VARIABLE listing RESULTS_VARIABLE status)
        set(what "the data archive of ${archive}")
    else()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
        set(what "${archive}")
    endif()
    if(NOT status MATCHES "^0(;0)*$")
        message(FATAL_ERROR "listing ${what} failed: ${status}")
    endif()
    # A folder sorts by its name, without the slash an archive may give it.
    string(REGEX REPLACE "/\n" "\n" listing "${listing}")
    string(REGEX REPLACE "\n$" "" listing "${listing}")
    string(REPLACE "\n" ";" members "${listing}")
    set(previous "")
    foreach(member IN LISTS members)
        if(previous STRGREATER member)
            message(FATAL_ERROR "${what} lists ${member} after ${previous}: its members are not sorted by name\n"
                "${listing}")
        endif()
        set(previous "${member}")
    endforeach()
    list(LENGTH members count)
    message("${what}: ${count} members, sorted by name")
endforeach()
