# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The Linux tarball's program, for the systems the .deb does not serve: linked statically
# and position-independent (static-pie), hardened as the .deb's, so that it needs no
# interpreter and no shared library and runs whatever C library, or none, the system has.
# The .deb keeps the dynamic program Debian's policy asks for. The C library linked in is
# Debian's GNU C Library, under the LGPL: NOTICE, beside the program's other documents in
# the tarball, names its version and its source package, which the release carries
# (.ci/release), and says how the licence's terms are met.
#
# Sets puteri2_static_program (the target, built into static/) or, where this build cannot
# make one, puteri2_static_missing (the reason).

# The Debian package whose static C library the program links, and the version of
# Debian's glibc it is built from. A cross build links the target architecture's own
# libc6-dev (Debian's multiarch, libc6-dev:arm64), not the cross toolchain's copy, so
# that both tarballs carry the same glibc, whose one source package the release holds;
# puteri2_c_library_dir is where that package keeps the library and its start files.
function(puteri2_static_c_library)
    find_program(DPKG_QUERY dpkg-query)
    if(NOT EXISTS /usr/share/common-licenses/LGPL-2.1)
        set(puteri2_static_missing "no text of the LGPL at /usr/share/common-licenses/LGPL-2.1" PARENT_SCOPE)
        return()
    elseif(NOT DPKG_QUERY)
        set(puteri2_static_missing "no dpkg-query to name the static C library" PARENT_SCOPE)
        return()
    endif()
    if(CMAKE_CROSSCOMPILING)
        find_program(DPKG_ARCHITECTURE dpkg-architecture)
        execute_process(COMMAND ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE}
                --query DEB_HOST_ARCH
            OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set(package libc6-dev:${architecture})
        execute_process(COMMAND ${DPKG_QUERY} --listfiles ${package}
            OUTPUT_VARIABLE files RESULT_VARIABLE status ERROR_QUIET)
        if(NOT status EQUAL 0 OR NOT files MATCHES "\n(/[^\n]*)/libc\\.a\n")
            set(puteri2_static_missing "no ${package} (Debian's multiarch C library) to link statically" PARENT_SCOPE)
            return()
        endif()
        set(puteri2_c_library_dir "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.a
            OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${archive}" OR NOT EXISTS "${archive}")
            set(puteri2_static_missing "no static C library for ${CMAKE_CXX_COMPILER}" PARENT_SCOPE)
            return()
        endif()
        file(REAL_PATH "${archive}" archive)
        execute_process(COMMAND ${DPKG_QUERY} --search "${archive}"
            OUTPUT_VARIABLE owner RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+(:[^:, ]+)?): ")
            set(puteri2_static_missing "dpkg knows no package that holds ${archive}" PARENT_SCOPE)
            return()
        endif()
        set(package "${CMAKE_MATCH_1}")
        set(puteri2_c_library_dir "" PARENT_SCOPE)
    endif()
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${source:Package} \${source:Version}" "${package}"
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT source MATCHES "^glibc ([^ ]+)$")
        set(puteri2_static_missing "${package} is not built from glibc" PARENT_SCOPE)
        return()
    endif()
    set(puteri2_c_library_package "${package}" PARENT_SCOPE)
    set(puteri2_c_library_version "${CMAKE_MATCH_1}" PARENT_SCOPE)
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

# Built in a folder of its own, where CMake links a PIE with -static-pie (packaging/static);
# with the rest only where the release files are (the Debian package, for one, does not
# ship it), and otherwise when the tarball is made.
set(exclude_from_all "")
if(NOT PUTERI2_PACKAGES)
    set(exclude_from_all EXCLUDE_FROM_ALL)
endif()
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/static ${PROJECT_BINARY_DIR}/static ${exclude_from_all})
set(puteri2_static_program puteri2-static)
if(puteri2_c_library_dir)
    # The start files and libraries of the multiarch C library, before the cross toolchain's.
    target_link_options(puteri2-static PRIVATE -B${puteri2_c_library_dir}/)
endif()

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
# A Debian file name leaves out the version's epoch.
string(REGEX REPLACE "^[0-9]+:" "" puteri2_c_library_file_version "${puteri2_c_library_version}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/NOTICE.in ${PROJECT_BINARY_DIR}/static/NOTICE.head @ONLY)
puteri2_notice(puteri2-static ${PROJECT_BINARY_DIR}/static/NOTICE
    "puteri2 ${puteri2_version} for Linux on ${CMAKE_SYSTEM_PROCESSOR}: what bin/puteri2 carries of others' code"
    HEADER ${PROJECT_BINARY_DIR}/static/NOTICE.head ${exclude_from_all})
install(FILES ${PROJECT_BINARY_DIR}/static/NOTICE
    DESTINATION ${puteri2_doc_dir} COMPONENT static EXCLUDE_FROM_ALL)
