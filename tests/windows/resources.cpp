// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Reads back what a .exe says of itself through the calls Explorer's Details tab uses, one
// "name=value" line each, for check_resources.cmake:   resources <program.exe>
#include <windows.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

// Exits with 2 for a wrong argument count and 1 when the version resource or its translation is
// missing. A missing fixed block, string or manifest only leaves out its line and the status stays
// 0, so the reader of the output has to notice the gap.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: resources <program.exe>\n", stderr);
        return 2;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    // Has to outlive the queries below: the pointers they hand back point into this buffer.
    std::vector<unsigned char> info(size);
    if (size == 0 || GetFileVersionInfoW(argv[1], 0, size, info.data()) == 0) {
        std::fputs("no version resource\n", stderr);
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) != 0) {
        // Each version is two DWORDs of two 16-bit parts, high part first: 0x00010002 and
        // 0x00030004 print as 1.2.3.4.
        for (const auto& [name, high, low] :
             {std::tuple{"FILEVERSION", fixed->dwFileVersionMS, fixed->dwFileVersionLS},
              std::tuple{"PRODUCTVERSION", fixed->dwProductVersionMS, fixed->dwProductVersionLS}}) {
            std::printf("%s=%u.%u.%u.%u\n", name, HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low));
        }
    }
    WORD* translation = nullptr;  // the language, then the code page
    if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ==
            0 ||
        length < 2 * sizeof(WORD)) {
        std::fputs("no translation in the version resource\n", stderr);
        return 1;
    }
    std::printf("Translation=%04x%04x\n", translation[0], translation[1]);
    for (const wchar_t* name : {L"FileDescription", L"FileVersion", L"ProductName", L"ProductVersion", L"InternalName",
                                L"OriginalFilename", L"LegalCopyright"}) {
        wchar_t path[128];
        // The string table's key is language and code page as eight hex digits: 0x0409 and 0x04b0
        // give \StringFileInfo\040904b0\FileVersion.
        swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
        wchar_t* value = nullptr;
        if (VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &length) != 0) {
            std::printf("%ls=%ls\n", name, value);
        }
    }

    // Loaded as data, so none of the program's code runs.
    const HMODULE program = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC manifest = program != nullptr ? FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST) : nullptr;
    if (manifest != nullptr) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(program, manifest)));
        // The length comes from the resource's size, as its text need not end in a null.
        std::string flat(text, SizeofResource(program, manifest));
        // Keeps the manifest on one output line; a CR LF becomes two blanks.
        for (char& c : flat) {
            c = c == '\r' || c == '\n' ? ' ' : c;
        }
        std::printf("Manifest=%s\n", flat.c_str());
    }
    return 0;
}
