# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Run by cpack after it has built a .deb: sets the mode of each member of the .deb's outer
# ar archive (debian-binary, control.tar.gz, data.tar.gz) to 0644, as dpkg-deb writes it.
# cpack records the modes its own temporary files got from the builder's umask (0600
# under umask 077), so without this two builds of one commit would differ in those bytes.
# Only the 8-byte mode field of each 60-byte member header changes, in place, with dd.
#
# An ar archive: "!<arch>\n", then for each member a header (name 16, date 12, owner 6,
# group 6, mode 8, size 10, "`\n") and its data, padded to an even length.

find_program(DD dd REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" total)
    set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
    file(WRITE "${mode_file}" "100644  ")
    set(header 8)
    while(header LESS total)
        file(READ "${package}" size OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${size}" 48 10 size)
        string(STRIP "${size}" size)
        math(EXPR mode "${header} + 40")
        execute_process(COMMAND "${DD}" "if=${mode_file}" "of=${package}" bs=1 seek=${mode} conv=notrunc status=none
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
