# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Tests of the release files, labelled package: each package unpacked, never installed, its program
# run through the dialogue table (tests/CMakeLists.txt), its hardening, documents and notice checked;
# the zip's guides; the .deb's fields, manual pages and lintian; SHA256SUMS. The web release is the web
# workflow's files.

# puteri2_notice_test(<test> <notice or page> [PAGE]): a notice against what the build read.
function(puteri2_notice_test name notice)
    get_target_property(trace puteri2 PUTERI2_LINK_TRACE)
    set(ninja "")
    if(CMAKE_GENERATOR MATCHES "Ninja")
        set(ninja --ninja ${CMAKE_MAKE_PROGRAM})
    endif()
    add_test(NAME ${name}
        COMMAND ${PUTERI2_PYTHON} -B ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_notice.py --trace ${trace} ${ninja}
            --source-dir ${PROJECT_SOURCE_DIR} --build-dir ${PROJECT_BINARY_DIR} $<$<BOOL:${ARGV2}>:--page>
            ${notice} $<TARGET_OBJECTS:puteri2>
        COMMAND_EXPAND_LISTS)
endfunction()
# puteri2_unpack_test(<test> <package> <folder> <fixture> <tests...>): the tests' setup, which
# unpacks the package into a fresh folder, never installing it.
function(puteri2_unpack_test name package folder fixture)
    add_test(NAME ${name} COMMAND sh -c [[
        test -f "$1" || { echo "no package at $1: the build has not made it"; exit 1; }
        rm -rf "$2" && mkdir -p "$2" && cd "$2" || exit
        case $1 in *.deb) dpkg-deb -x "$1" . ;; *) "$3" -E tar xf "$1" ;; esac
    ]] unpack ${package} ${folder} ${CMAKE_COMMAND})
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${fixture})
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${fixture})
endfunction()

set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/unpacked)
# The oldest C library the Linux programs may need, which the README names (docs.markdown).
set(glibc_floor 2.34)
set(header_reader -DREADELF=${CMAKE_READELF} -DGLIBC_FLOOR=${glibc_floor})
if(DEFINED puteri2_page)
    set(puteri2_release_files ${puteri2_page} ${puteri2_module} ${puteri2_module_notice})
    puteri2_notice_test(package.notice.module ${puteri2_module_notice})
    puteri2_notice_test(package.notice.page ${puteri2_page} PAGE)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(packaged_program ${unpacked}/puteri2.exe)
    # Everything the zip holds, at its root, as the README names it (docs.markdown); a Windows
    # user opens each with a double-click.
    set(packaged_documents CITESTE.txt README.txt CHANGELOG.txt LICENSE.txt NOTICE.txt)
    list(TRANSFORM packaged_documents PREPEND ${unpacked}/)
    set(only_documents -DFOLDER=${unpacked} -DOTHERS=puteri2.exe)
    puteri2_notice_test(package.notice ${unpacked}/NOTICE.txt)
    set(needs_unpacked package.notice package.line_ends package.manual_quotes package.guides)
    set(header_reader -DOBJDUMP=${CMAKE_OBJDUMP})
    add_test(NAME package.line_ends
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${unpacked} -P ${CMAKE_CURRENT_LIST_DIR}/check_line_ends.cmake)
    add_test(NAME package.manual_quotes
        COMMAND ${CMAKE_COMMAND} "-DFILES=${unpacked}/README.txt;${unpacked}/CITESTE.txt"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_quotes.cmake)
    set(guides ${unpacked}/README.txt=${PROJECT_SOURCE_DIR}/man/first-steps.txt
        ${unpacked}/CITESTE.txt=${PROJECT_SOURCE_DIR}/man/ro/first-steps.txt)
    add_test(NAME package.guides
        COMMAND ${CMAKE_COMMAND} -DTEXTS=${PROJECT_SOURCE_DIR}/tests/texts.txt "-DGUIDES=${guides}"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_guides.cmake)
elseif(puteri2_debian_missing)
    puteri2_skipped_test(package.debian "no Debian packages: ${puteri2_debian_missing}")
else()
    # The .deb as debhelper makes it: no document but these and the manual pages.
    set(packaged_program ${unpacked}/usr/bin/puteri2)
    set(doc ${unpacked}/usr/share/doc/puteri2)
    set(packaged_documents ${doc}/copyright ${doc}/changelog.Debian.gz ${doc}/changelog.gz)
    set(only_documents -DFOLDER=${doc})
    set(debug_package
        -DDEBUG_PACKAGE=${PROJECT_BINARY_DIR}/debian/puteri2-dbgsym_${puteri2_debian_version}_${puteri2_debian_architecture}.deb)
    add_test(NAME package.fields
        COMMAND ${CMAKE_COMMAND} -DPACKAGE=${puteri2_package} -DVERSION=${puteri2_debian_version}
            -DARCHITECTURE=${puteri2_debian_architecture} -DGLIBC_FLOOR=${glibc_floor} -P ${CMAKE_CURRENT_LIST_DIR}/check_deb_fields.cmake)
    # lintian on the .changes and what it names: any tag fails but an override with its reason,
    # or one .ci/lintian-suppressed gives to this machine's Debian release.
    find_program(LINTIAN lintian REQUIRED)
    cmake_host_system_information(RESULT release QUERY DISTRIB_VERSION_CODENAME)
    file(STRINGS ${PROJECT_SOURCE_DIR}/.ci/lintian-suppressed suppressed REGEX "^${release} ")
    list(TRANSFORM suppressed REPLACE "^[^ ]+ +([^ ]+) .*$" "\\1")
    list(JOIN suppressed "," suppressed)
    add_test(NAME package.lintian
        COMMAND ${LINTIAN} --fail-on error,warning,info,pedantic --display-info --pedantic
            --tag-display-limit 0 --suppress-tags "${suppressed}," ${puteri2_debian_changes})
    find_program(MAN man REQUIRED)
    set(languages en ro)
    set(pages man1 ro/man1)
    foreach(language page IN ZIP_LISTS languages pages)
        add_test(NAME package.manual.${language}
            COMMAND ${CMAKE_COMMAND} -DMAN=${MAN} -DPAGE=${unpacked}/usr/share/man/${page}/puteri2.1.gz
                -P ${CMAKE_CURRENT_LIST_DIR}/render_manual.cmake)
        list(APPEND needs_unpacked package.manual.${language})
    endforeach()
endif()

# SHA256SUMS, read as a user reads it, names every release file.
add_test(NAME package.checksums COMMAND sh -c [[
    cd "$1" && shift && sha256sum --check --strict SHA256SUMS || exit
    for file; do
        grep -q "^[0-9a-f]\{64\}  ${file##*/}\$" SHA256SUMS || { echo "SHA256SUMS names no ${file##*/}"; exit 1; }
    done
]] checksums ${PROJECT_BINARY_DIR} ${puteri2_release_files})

if(DEFINED packaged_program)
    add_test(NAME package.hardening
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${packaged_program} ${header_reader} ${debug_package}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_hardening.cmake)
    add_test(NAME package.documents
        COMMAND ${CMAKE_COMMAND} "-DFILES=${packaged_documents}" ${only_documents}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_files.cmake)
    puteri2_unpack_test(package.unpack ${puteri2_package} ${unpacked} unpacked
        package.hardening package.documents ${needs_unpacked})
endif()

# The Linux tarball, unpacked apart; under qemu its program finds Debian's own arm64 C library
# (libc6:arm64) where an arm64 system keeps it, not the cross compiler's sysroot.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(tarball_folder ${CMAKE_CURRENT_BINARY_DIR}/unpacked-tarball/${puteri2_tarball_name})
    set(tarball_program ${tarball_folder}/bin/puteri2)
    set(doc ${tarball_folder}/share/doc/puteri2)
    set(man ${tarball_folder}/share/man)
    add_test(NAME package.tarball.hardening
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tarball_program} ${header_reader}
            "-DOBJECTS=$<TARGET_OBJECTS:puteri2>" -DCOMPILE_COMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
            -P ${CMAKE_CURRENT_LIST_DIR}/check_hardening.cmake)
    add_test(NAME package.tarball.documents
        COMMAND ${CMAKE_COMMAND} "-DFILES=${doc}/README.md;${doc}/LICENSE;${doc}/CHANGELOG.md;${doc}/NOTICE;${man}/man1/puteri2.1;${man}/ro/man1/puteri2.1"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_files.cmake)
    puteri2_notice_test(package.tarball.notice ${doc}/NOTICE)
    puteri2_unpack_test(package.tarball.unpack ${PROJECT_BINARY_DIR}/${puteri2_tarball_name}.tar.gz
        ${CMAKE_CURRENT_BINARY_DIR}/unpacked-tarball unpacked_tarball
        package.tarball.hardening package.tarball.documents package.tarball.notice)
    string(REGEX REPLACE ";.*" "" tarball_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()

get_property(package_tests DIRECTORY PROPERTY TESTS)
list(FILTER package_tests INCLUDE REGEX "^package\\.")
set_tests_properties(${package_tests} PROPERTIES LABELS package TIMEOUT ${limit_test})
