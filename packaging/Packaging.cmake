# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The packages `cpack` builds from the install rules: a .deb and a .tar.gz on Linux, a
# .zip on Windows. Every date in them is the commit's (SOURCE_DATE_EPOCH), so two builds
# of one commit give the same bytes.

set(CPACK_PACKAGE_NAME puteri2)
set(CPACK_PACKAGE_VENDOR "puteri2")
set(CPACK_PACKAGE_CONTACT "puteri2 maintainers <puteri2@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 characters, as Debian's control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "puteri2 asks, in Romanian, for two whole numbers a and b and lists every
power of two between them, in ascending order. It tests every integer of the
interval up to 1073741824, the largest power of two a 32-bit integer holds,
comparing each with every doubling of a trial power from 2. Input it cannot
read is refused with a message and exit status 1.")
set(CPACK_STRIP_FILES ON)
# The same modes in every package whatever the builder's umask (folders 0755, the .deb's
# own members 0644), the same order of members whatever the builder's filesystem (sorted
# by name); SHA256SUMS beside the packages.
# Sorting the archives takes Python 3, which only cpack needs: without it, the program and
# its tests build all the same, and cpack fails saying why.
find_package(Python3 COMPONENTS Interpreter)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/folder_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS
    ${CMAKE_CURRENT_LIST_DIR}/deb_member_modes.cmake
    ${CMAKE_CURRENT_LIST_DIR}/sorted_members.cmake
    ${CMAKE_CURRENT_LIST_DIR}/checksums.cmake)

# The commit's date, read here and handed to cpack, which runs later and elsewhere.
puteri2_source_date_epoch(source_date_epoch)

# The documents: the README everywhere; the licence and the changelog as each system
# keeps them: on Windows as they are, beside the program, elsewhere as Debian's policy
# asks.
install(FILES README.md DESTINATION ${puteri2_doc_dir})
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # Every .txt of the zip has Windows line ends, as the manual's and the notice's have.
    file(READ LICENSE licence)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/LICENSE.txt CONTENT "${licence}" @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION ${puteri2_doc_dir})
    install(FILES ${PROJECT_BINARY_DIR}/NOTICE.txt DESTINATION ${puteri2_doc_dir})
    install(FILES CHANGELOG.md DESTINATION ${puteri2_doc_dir})
else()
    include(${CMAKE_CURRENT_LIST_DIR}/DebianDocuments.cmake)
    puteri2_debian_documents(${puteri2_doc_dir} "${CPACK_PACKAGE_CONTACT}" "${source_date_epoch}")
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
    # The files sit at the zip's root: Explorer's Extract All makes the folder, named for
    # the zip, and a folder of the same name inside it would only be in the way.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    set(puteri2_static_tarball OFF)
    set(CPACK_GENERATOR DEB TGZ)
    # The processor in the name keeps the tarballs of two architectures apart.
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    # The .deb holds the dynamic program (the component "program"), the tarball the static
    # one ("static", with NOTICE): each is one package of its components, chosen for each
    # generator in CPackProjectConfig.cmake.
    include(${CMAKE_CURRENT_LIST_DIR}/StaticProgram.cmake)
    if(puteri2_static_program)
        set(puteri2_static_tarball ON)
        set(CPACK_DEB_COMPONENT_INSTALL ON)
        set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
        set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    endif()
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The architecture by Debian's name: the target's for a cross build, else dpkg's own.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
elseif(NOT CMAKE_CROSSCOMPILING)
    find_program(DPKG dpkg)
    if(DPKG)
        execute_process(COMMAND ${DPKG} --print-architecture
            OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()

# Where each package lands, for the tests that unpack it.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(puteri2_package ${PROJECT_BINARY_DIR}/puteri2-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}.zip)
else()
    set(puteri2_package ${PROJECT_BINARY_DIR}/puteri2_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
endif()

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)

include(CPack)
include(${CMAKE_CURRENT_LIST_DIR}/SourceTarball.cmake)
