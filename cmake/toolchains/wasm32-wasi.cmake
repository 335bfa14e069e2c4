# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# Cross build for WebAssembly (wasm32-wasi) with Clang 14 and Debian's WASI packages:
# wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32 and
# lld-14, which install their headers and libraries under /usr. The tests run the module
# with node's WASI (Debian: nodejs) through web/run.mjs. CMake 3.25 knows no WASI platform,
# so the system is Generic; CMakeLists.txt gives the modules their suffix.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# WebAssembly's 128-bit vector instructions, which node, Chromium, Firefox and WebKit all
# run: the scan tests four candidates at once with them, as it does natively.
set(CMAKE_C_FLAGS_INIT -msimd128)
set(CMAKE_CXX_FLAGS_INIT -msimd128)
# A module that holds no names or debug sections: smaller, and the same bytes from any tree.
# When it links with an optimisation level, Clang also runs Binaryen's wasm-opt wherever one
# is installed, which would make the module depend on the machine; and wasm-opt inlines a
# function called from one place, noinline or not, which undoes the scan's call for each
# block (see main.cpp). The -O0, after the build type's -O2, links the module as the
# compiler made it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all -O0")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(NODE node)
if(NODE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} --no-warnings ${CMAKE_CURRENT_LIST_DIR}/../../web/run.mjs)
endif()
