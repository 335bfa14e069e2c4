// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Windows only: keeps the console window open at the end when nobody else will. Started
// by a double-click (Explorer, a shortcut, the Run box), the program is the only process
// in a console of its own, which Windows closes the moment it ends, result and all. Then,
// and only then, the program asks for Enter before it exits. Started from cmd,
// PowerShell or an IDE's launcher, it shares their console, which stays; with its
// streams redirected, nobody is at a console. Both end as on every other platform.
//
// The question and the wait use the console itself (CONOUT$, CONIN$), never standard
// output or standard error: they are not part of the result. Nothing in main.cpp knows
// of this file; it hooks itself into the program's exit when the program starts.
#include <windows.h>

#include <cstdlib>

namespace {

// True when standard input and output are both a console and this process is alone in it.
bool alone_in_own_console()
{
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) == 0 ||
        GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) {
        return false;
    }
    DWORD processes[2]{};
    return GetConsoleProcessList(processes, 2) == 1;
}

// Asks for Enter on a line of its own and waits for it. What was typed before the question
// does not answer it; the end of input (Ctrl-Z) ends the wait too, and closing the window
// ends the process.
void wait_for_enter()
{
    const HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    const HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE || in == INVALID_HANDLE_VALUE) {
        return;
    }
    // The result's line has no line break at its end; an error message's has one.
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    const bool mid_line = GetConsoleScreenBufferInfo(out, &screen) != 0 && screen.dwCursorPosition.X != 0;
    static const char question[] = "\r\nApasati Enter pentru a inchide.";
    const char* text = mid_line ? question : question + 2;
    DWORD written = 0;
    WriteConsoleA(out, text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);

    FlushConsoleInputBuffer(in);
    SetConsoleMode(in, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    char line[256];
    DWORD read = 0;
    while (ReadConsoleA(in, line, sizeof line, &read, nullptr) != 0 && read > 0) {
        if (line[read - 1] == '\n') {
            break;
        }
    }
    CloseHandle(in);
    CloseHandle(out);
}

// Decided at the start, while the streams are still those the program was given: by the
// end, standard output has been closed.
const bool holds_window = [] {
    if (alone_in_own_console()) {
        std::atexit(wait_for_enter);
        return true;
    }
    return false;
}();

}  // namespace
