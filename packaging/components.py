# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""The components a released program's build may read, keyed by their Debian source package (a regex:
gcc-14 is gcc-12's); notice.py and tests/package/check_notice.py read the rest from the copyright files.
  name: the heading of the component's section in a notice.
  headers: an installed header's folder (regex) -> its folders in the copyright file (each is tried).
  libraries: a linked archive's or object's name (regex; the first that matches) -> the copyright file's
    folders of that library's own sources and headers, and a regex of the paths there it is not built from
    (tests, another library, another processor's code).
  gcc: the copyright file is GCC's, not machine-readable: its GPL statement and its runtime library exception.
  start_files: a library the program links dynamically; of it, the link may take only these files.
"""

COMPONENTS = {
    # glibc's start files and libc_nonshared.a carry its exception to the LGPL; its headers' macros and
    # inline functions are free (LGPL 2.1 §5).
    r"glibc|cross-toolchain-base": dict(
        name="The GNU C Library, which the program links dynamically: it runs with the system's own. Of it, "
             "the program holds only the start-up code that glibc's licence lets any program carry",
        start_files=["Scrt1.o", "crti.o", "crtn.o", "libc_nonshared.a"]),
    r"gcc-[0-9]+(-cross)?": dict(
        name="GCC's run-time library, libgcc, its start-up files and the C++ library's headers", gcc=True),
    r"gcc-mingw-w64": dict(
        name="GCC's run-time libraries for Windows: libgcc and the C++ library, libstdc++", gcc=True),
    # A header may be the C run-time's or the Windows API's; the Windows API's are read only as headers.
    r"mingw-w64": dict(
        name="The mingw-w64 run-time: the C run-time library, its headers and winpthreads",
        headers={r"/usr/share/mingw-w64/include/": ["mingw-w64-headers/crt/", "mingw-w64-headers/include/"]},
        libraries=[
            (r"lib(win)?pthread\.a",
             ["mingw-w64-libraries/winpthreads/src/", "mingw-w64-libraries/winpthreads/include/"], None),
            (r"libgmon\.a|gcrt[0-9]*\.o", ["mingw-w64-crt/profile/"], None),
            (r".*", ["mingw-w64-crt/"], r"mingw-w64-crt/(profile|testcases|lib32)/")]),
    r"wasi-libc": dict(
        name="The WASI C library, wasi-libc, with code of musl and of cloudlibc",
        headers={r"/usr/include/wasm32-wasi/bits/": ["libc-top-half/musl/arch/wasm32/bits/"],
                 r"/usr/include/wasm32-wasi/": ["libc-top-half/musl/include/", "libc-bottom-half/headers/public/"]},
        libraries=[(r".*", ["libc-bottom-half/", "libc-top-half/", "dlmalloc/"],
                    r"libc-top-half/musl/(arch|src/[^/]+)/(?!wasm32/)[^/*]+/")]),
    r"llvm-toolchain-[0-9]+": dict(
        name="The headers of LLVM's C++ library, libc++, and of Clang",
        headers={r"/usr/lib/llvm-[0-9]+/include/[^/]+/c\+\+/v1/": ["libcxx/include/"],
                 r"/usr/lib/llvm-[0-9]+/lib/clang/[^/]+/include/": ["clang/lib/Headers/"]},
        libraries=[(r"libc\+\+\.a", ["libcxx/src/", "libcxx/include/"], None),
                   (r"libc\+\+abi\.a", ["libcxxabi/"], None)]),
}
