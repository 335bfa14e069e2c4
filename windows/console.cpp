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

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// A console device opened by name (CONOUT$, CONIN$), closed on every path out.
class console_device {
  public:
    explicit console_device(const wchar_t* name)
        : handle_(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr))
    {
    }
    ~console_device()
    {
        if (is_open()) {
            CloseHandle(handle_);
        }
    }
    console_device(const console_device&) = delete;
    console_device(console_device&&) = delete;
    console_device& operator=(const console_device&) = delete;
    console_device& operator=(console_device&&) = delete;

    [[nodiscard]] bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Asks for Enter on a line of its own and waits for it. What was typed before the question
// does not answer it. The console reads a line at a time, so only Enter ends the wait (the
// end of input, Ctrl-Z, too, once Enter follows it); closing the window ends the process.
void wait_for_enter()
{
    // Whatever the C library still holds for the console goes before the question; atexit
    // handlers run before it flushes the streams itself.
    std::fflush(nullptr);
    const console_device out(L"CONOUT$");
    const console_device in(L"CONIN$");
    if (!out.is_open() || !in.is_open()) {
        return;
    }
    // The result's line has no line break at its end; an error message's has one.
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    const bool mid_line = GetConsoleScreenBufferInfo(out.get(), &screen) != 0 && screen.dwCursorPosition.X != 0;
    const std::string_view question = "\r\nApasati Enter pentru a inchide.";
    const std::string_view text = mid_line ? question : question.substr(2);
    DWORD written = 0;
    WriteConsoleA(out.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);

    FlushConsoleInputBuffer(in.get());
    SetConsoleMode(in.get(), ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    std::array<char, 256> line{};
    DWORD read = 0;
    while (ReadConsoleA(in.get(), line.data(), static_cast<DWORD>(line.size()), &read, nullptr) != 0 && read > 0) {
        if (std::string_view(line.data(), read).back() == '\n') {
            break;
        }
    }
}

// Decided at the start, while the streams are still those the program was given: by the
// end, standard output has been closed.
bool hold_window_at_exit() noexcept
{
    return alone_in_own_console() && std::atexit(&wait_for_enter) == 0;
}

const bool holds_window = hold_window_at_exit();

}  // namespace
