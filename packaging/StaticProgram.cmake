# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The Linux tarball's program, for the systems the .deb does not serve: linked statically
# and position-independent (static-pie), hardened as the .deb's, so that it needs no
# interpreter and no shared library and runs whatever C library, or none, the system has.
# The .deb keeps the dynamic program Debian's policy asks for. The C library linked in is
# Debian's GNU C Library, under the LGPL: NOTICE, beside the program's other documents in
# the tarball, names its version and says how the licence's terms are met.
#
# Sets puteri2_static_program (the target, built into static/) or, where this build cannot
# make one, puteri2_static_missing (the reason).

# Which Debian package gave the static C library, and the version of Debian's glibc it
# comes from: the source's, or for a cross package (2.36-8cross1, built from another
# source package) the one its own version carries.
function(puteri2_static_c_library)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.a
        OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE)
    find_program(DPKG_QUERY dpkg-query)
    if(NOT EXISTS /usr/share/common-licenses/LGPL-2.1)
        set(puteri2_static_missing "no text of the LGPL at /usr/share/common-licenses/LGPL-2.1" PARENT_SCOPE)
        return()
    elseif(NOT IS_ABSOLUTE "${archive}" OR NOT EXISTS "${archive}" OR NOT DPKG_QUERY)
        set(puteri2_static_missing "no static C library known to dpkg for ${CMAKE_CXX_COMPILER}" PARENT_SCOPE)
        return()
    endif()
    file(REAL_PATH "${archive}" archive)
    execute_process(COMMAND ${DPKG_QUERY} --search "${archive}"
        OUTPUT_VARIABLE owner RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":[^:]*$" "" owner "${owner}")
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${source:Package} \${source:Version} \${Version}" "${owner}"
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status STREQUAL "0" OR NOT source MATCHES "^([^ ]+) ([^ ]+) ([^ ]+)$")
        set(puteri2_static_missing "dpkg knows no package that holds ${archive}" PARENT_SCOPE)
        return()
    elseif(CMAKE_MATCH_1 STREQUAL "glibc")
        set(version "${CMAKE_MATCH_2}")
    elseif(CMAKE_MATCH_3 MATCHES "^(.*)cross[0-9]+$")
        set(version "${CMAKE_MATCH_1}")
    else()
        set(puteri2_static_missing "${owner} is built from neither glibc nor a cross package of it" PARENT_SCOPE)
        return()
    endif()
    set(puteri2_c_library_package "${owner}" PARENT_SCOPE)
    set(puteri2_c_library_version "${version}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
elseif(PUTERI2_SANITIZE)
    set(puteri2_static_missing "the sanitizers' run-time libraries cannot be linked statically")
    return()
endif()
puteri2_static_c_library()
if(puteri2_static_missing)
    message(STATUS "puteri2: the tarball holds the dynamic program: ${puteri2_static_missing}")
    return()
endif()

# Built in a folder of its own, where CMake links a PIE with -static-pie (packaging/static).
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/static ${PROJECT_BINARY_DIR}/static)
set(puteri2_static_program puteri2-static)

# Only the tarball takes it, and NOTICE with it: `cmake --install` leaves it out.
puteri2_install_program(puteri2-static static EXCLUDE_FROM_ALL)
# The package workflow that builds this program again, named in NOTICE.
if(CMAKE_CROSSCOMPILING)
    set(puteri2_package_preset package-arm64)
else()
    set(puteri2_package_preset package)
endif()
# NOTICE: how the LGPL's terms are met, then the notices of every package the link took.
# It names the system that built the C library, as the build machine says.
cmake_host_system_information(RESULT puteri2_build_system QUERY DISTRIB_PRETTY_NAME)
configure_file(${CMAKE_CURRENT_LIST_DIR}/NOTICE.in ${PROJECT_BINARY_DIR}/static/NOTICE.head @ONLY)
puteri2_notice(puteri2-static ${PROJECT_BINARY_DIR}/static/NOTICE
    "puteri2 ${PROJECT_VERSION} for Linux on ${CMAKE_SYSTEM_PROCESSOR}: what bin/puteri2 carries of others' code"
    HEADER ${PROJECT_BINARY_DIR}/static/NOTICE.head)
install(FILES ${PROJECT_BINARY_DIR}/static/NOTICE
    DESTINATION ${puteri2_doc_dir} COMPONENT static EXCLUDE_FROM_ALL)
