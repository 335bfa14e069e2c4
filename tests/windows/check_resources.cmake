# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Checks what a Windows program says of itself, as read back by tests/windows/resources.cpp
# under the emulator: the version resource's numbers and strings must carry the project's
# version, and the manifest must run it as the invoking user on Windows 10 and 11.
#
#   cmake -DREADER=<resources.exe> -DPROGRAM=<puteri2.exe> [-DEMULATOR=<wine>] -DVERSION=<x.y.z> -P ...
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} "${READER}" "${PROGRAM}"
    OUTPUT_VARIABLE read ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "reading the resources of ${PROGRAM} failed (${status}): ${errors}")
endif()

set(expected
    "FILEVERSION=${VERSION}.0"
    "PRODUCTVERSION=${VERSION}.0"
    "Translation=041804b0"
    "FileDescription=Puterile lui 2 dintre doua numere intregi"
    "FileVersion=${VERSION}"
    "ProductName=puteri2"
    "ProductVersion=${VERSION}"
    "OriginalFilename=puteri2.exe"
    "LegalCopyright=Copyright \\(c\\) 2026 Autorii puteri2\\. Licenta MIT\\."
    "Manifest=.*<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"
    # Windows 10 and 11 share one identifier.
    "Manifest=.*<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"
    "Manifest=.*<assemblyIdentity [^>]*version=\"${VERSION}\\.0\"")
set(report "")
foreach(line IN LISTS expected)
    if(NOT read MATCHES "(^|\n)${line}")
        string(APPEND report "  missing: ${line}\n")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "${PROGRAM} does not say what it is:\n${report}read back:\n${read}")
endif()
message("${read}")
