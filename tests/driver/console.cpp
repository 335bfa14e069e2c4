// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// A Windows program under Wine in a pseudo-terminal, where Wine gives it a console, and the
// screen a person sees there: libvterm, not this file, knows what Wine's drawing does.
#include "driver.hpp"

#include <termios.h>
#include <vterm.h>

#include <cstdio>
#include <memory>

namespace driver {
namespace {

constexpr int rows = 25;
constexpr int columns = 80;

// The screen as expected once the program has ended: it shows no blank at the end of a line.
std::string expected_screen(const std::string& typed, bool refused, bool by_cmd)
{
    std::string powers = powers_line(1, 10);
    powers.pop_back();
    const std::string shown = join(shared::prompt_a, typed, "\n",
                                   refused ? answer_refused('a', shared::not_integer, "").err
                                           : join(shared::prompt_b, shared::header, "\n", powers));
    return by_cmd ? shown : join(shown, "\n", shared::question);
}

// Waits until the screen ends with `end`, with `reading` also until keys are read one by one.
void await(child& console, std::string_view end, bool reading = false)
{
    const auto shows = [&] {
        const std::string shown = console.screen();
        return shown.size() >= end.size() && shown.compare(shown.size() - end.size(), end.size(), end) == 0 &&
               (!reading || console.raw());
    };
    if (!console.wait_until(shows)) {
        throw failure("the screen did not come to show " + visible(end) + (reading ? ", keys read one by one" : "") +
                      "; it shows " + visible(console.screen()) +
                      (console.ended() ? ", and the program has ended" : ""));
    }
}

}  // namespace

std::string child::screen() const
{
    const std::unique_ptr<VTerm, decltype(&vterm_free)> vt(vterm_new(rows, columns), &vterm_free);
    vterm_set_utf8(vt.get(), 1);
    VTermScreen* screen = vterm_obtain_screen(vt.get());
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt.get(), result_.out.data(), result_.out.size());
    std::string shown;
    for (int row = 0; row < rows; ++row) {
        std::string text(std::size_t{columns} * 4, '\0');
        text.resize(vterm_screen_get_text(screen, text.data(), text.size(), VTermRect{row, row + 1, 0, columns}));
        shown += text.erase(text.find_last_not_of(' ') + 1) + "\n";
    }
    return shown.erase(shown.find_last_not_of('\n') + 1);
}

bool child::raw() const
{
    termios mode{};
    return ::tcgetattr(in_, &mode) == 0 && (mode.c_lflag & ICANON) == 0;
}

void run_console(const std::vector<std::string>& command, bool refused, bool by_cmd)
{
    const std::string typed = refused ? "abc" : "1 10";
    const std::string expected = expected_screen(typed, refused, by_cmd);
    const winsize size{rows, columns, 0, 0};
    child console(command, &size);
    // Wine's console turns the terminal raw when the program first reads; keys typed before
    // then go to the terminal's own line editing.
    await(console, shared::prompt_a.substr(0, shared::prompt_a.size() - 1), true);
    console.type(typed + "\r\r");
    const auto ended = [&] { return console.ended(); };
    if (!by_cmd) {
        await(console, expected);
        if (console.wait_until(ended, std::chrono::seconds(shared::limit_quiet))) {
            throw failure("the program ended without waiting for Enter (the Enter typed ahead must not answer)");
        }
        console.type("\r");
    }
    if (!console.wait_until(ended)) {
        throw failure(std::string(by_cmd ? "sharing its console, the program did not end by itself"
                                         : "the program did not end after Enter") +
                      "; the screen shows " + visible(console.screen()));
    }
    const int status = console.finish().status;
    const std::string shown = console.screen();
    if (shown != expected || status != (refused ? 1 : 0)) {
        throw failure("the screen shows " + visible(shown) + " and the exit status is " + std::to_string(status) +
                      "; expected " + visible(expected) + " and " + (refused ? "1" : "0"));
    }
    std::fputs((shown + "\n").c_str(), stdout);
}

}  // namespace driver
