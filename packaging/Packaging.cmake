# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The release files of a Linux or Windows build, each made by the tool its ecosystem makes
# it with, the same bytes from every build of one commit:
# - on Linux, the tarball puteri2-<version>-Linux-<processor>.tar.gz, with the program and
#   its NOTICE (packaging/archive.cmake, GNU tar); and the Debian packages, which
#   dpkg-buildpackage builds from the source tarball by debian/ (packaging/debian.cmake):
#   natively the source package and the .deb, for arm64 the .deb alone;
# - on Windows, the zip (packaging/archive.cmake, zip).
# SHA256SUMS lists them. They are made by the builds with PUTERI2_PACKAGES (the package
# presets); each target can be built on its own.

include(${CMAKE_CURRENT_LIST_DIR}/SourceTarball.cmake)
# The commit's date, which every file of an archive carries.
puteri2_source_date_epoch(source_date_epoch)
set(puteri2_release_files "")
if(PUTERI2_SOURCE_TARBALL AND puteri2_makes_source_tarball)
    list(APPEND puteri2_release_files ${puteri2_source_tarball})
endif()

# The documents. On Windows, plain text beside the program, every line ending in CR LF:
# a short guide in Romanian and in English (windows/), the changelog, the licence and the
# notice. In the Linux tarball, the README, the licence, the changelog and the notice in its
# doc folder (component tarball, which `cmake --install` leaves out: the Debian package has
# its own copyright file and changelogs).
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    foreach(document IN ITEMS windows/CITESTE.txt.in windows/README.txt.in LICENSE CHANGELOG.md)
        get_filename_component(name ${document} NAME_WE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${document})
        configure_file(${document} ${PROJECT_BINARY_DIR}/${name}.txt @ONLY NEWLINE_STYLE CRLF)
        install(FILES ${PROJECT_BINARY_DIR}/${name}.txt DESTINATION ${puteri2_doc_dir})
    endforeach()
    install(FILES ${PROJECT_BINARY_DIR}/NOTICE.txt DESTINATION ${puteri2_doc_dir})
else()
    install(FILES README.md DESTINATION ${puteri2_doc_dir})
    install(FILES LICENSE CHANGELOG.md DESTINATION ${puteri2_doc_dir} COMPONENT tarball EXCLUDE_FROM_ALL)
endif()
if(NOT PUTERI2_PACKAGES)
    return()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # The files sit at the zip's root: Extract All makes the folder, named for the zip.
    # Without zip (Debian: zip), the build says so when it comes to make the zip.
    find_program(ZIP zip)
    set(puteri2_package ${PROJECT_BINARY_DIR}/puteri2-${PROJECT_VERSION}-win64.zip)
    set(packer -DZIP=${ZIP})
    set(components Unspecified program)
    set(archive ${puteri2_package})
    set(archive_dependencies puteri2 puteri2-notice manual)
else()
    find_program(TAR tar)
    find_program(GZIP gzip REQUIRED)
    # The processor in the name keeps the tarballs of two architectures apart.
    set(puteri2_tarball_name puteri2-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    set(archive ${PROJECT_BINARY_DIR}/${puteri2_tarball_name}.tar.gz)
    set(packer -DTAR=${TAR} -DGZIP=${GZIP} -DTOP=${puteri2_tarball_name})
    set(components Unspecified tarball program)
    set(archive_dependencies puteri2 puteri2-notice manual)
    # The program links the system's C library dynamically; its notice gives puteri2's
    # licence and what the program carries of GCC's run-time library.
    puteri2_notice(puteri2 ${PROJECT_BINARY_DIR}/NOTICE
        "puteri2 ${PROJECT_VERSION} for Linux on ${CMAKE_SYSTEM_PROCESSOR}: puteri2's licence, and what bin/puteri2 carries of others' code"
        LICENCE)
    install(FILES ${PROJECT_BINARY_DIR}/NOTICE DESTINATION ${puteri2_doc_dir} COMPONENT tarball EXCLUDE_FROM_ALL)
endif()
list(APPEND puteri2_release_files ${archive})
get_filename_component(archive_name ${archive} NAME)
add_custom_target(archive ALL
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} "-DCOMPONENTS=${components}"
        -DSTAGE=${PROJECT_BINARY_DIR}/archive-stage -DEPOCH=${source_date_epoch} -DOUTPUT=${archive} ${packer}
        -P ${CMAKE_CURRENT_LIST_DIR}/archive.cmake
    BYPRODUCTS ${archive}
    COMMENT "Making ${archive_name}"
    VERBATIM)
add_dependencies(archive ${archive_dependencies})

# The Debian packages, where dpkg-buildpackage and a source tarball are at hand: their
# version is debian/changelog's newest, their architecture the target's by Debian's name.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(DPKG_BUILDPACKAGE dpkg-buildpackage)
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
    find_program(DPKG_ARCHITECTURE dpkg-architecture)
    set(puteri2_debian_missing "")
    if(NOT DPKG_BUILDPACKAGE OR NOT DPKG_PARSECHANGELOG OR NOT DPKG_ARCHITECTURE)
        set(puteri2_debian_missing "no dpkg-buildpackage (Debian: dpkg-dev and debhelper)")
    elseif(NOT puteri2_makes_source_tarball)
        set(puteri2_debian_missing "no source tarball to build it from: ${PROJECT_SOURCE_DIR} is no git clone")
    else()
        execute_process(COMMAND ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
            OUTPUT_VARIABLE puteri2_debian_architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT puteri2_debian_architecture)
            set(puteri2_debian_missing "no Debian architecture known for ${CMAKE_LIBRARY_ARCHITECTURE}")
        endif()
    endif()
    if(NOT puteri2_debian_missing)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
        execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${PROJECT_SOURCE_DIR}/debian/changelog --show-field Version
            OUTPUT_VARIABLE puteri2_debian_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        # dpkg-buildpackage works in debian/; the release files are copied beside the others.
        set(work ${PROJECT_BINARY_DIR}/debian)
        set(name puteri2_${puteri2_debian_version})
        set(puteri2_package ${PROJECT_BINARY_DIR}/${name}_${puteri2_debian_architecture}.deb)
        set(puteri2_debian_changes ${work}/${name}_${puteri2_debian_architecture}.changes)
        set(made ${puteri2_package})
        set(arch_option "")
        if(CMAKE_CROSSCOMPILING)
            set(arch_option -DARCH=${puteri2_debian_architecture})
        else()
            # The source package: its description, the Debian changes and the upstream tarball.
            string(REGEX REPLACE "-[^-]*$" "" upstream_version "${puteri2_debian_version}")
            list(APPEND made ${PROJECT_BINARY_DIR}/${name}.dsc ${PROJECT_BINARY_DIR}/${name}.debian.tar.xz
                ${PROJECT_BINARY_DIR}/puteri2_${upstream_version}.orig.tar.gz)
        endif()
        add_custom_command(OUTPUT ${made} ${puteri2_debian_changes}
            COMMAND ${CMAKE_COMMAND} -DSOURCE_TARBALL=${puteri2_source_tarball} -DWORK=${work}
                "-DRELEASE_FILES=${made}" -DDPKG_BUILDPACKAGE=${DPKG_BUILDPACKAGE} ${arch_option}
                -P ${CMAKE_CURRENT_LIST_DIR}/debian.cmake
            DEPENDS ${puteri2_source_tarball} ${CMAKE_CURRENT_LIST_DIR}/debian.cmake
            COMMENT "Building the Debian packages with dpkg-buildpackage from ${puteri2_source_tarball}"
            VERBATIM)
        # The source tarball is made for it, whether or not it is a release file of this build.
        add_custom_target(debian-packages ALL DEPENDS ${made})
        add_dependencies(debian-packages source-tarball)
        list(APPEND puteri2_release_files ${made})
    else()
        add_custom_target(debian-packages
            COMMAND ${CMAKE_COMMAND} -E echo "No Debian packages: ${puteri2_debian_missing}" COMMAND false
            VERBATIM)
        message(STATUS "puteri2: no Debian packages: ${puteri2_debian_missing}")
    endif()
endif()

# SHA256SUMS, beside the release files, in the form "sha256sum -c" reads.
add_custom_target(checksums ALL
    COMMAND ${CMAKE_COMMAND} -DSUMS=${PROJECT_BINARY_DIR}/SHA256SUMS "-DFILES=${puteri2_release_files}"
        -P ${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake
    DEPENDS ${puteri2_release_files}
    COMMENT "Writing SHA256SUMS"
    VERBATIM)
add_dependencies(checksums archive)
if(TARGET source-tarball)
    add_dependencies(checksums source-tarball)
endif()
