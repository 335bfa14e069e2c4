# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Cross build for wasm32-wasi with Clang 14 and Debian's WASI packages under /usr; the tests run
# the module with node's WASI (web/run.mjs). CMake 3.25 knows no WASI platform: Generic it is.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# WebAssembly's 128-bit vector instructions, which node and every browser engine run, for the scan.
set(CMAKE_C_FLAGS_INIT -msimd128)
set(CMAKE_CXX_FLAGS_INIT -msimd128)
# No names or debug sections: the same bytes from any tree. -O0, after -O2, keeps Clang from running
# an installed wasm-opt, which would inline the scan's noinline call for each block (main.cpp).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all -O0")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
find_program(NODE node)
if(NODE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} --no-warnings ${CMAKE_CURRENT_LIST_DIR}/../../web/run.mjs)
endif()
