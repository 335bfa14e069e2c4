# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What a Windows program says of itself, as resources.cpp reads it back: every string the
# resource script RC writes, the version's numbers, and a manifest for Windows 10 and 11.
#   cmake -DREADER=<resources.exe> -DPROGRAM=<puteri2.exe> [-DEMULATOR=<wine>] -DVERSION=<puteri2_version>
#         -DRC=<the configured puteri2.rc> -DLIMIT=<seconds> -P check_resources.cmake
cmake_minimum_required(VERSION 3.25)
# The numbers carry x.y.z alone; the texts, the version as it is.
string(REGEX REPLACE "-.*" "" numbers "${VERSION}")

execute_process(COMMAND ${EMULATOR} "${READER}" "${PROGRAM}"
    OUTPUT_VARIABLE read ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT ${LIMIT})
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "reading the resources of ${PROGRAM} failed (${status}): ${errors}")
endif()

set(expected "FILEVERSION=${numbers}.0" "PRODUCTVERSION=${numbers}.0" "Translation=041804b0"
    "FileVersion=${VERSION}" "ProductVersion=${VERSION}"
    "Manifest=.*<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"
    "Manifest=.*<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"
    "Manifest=.*<assemblyIdentity [^>]*version=\"${numbers}\\.0\"")
# Each string as the script writes it: VALUE "<name>", "<text>".
file(STRINGS "${RC}" values REGEX "^ *VALUE \"[A-Za-z]+\", \"")
if(values STREQUAL "")
    message(FATAL_ERROR "${RC} gives no string of the version resource")
endif()
list(TRANSFORM values REPLACE "^ *VALUE \"([A-Za-z]+)\", \"([^\"]*)\".*$" "\\1=\\2")
list(TRANSFORM values REPLACE "[][()\\.*+?^$|{}]" "\\\\\\0")
foreach(line IN LISTS expected values)
    if(NOT read MATCHES "(^|\n)${line}")
        string(APPEND report "  missing: ${line}\n")
    endif()
endforeach()
if(report)
    message(FATAL_ERROR "${PROGRAM} does not say what it is:\n${report}read back:\n${read}")
endif()
message("${read}")
