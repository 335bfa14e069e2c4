// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Windows only: a program started by a double-click is alone in a console that closes with it,
// so then, and only then, it asks for Enter at its exit. It asks on the console itself
// (CONOUT$, CONIN$): the question is no part of the result. main.cpp knows nothing of this.
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Asks for Enter on a line of its own and waits for it; what was typed before does not answer.
// The console reads a line at a time, so only Enter ends the wait (Ctrl-Z too, once Enter follows).
void wait_for_enter()
{
    std::fflush(nullptr);  // atexit handlers run before the C library flushes the streams
    // Opened at the exit, the console's devices are left for Windows to close.
    const auto open_device = [](const wchar_t* name) {
        return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    };
    HANDLE out = open_device(L"CONOUT$");
    HANDLE in = open_device(L"CONIN$");
    if (out == INVALID_HANDLE_VALUE || in == INVALID_HANDLE_VALUE) {
        return;
    }
    // The result's line has no line break at its end; an error message's has one.
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    const bool mid_line = GetConsoleScreenBufferInfo(out, &screen) != 0 && screen.dwCursorPosition.X != 0;
    const std::string_view question = "\r\nApasati Enter pentru a inchide.";
    const std::string_view text = mid_line ? question : question.substr(2);
    DWORD written = 0;
    WriteConsoleA(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);

    FlushConsoleInputBuffer(in);
    SetConsoleMode(in, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    std::array<char, 256> line{};
    DWORD read = 0;
    while (ReadConsoleA(in, line.data(), static_cast<DWORD>(line.size()), &read, nullptr) != 0 && read > 0 &&
           line.at(read - 1) != '\n') {
    }
}

// Decided at the start, while the streams are those the program was given (by the end,
// standard output has been closed): both a console, and this process alone in it.
bool hold_window() noexcept
{
    DWORD mode = 0;
    DWORD processes[2]{};
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 && GetConsoleProcessList(processes, 2) == 1 &&
           std::atexit(&wait_for_enter) == 0;
}

const bool holds_window = hold_window();

}  // namespace
