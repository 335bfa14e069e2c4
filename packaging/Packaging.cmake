# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The release files of a Linux or Windows build with PUTERI2_PACKAGES, the same bytes from any
# build of one commit: the tarball or zip (archive.cmake), the Debian packages (debian.cmake:
# natively the source package and .deb, for arm64 the .deb alone) and SHA256SUMS.
puteri2_source_date_epoch(source_date_epoch)
set(puteri2_release_files "")
if(PUTERI2_SOURCE_TARBALL AND puteri2_makes_source_tarball)
    list(APPEND puteri2_release_files ${puteri2_source_tarball})
endif()

# The documents: on Windows as text with CR LF beside the program (the guides are man/'s); on
# Linux in the tarball alone (component tarball), as the .deb has its own.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(CHANGELOG.md CHANGELOG.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_BINARY_DIR}/CHANGELOG.txt ${PROJECT_BINARY_DIR}/NOTICE.txt
        DESTINATION ${puteri2_doc_dir})
else()
    install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${puteri2_doc_dir} COMPONENT tarball EXCLUDE_FROM_ALL)
endif()
if(NOT PUTERI2_PACKAGES)
    return()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # The files sit at the zip's root: Extract All makes the folder, named for the zip.
    find_program(ZIP zip)
    set(puteri2_package ${PROJECT_BINARY_DIR}/puteri2-${puteri2_version}-win64.zip)
    set(packer -DZIP=${ZIP})
    set(components Unspecified program)
    set(archive ${puteri2_package})
else()
    find_program(TAR tar)
    find_program(GZIP gzip REQUIRED)
    # The processor in the name keeps the tarballs of two architectures apart.
    set(puteri2_tarball_name puteri2-${puteri2_version}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    set(archive ${PROJECT_BINARY_DIR}/${puteri2_tarball_name}.tar.gz)
    set(packer -DTAR=${TAR} -DGZIP=${GZIP} -DTOP=${puteri2_tarball_name})
    set(components Unspecified tarball program)
    puteri2_notice(puteri2 ${PROJECT_BINARY_DIR}/NOTICE
        "puteri2 ${puteri2_version} for Linux on ${CMAKE_SYSTEM_PROCESSOR}: puteri2's licence, and what bin/puteri2 carries of others' code"
        LICENCE)
    install(FILES ${PROJECT_BINARY_DIR}/NOTICE DESTINATION ${puteri2_doc_dir} COMPONENT tarball EXCLUDE_FROM_ALL)
endif()
list(APPEND puteri2_release_files ${archive})
add_custom_target(archive ALL
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} "-DCOMPONENTS=${components}"
        -DSTAGE=${PROJECT_BINARY_DIR}/archive-stage -DEPOCH=${source_date_epoch} -DOUTPUT=${archive} ${packer}
        -P ${CMAKE_CURRENT_LIST_DIR}/archive.cmake
    BYPRODUCTS ${archive}
    COMMENT "Making ${archive}"
    VERBATIM)
add_dependencies(archive puteri2 puteri2-notice manual committed)

# The Debian packages, where dpkg-buildpackage and a source tarball are at hand.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # dpkg-parsechangelog and dpkg-architecture come with it.
    find_program(DPKG_BUILDPACKAGE dpkg-buildpackage)
    set(puteri2_debian_missing "")
    if(NOT DPKG_BUILDPACKAGE)
        set(puteri2_debian_missing "no dpkg-buildpackage (Debian: dpkg-dev and debhelper)")
    elseif(NOT puteri2_makes_source_tarball)
        set(puteri2_debian_missing "no source tarball to build it from: ${PROJECT_SOURCE_DIR} is no git clone")
    else()
        execute_process(COMMAND dpkg-architecture --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
            OUTPUT_VARIABLE puteri2_debian_architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT puteri2_debian_architecture)
            set(puteri2_debian_missing "no Debian architecture known for ${CMAKE_LIBRARY_ARCHITECTURE}")
        endif()
    endif()
    if(NOT puteri2_debian_missing)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
        execute_process(COMMAND dpkg-parsechangelog --file ${PROJECT_SOURCE_DIR}/debian/changelog --show-field Version
            OUTPUT_VARIABLE puteri2_debian_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        # dpkg-buildpackage works in debian/; debian.cmake copies the release files beside the others.
        set(work ${PROJECT_BINARY_DIR}/debian)
        set(name puteri2_${puteri2_debian_version})
        set(puteri2_package ${PROJECT_BINARY_DIR}/${name}_${puteri2_debian_architecture}.deb)
        set(puteri2_debian_changes ${work}/${name}_${puteri2_debian_architecture}.changes)
        set(made ${puteri2_package})
        string(REGEX REPLACE "^([0-9]+:)?(.*)-[^-]*$" "\\2" upstream_version "${puteri2_debian_version}")
        if(NOT CMAKE_CROSSCOMPILING)
            list(APPEND made ${PROJECT_BINARY_DIR}/${name}.dsc ${PROJECT_BINARY_DIR}/${name}.debian.tar.xz
                ${PROJECT_BINARY_DIR}/puteri2_${upstream_version}.orig.tar.gz)
        endif()
        add_custom_command(OUTPUT ${made} ${puteri2_debian_changes}
            COMMAND ${CMAKE_COMMAND} -DSOURCE_TARBALL=${puteri2_source_tarball} -DWORK=${work}
                -DUPSTREAM_VERSION=${upstream_version} -DGIT=${GIT_EXECUTABLE} -DCLONE=${PROJECT_SOURCE_DIR}
                "-DRELEASE_FILES=${made}" -DDPKG_BUILDPACKAGE=${DPKG_BUILDPACKAGE}
                "-DARCH=$<$<BOOL:${CMAKE_CROSSCOMPILING}>:${puteri2_debian_architecture}>"
                -P ${CMAKE_CURRENT_LIST_DIR}/debian.cmake
            DEPENDS ${puteri2_source_tarball} ${CMAKE_CURRENT_LIST_DIR}/debian.cmake
            COMMENT "Building the Debian packages with dpkg-buildpackage from ${puteri2_source_tarball}"
            VERBATIM)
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

add_custom_target(checksums ALL
    COMMAND ${CMAKE_COMMAND} -DSUMS=${PROJECT_BINARY_DIR}/SHA256SUMS "-DFILES=${puteri2_release_files}"
        -P ${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake
    DEPENDS ${puteri2_release_files}
    COMMENT "Writing SHA256SUMS"
    VERBATIM)
add_dependencies(checksums archive source-tarball)
