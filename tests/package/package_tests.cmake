# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Tests of the release files the build made (packaging/Packaging.cmake): each package is
# unpacked into a folder, never installed, and the program in it must pass the table of
# dialogue cases and carry its hardening, and its documents must be there; SHA256SUMS must
# hold the right sums (the archives' order of members is reprotest's to check, with
# disorderfs: .ci/reprotest). The .deb
# must carry the fields apt relies on, and both manual pages in it must render without a
# warning; lintian must find not a single tag in the .deb, the source package and the
# .changes. The Linux tarball's static program must pass the table too, natively or under
# qemu without the cross C library, need no interpreter and no shared library, and answer
# in a root that holds nothing else. Every notice a release file carries must give the
# notices of every package its program's link took. All of them carry the label "package".

# puteri2_notice_test(<test> <notice or page> TARGET <target> [PAGE] [FIXTURES <fixture>]):
# the notice of a release file against the list of what the link that made <target> took
# (cmake/Notice.cmake); PAGE reads it from the page's element #notice.
function(puteri2_notice_test name notice)
    cmake_parse_arguments(PARSE_ARGV 2 test "PAGE" "TARGET;FIXTURES" "")
    get_target_property(trace ${test_TARGET} PUTERI2_LINK_TRACE)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DTRACE=${trace} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DNOTICE=${notice} -DPAGE=${test_PAGE}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_notice.cmake)
    set_tests_properties(${name} PROPERTIES LABELS package TIMEOUT 60 FIXTURES_REQUIRED "${test_FIXTURES}")
endfunction()

# The WebAssembly release is no package to unpack: its module and page are the very files
# the web workflow tests, so only what that workflow does not test is tested here:
# SHA256SUMS must name them and the module's notice with their right sums, and the notice
# and the page must give the notices of what the module's link took.
if(DEFINED puteri2_page)
    add_test(NAME package.checksums
        COMMAND ${CMAKE_COMMAND} "-DPACKAGES=${puteri2_page};${puteri2_module};${puteri2_module_notice}"
            -DSUMS=${PROJECT_BINARY_DIR}/SHA256SUMS -P ${CMAKE_CURRENT_LIST_DIR}/check_checksums.cmake)
    set_tests_properties(package.checksums PROPERTIES LABELS package TIMEOUT 60)
    puteri2_notice_test(package.notice.module ${puteri2_module_notice} TARGET puteri2)
    puteri2_notice_test(package.notice.page ${puteri2_page} TARGET puteri2 PAGE)
    return()
endif()

set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/unpacked)
set(debug_package "")
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # Every file at the zip's root, puteri2.exe among them.
    set(folder ${unpacked})
    set(packaged_program ${folder}/puteri2.exe)
    # Everything the zip holds: a Windows user opens each with a double-click.
    set(packaged_documents ${folder}/CITESTE.txt ${folder}/README.txt ${folder}/CHANGELOG.txt ${folder}/LICENSE.txt
        ${folder}/NOTICE.txt ${folder}/puteri2.txt ${folder}/puteri2.ro.txt)
    set(only_documents -DFOLDER=${folder} -DOTHERS=puteri2.exe)
    puteri2_notice_test(package.notice ${folder}/NOTICE.txt TARGET puteri2 FIXTURES unpacked)
    set(header_reader -DOBJDUMP=${CMAKE_OBJDUMP})
else()
    set(header_reader -DREADELF=${CMAKE_READELF})
    set(tarball ${PROJECT_BINARY_DIR}/${puteri2_tarball_name}.tar.gz)
    if(puteri2_debian_missing)
        puteri2_skipped_test(package.debian "no Debian packages: ${puteri2_debian_missing}" LABELS package)
    else()
        # The .deb as debhelper makes it: Debian's changelog beside the project's, and no
        # other document but the manual pages.
        set(packaged_program ${unpacked}/usr/bin/puteri2)
        set(doc ${unpacked}/usr/share/doc/puteri2)
        set(packaged_documents ${doc}/copyright ${doc}/changelog.Debian.gz ${doc}/changelog.gz)
        set(only_documents -DFOLDER=${doc})
        # Its debugging information, which records what the compiler was asked.
        set(debug_package
            -DDEBUG_PACKAGE=${PROJECT_BINARY_DIR}/debian/puteri2-dbgsym_${puteri2_debian_version}_${puteri2_debian_architecture}.deb)
    endif()
endif()
set(packages ${puteri2_release_files})

add_test(NAME package.checksums
    COMMAND ${CMAKE_COMMAND} "-DPACKAGES=${packages}" -DSUMS=${PROJECT_BINARY_DIR}/SHA256SUMS
        -P ${CMAKE_CURRENT_LIST_DIR}/check_checksums.cmake)
set_tests_properties(package.checksums PROPERTIES LABELS package TIMEOUT 60)


# The .deb or the zip, unpacked.
if(DEFINED packaged_program)
    add_test(NAME package.unpack
        COMMAND ${CMAKE_COMMAND} -DPACKAGE=${puteri2_package} -DDESTINATION=${unpacked}
            -P ${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
    set_tests_properties(package.unpack PROPERTIES FIXTURES_SETUP unpacked LABELS package TIMEOUT 60)

    add_test(NAME package.hardening
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${packaged_program} ${header_reader} ${debug_package}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_hardening.cmake)
    set_tests_properties(package.hardening PROPERTIES FIXTURES_REQUIRED unpacked LABELS package TIMEOUT 60)

    add_test(NAME package.documents
        COMMAND ${CMAKE_COMMAND} "-DFILES=${packaged_documents}" ${only_documents}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_files.cmake)
    set_tests_properties(package.documents PROPERTIES FIXTURES_REQUIRED unpacked LABELS package TIMEOUT 60)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # Every text file in the zip, as Notepad and the rest of Windows expect them.
    add_test(NAME package.line_ends
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${CMAKE_CURRENT_LIST_DIR}/check_line_ends.cmake)
    set_tests_properties(package.line_ends PROPERTIES FIXTURES_REQUIRED unpacked LABELS package TIMEOUT 60)
    add_test(NAME package.manual_quotes
        COMMAND ${CMAKE_COMMAND} "-DFILES=${folder}/puteri2.txt;${folder}/puteri2.ro.txt"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_quotes.cmake)
    set_tests_properties(package.manual_quotes PROPERTIES FIXTURES_REQUIRED unpacked LABELS package TIMEOUT 60)
elseif(DEFINED packaged_program)
    add_test(NAME package.fields
        COMMAND ${CMAKE_COMMAND} -DPACKAGE=${puteri2_package} -DVERSION=${puteri2_debian_version}
            -DARCHITECTURE=${puteri2_debian_architecture}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_deb_fields.cmake)
    set_tests_properties(package.fields PROPERTIES LABELS package TIMEOUT 60)

    # Debian's own checks of the .changes, the source package it names (none for a
    # cross-built .deb) and the .deb, every tag shown: any error, warning, info or pedantic
    # tag fails, unless the package overrides it with its reason, or .ci/lintian-suppressed
    # gives it to this machine's Debian release.
    find_program(LINTIAN lintian REQUIRED)
    file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
    string(REPLACE "VERSION_CODENAME=" "" release "${release}")
    file(STRINGS ${PROJECT_SOURCE_DIR}/.ci/lintian-suppressed suppressed REGEX "^${release} ")
    list(TRANSFORM suppressed REPLACE "^[^ ]+ +([^ ]+) .*$" "\\1")
    list(JOIN suppressed "," suppressed)
    add_test(NAME package.lintian
        COMMAND ${LINTIAN} --fail-on error,warning,info,pedantic --display-info --pedantic
            --tag-display-limit 0 --suppress-tags "${suppressed}," ${puteri2_debian_changes})
    set_tests_properties(package.lintian PROPERTIES LABELS package TIMEOUT 120)

    find_program(MAN man REQUIRED)
    foreach(language en ro)
        set(page ${unpacked}/usr/share/man/man1/puteri2.1.gz)
        if(language STREQUAL "ro")
            set(page ${unpacked}/usr/share/man/ro/man1/puteri2.1.gz)
        endif()
        add_test(NAME package.manual.${language}
            COMMAND ${CMAKE_COMMAND} -DMAN=${MAN} -DPAGE=${page}
                -P ${CMAKE_CURRENT_LIST_DIR}/render_manual.cmake)
        set_tests_properties(package.manual.${language} PROPERTIES
            FIXTURES_REQUIRED unpacked LABELS package TIMEOUT 60)
    endforeach()
endif()

# The Linux tarball, unpacked apart: its program is the static one (packaging/StaticProgram.cmake).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(tarball_unpacked ${CMAKE_CURRENT_BINARY_DIR}/unpacked-tarball)
    set(tarball_folder ${tarball_unpacked}/${puteri2_tarball_name})
    add_test(NAME package.tarball.unpack
        COMMAND ${CMAKE_COMMAND} -DPACKAGE=${tarball} -DDESTINATION=${tarball_unpacked}
            -P ${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
    set_tests_properties(package.tarball.unpack PROPERTIES FIXTURES_SETUP unpacked_tarball LABELS package TIMEOUT 60)

    # Its documents, and with a static program the notice of what it carries.
    set(tarball_doc ${tarball_folder}/share/doc/puteri2)
    set(tarball_documents ${tarball_doc}/README.md ${tarball_doc}/LICENSE ${tarball_doc}/CHANGELOG.md
        ${tarball_folder}/share/man/man1/puteri2.1.gz ${tarball_folder}/share/man/ro/man1/puteri2.1.gz)
    if(puteri2_static_program)
        list(APPEND tarball_documents ${tarball_doc}/NOTICE)
    endif()
    add_test(NAME package.tarball.documents
        COMMAND ${CMAKE_COMMAND} "-DFILES=${tarball_documents}" -P ${CMAKE_CURRENT_LIST_DIR}/check_files.cmake)
    set_tests_properties(package.tarball.documents PROPERTIES FIXTURES_REQUIRED unpacked_tarball LABELS package TIMEOUT 60)
endif()
if(puteri2_static_program)
    set(tarball_program ${tarball_folder}/bin/puteri2)
    # qemu alone, without -L and the cross C library: the program needs none.
    set(tarball_emulator "")
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 tarball_emulator)
    endif()

    add_test(NAME package.tarball.static
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tarball_program} ${header_reader} -DSTATIC=ON
            "-DOBJECTS=$<TARGET_OBJECTS:${puteri2_static_program}>" -DCOMPILE_COMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
            -P ${CMAKE_CURRENT_LIST_DIR}/check_hardening.cmake)
    set_tests_properties(package.tarball.static PROPERTIES FIXTURES_REQUIRED unpacked_tarball LABELS package TIMEOUT 60)
    puteri2_notice_test(package.tarball.notice ${tarball_doc}/NOTICE TARGET ${puteri2_static_program}
        FIXTURES unpacked_tarball)

    # A root that holds the program alone (and, for aarch64, a static qemu to run it).
    add_test(NAME package.tarball.empty_root
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/empty_root ${tarball_program} ${CMAKE_SYSTEM_PROCESSOR}
            ${CMAKE_CURRENT_BINARY_DIR}/empty-root ${CMAKE_CURRENT_BINARY_DIR}/dialogue/one_to_ten)
    set_tests_properties(package.tarball.empty_root PROPERTIES
        FIXTURES_REQUIRED unpacked_tarball LABELS package TIMEOUT 120 SKIP_RETURN_CODE 77)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    puteri2_skipped_test(package.tarball.static "the tarball holds the dynamic program: ${puteri2_static_missing}"
        LABELS package)
endif()
