# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Makes a release archive of what the install rules put in the given components, the same
# bytes from every build of one commit: the files are installed into a staging folder,
# stripped, then packed with the options the packing tool has for it. GNU tar sorts the
# members by name, gives each the commit's time, root as owner and 0644 or 0755, and gzip
# -n leaves out the name and time it would store. zip takes a sorted list of the files
# alone, with the commit's time set on each and read as UTC, and -X leaves out the owner
# and the extra times it would store; Explorer's Extract All makes the zip's folder.
#
#   cmake -DBUILD_DIR=<build folder> "-DCOMPONENTS=<component>;..." -DSTAGE=<empty folder>
#         -DEPOCH=<seconds since 1970, or empty for now> -DOUTPUT=<file>
#         (-DTAR=<GNU tar> -DGZIP=<gzip> -DTOP=<the archive's folder> | -DZIP=<zip>)
#         -P archive.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED ZIP AND NOT ZIP)
    message(FATAL_ERROR "making ${OUTPUT} needs zip (Debian: zip), which the configure did not find")
elseif(DEFINED TAR AND NOT TAR)
    message(FATAL_ERROR "making ${OUTPUT} needs GNU tar, which the configure did not find")
endif()
if(EPOCH STREQUAL "")
    string(TIMESTAMP EPOCH "%s" UTC)
endif()
file(REMOVE_RECURSE "${STAGE}")
file(REMOVE "${OUTPUT}")
set(root "${STAGE}")
if(DEFINED TOP)
    set(root "${STAGE}/${TOP}")
endif()
# The commit's time for what the install runs too: strip, rewriting a Windows program,
# writes SOURCE_DATE_EPOCH's time in its header, else the time of day.
set(ENV{SOURCE_DATE_EPOCH} "${EPOCH}")
foreach(component IN LISTS COMPONENTS)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component ${component} --prefix "${root}" --strip
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

if(DEFINED TAR)
    execute_process(
        COMMAND "${TAR}" --create --format=gnu --sort=name --mtime=@${EPOCH} --owner=0 --group=0 --numeric-owner
            --mode=u=rwX,go=rX --directory "${STAGE}" "${TOP}"
        COMMAND "${GZIP}" -9 -n
        OUTPUT_FILE "${OUTPUT}"
        COMMAND_ERROR_IS_FATAL ANY)
elseif(DEFINED ZIP)
    file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
    list(SORT files)
    list(JOIN files "\n" list)
    file(WRITE "${STAGE}.list" "${list}\n")
    foreach(file IN LISTS files)
        execute_process(COMMAND touch --no-dereference --date=@${EPOCH} "${STAGE}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC "${ZIP}" -X -D -q -9 "${OUTPUT}" -@
        WORKING_DIRECTORY "${STAGE}"
        INPUT_FILE "${STAGE}.list"
        COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "archive.cmake needs -DTAR=... or -DZIP=...")
endif()
