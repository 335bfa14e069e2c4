# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The two documents Debian's policy asks of every package, made from the project's own:
# the copyright file, in Debian's machine-readable format, from LICENSE; and the
# changelog, gzipped, from the release's entry in CHANGELOG.md, signed by the maintainer
# and dated with the commit. This package is native (its version has no Debian revision),
# so its changelog is changelog.gz, not changelog.Debian.gz.
#
#   puteri2_debian_documents(<doc dir> <maintainer> <seconds since 1970, or empty>)

function(puteri2_debian_documents doc_dir maintainer epoch)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/LICENSE)
    find_program(GZIP gzip REQUIRED)
    set(made ${PROJECT_BINARY_DIR}/debian)

    # LICENSE is the MIT licence, which Debian names Expat: its first lines name it and
    # its holders, the rest is the text, indented one blank with "." for empty lines.
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
        message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
    endif()
    set(holders "${CMAKE_MATCH_1}")
    string(REPLACE "\n" "\n " text " ${CMAKE_MATCH_2}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    file(WRITE ${made}/copyright
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: ${PROJECT_NAME}\n"
        "Upstream-Contact: ${maintainer}\n"
        "\n"
        "Files: *\n"
        "Copyright: ${holders}\n"
        "License: Expat\n"
        "${text}\n")

    # The release's entry (puteri2_release_changes, from CHANGELOG.md): its bullets become
    # the changelog's, with their indentation.
    string(REGEX REPLACE "(^|\n)  " "\\1    " items "${puteri2_release_changes}")
    string(REGEX REPLACE "(^|\n)- " "\\1  * " items "${items}")

    # The date as Debian writes it (RFC 5322), in UTC; CMake takes it from SOURCE_DATE_EPOCH.
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    file(WRITE ${made}/changelog
        "${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium\n"
        "\n"
        "${items}\n"
        "\n"
        " -- ${maintainer}  ${date}\n")

    add_custom_command(OUTPUT ${made}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP} -DINPUT=${made}/changelog -DOUTPUT=${made}/changelog.gz
            -P ${PROJECT_SOURCE_DIR}/packaging/gzip.cmake
        DEPENDS ${made}/changelog ${PROJECT_SOURCE_DIR}/packaging/gzip.cmake
        COMMENT "Compressing the Debian changelog"
        VERBATIM)
    add_custom_target(debian-changelog ALL DEPENDS ${made}/changelog.gz)
    install(FILES ${made}/copyright ${made}/changelog.gz DESTINATION ${doc_dir})
endfunction()
