# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# A release archive of the given install components, installed stripped into STAGE, then
# packed as the tool's options make it reproducible: GNU tar sorted, with the commit's time,
# owner root and modes 0644/0755, gzip -n; zip in sorted order, times as UTC, -X.
#   cmake -DBUILD_DIR=<dir> "-DCOMPONENTS=<component>;..." -DSTAGE=<dir> -DEPOCH=<seconds|empty>
#         -DOUTPUT=<file> (-DTAR=<GNU tar> -DGZIP=<gzip> -DTOP=<folder> | -DZIP=<zip>) -P archive.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT TAR AND NOT ZIP)
    message(FATAL_ERROR "making ${OUTPUT} needs GNU tar or zip (Debian: zip), which the configure did not find")
endif()
if(EPOCH STREQUAL "")
    string(TIMESTAMP EPOCH "%s" UTC)
endif()
file(REMOVE_RECURSE "${STAGE}")
file(REMOVE "${OUTPUT}")
# strip, rewriting a Windows program, writes SOURCE_DATE_EPOCH's time in its header.
set(ENV{SOURCE_DATE_EPOCH} "${EPOCH}")
foreach(component IN LISTS COMPONENTS)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component ${component} --prefix "${STAGE}/${TOP}"
        --strip OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(TAR)
    execute_process(
        COMMAND "${TAR}" --create --format=gnu --sort=name --mtime=@${EPOCH} --owner=0 --group=0 --numeric-owner
            --mode=u=rwX,go=rX --directory "${STAGE}" "${TOP}"
        COMMAND "${GZIP}" -9 -n
        OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
else()
    file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
    list(SORT files)
    execute_process(COMMAND touch --no-dereference --date=@${EPOCH} ${files} WORKING_DIRECTORY "${STAGE}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC "${ZIP}" -X -D -q -9 "${OUTPUT}" ${files}
        WORKING_DIRECTORY "${STAGE}" COMMAND_ERROR_IS_FATAL ANY)
endif()
