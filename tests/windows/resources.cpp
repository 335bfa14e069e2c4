// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Reads back what a .exe says of itself through the calls Explorer's Details tab uses, one
// "name=value" line each, for check_resources.cmake:   resources <program.exe>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string narrow(const wchar_t* text)
{
    std::string ascii;
    for (; *text != L'\0'; ++text) {
        ascii += *text < 0x80 ? static_cast<char>(*text) : '?';
    }
    return ascii;
}

void print_version(const char* name, DWORD high, DWORD low)
{
    std::printf("%s=%u.%u.%u.%u\n", name, static_cast<unsigned>(HIWORD(high)), static_cast<unsigned>(LOWORD(high)),
                static_cast<unsigned>(HIWORD(low)), static_cast<unsigned>(LOWORD(low)));
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: resources <program.exe>\n", stderr);
        return 2;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    std::vector<unsigned char> info(size);
    if (size == 0 || GetFileVersionInfoW(argv[1], 0, size, info.data()) == 0) {
        std::fputs("no version resource\n", stderr);
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) != 0) {
        print_version("FILEVERSION", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        print_version("PRODUCTVERSION", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    }
    struct translation {
        WORD language;
        WORD codepage;
    }* translations = nullptr;
    if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length) ==
            0 ||
        length < sizeof(translation)) {
        std::fputs("no translation in the version resource\n", stderr);
        return 1;
    }
    std::printf("Translation=%04x%04x\n", translations->language, translations->codepage);
    for (const wchar_t* name : {L"FileDescription", L"FileVersion", L"ProductName", L"ProductVersion", L"InternalName",
                                L"OriginalFilename", L"LegalCopyright"}) {
        wchar_t path[128];
        swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language, translations->codepage, name);
        wchar_t* value = nullptr;
        if (VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &length) != 0) {
            std::printf("%s=%s\n", narrow(name).c_str(), narrow(value).c_str());
        }
    }

    const HMODULE program = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC manifest = program != nullptr ? FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST) : nullptr;
    if (manifest != nullptr) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(program, manifest)));
        std::string flat(text, SizeofResource(program, manifest));
        for (char& c : flat) {
            c = c == '\r' || c == '\n' ? ' ' : c;
        }
        std::printf("Manifest=%s\n", flat.c_str());
    }
    return 0;
}
