// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// A Windows program under Wine in a pseudo-terminal, where Wine gives it a console, and the
// screen a person would see there. The screen is libvterm's, a maintained terminal
// emulator: Wine's console draws with cursor moves, erases and titles, and the emulator,
// not this file, knows what each of them does.
#include "driver.hpp"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace driver {
namespace {

// The console's size, for the pseudo-terminal and the emulator alike.
constexpr int rows = 25;
constexpr int columns = 80;

// What a terminal of rows x columns shows of what it was sent.
class screen {
  public:
    screen()
    {
        vterm_set_utf8(vt_.get(), 1);
        vterm_screen_reset(screen_, 1);
    }

    void feed(std::string_view bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }

    // The lines shown, without the blanks at their ends and the empty lines below the last
    // one, which a screen does not show.
    [[nodiscard]] std::string text() const
    {
        std::string shown;
        for (int row = 0; row < rows; ++row) {
            std::array<char, std::size_t{columns} * 4> line{};
            std::string row_text(line.data(), vterm_screen_get_text(screen_, line.data(), line.size(),
                                                                    VTermRect{row, row + 1, 0, columns}));
            shown += row_text.erase(row_text.find_last_not_of(' ') + 1) + "\n";
        }
        return shown.erase(shown.find_last_not_of('\n') + 1);
    }

  private:
    std::unique_ptr<VTerm, decltype(&vterm_free)> vt_{vterm_new(rows, columns), &vterm_free};
    VTermScreen* screen_ = vterm_obtain_screen(vt_.get());
};

// The program under test in a pseudo-terminal of its own, as at a console window.
class terminal {
  public:
    explicit terminal(const std::vector<std::string>& command)
    {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = columns;
        pid_ = ::forkpty(&fd_, nullptr, nullptr, &size);
        if (pid_ < 0) {
            throw failure(std::string("no pseudo-terminal here: ") + std::strerror(errno));
        }
        if (pid_ == 0) {
            exec_command(command);
        }
    }

    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;
    terminal(terminal&&) = delete;
    terminal& operator=(terminal&&) = delete;

    ~terminal()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(fd_);
    }

    void type(std::string_view text) const
    {
        if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw failure(std::string("typing at the terminal: ") + std::strerror(errno));
        }
    }

    // Waits until the screen shows `text` at its end; fails after the step's timeout, or as
    // soon as the program has ended without showing it.
    void wait_for(std::string_view text)
    {
        const auto deadline = clock_type::now() + step_timeout;
        while (!ends_with(screen_.text(), text)) {
            if (!pump(deadline)) {
                throw failure("the screen did not come to show " + visible(text) + "; it shows " +
                              visible(screen_.text()) + (ended_ ? ", and the program has ended" : ""));
            }
        }
    }

    // The exit status, once the program has ended, or nothing if it still runs after `wait`.
    std::optional<int> status_after(clock_type::duration wait)
    {
        const auto deadline = clock_type::now() + wait;
        for (;;) {
            if (const auto status = reap()) {
                // What the program wrote before it ended may still be on its way.
                while (pump(clock_type::now() + std::chrono::milliseconds(200))) {
                }
                return status;
            }
            if (clock_type::now() >= deadline) {
                return std::nullopt;
            }
            pump(std::min(deadline, clock_type::now() + std::chrono::milliseconds(100)));
        }
    }

    // Waits until the console reads keys one by one: Wine's console puts the terminal in
    // raw mode when the program first reads, and anything typed before then is taken by
    // the terminal's own line editing instead.
    void wait_until_reading()
    {
        const auto deadline = clock_type::now() + step_timeout;
        for (;;) {
            termios mode{};
            if (::tcgetattr(fd_, &mode) != 0) {
                throw failure(std::string("reading the terminal's mode: ") + std::strerror(errno));
            }
            if ((mode.c_lflag & ICANON) == 0) {
                return;
            }
            if (!pump(std::min(deadline, clock_type::now() + std::chrono::milliseconds(50))) ||
                clock_type::now() >= deadline) {
                throw failure("the console never started reading; the screen shows " + visible(screen_.text()) +
                              (ended_ ? ", and the program has ended" : ""));
            }
        }
    }

    [[nodiscard]] std::string shown() const { return screen_.text(); }

  private:
    static bool ends_with(std::string_view text, std::string_view end)
    {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    }

    // The program's exit status once it has ended.
    std::optional<int> reap()
    {
        if (pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return status_;
    }

    // Reads what the terminal was sent until the deadline. False once the deadline has
    // passed, or once the program has ended and everything it wrote has been read: no wait
    // can be answered after that.
    bool pump(clock_type::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
        if (left.count() <= 0 || ended_) {
            return false;
        }
        pollfd polled{fd_, POLLIN, 0};
        const int ready = ::poll(&polled, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        if (ready > 0 && (polled.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            std::array<char, 4096> buffer{};
            const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
            if (n > 0) {
                screen_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
                return true;
            }
            // The terminal's other side is closed: every process on it has gone.
            ended_ = n == 0 || errno == EIO;
            return !ended_;
        }
        // Nothing to read: the program may have ended while something of Wine's keeps
        // the terminal open.
        ended_ = reap().has_value() && ready == 0;
        return !ended_;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::optional<int> status_;
    bool ended_ = false;
    screen screen_;
};

}  // namespace

void run_console(const std::vector<std::string>& command, bool refused, bool by_cmd)
{
    const std::string typed = refused ? "abc" : "1 10";
    std::string session = join(shared::prompt_a, typed, "\n");
    int expected_status = 0;
    if (refused) {
        session += about(shared::not_integer, 'a') + "\n";
        expected_status = 1;
    } else {
        // The screen shows no blank at the end of a line.
        std::string powers = powers_line(1, 10);
        powers.pop_back();
        session += join(shared::prompt_b, shared::header, "\n", powers, "\n");
    }

    terminal console(command);
    console.wait_for(shared::prompt_a.substr(0, shared::prompt_a.size() - 1));
    console.wait_until_reading();
    console.type(typed + "\r\r");
    std::optional<int> status;
    if (by_cmd) {
        status = console.status_after(step_timeout);
        if (!status) {
            throw failure("sharing its console, the program did not end by itself; the screen shows " +
                          visible(console.shown()));
        }
        session.pop_back();
    } else {
        console.wait_for(join(session, shared::question));
        if (const auto early = console.status_after(std::chrono::seconds(2))) {
            throw failure("the program ended with status " + std::to_string(*early) +
                          " without waiting for Enter (the Enter typed ahead must not answer the question)");
        }
        console.type("\r");
        status = console.status_after(step_timeout);
        if (!status) {
            throw failure("the program did not end after Enter; the screen shows " + visible(console.shown()));
        }
        session += shared::question;
    }
    const std::string shown = console.shown();
    if (shown != session) {
        throw failure("the screen shows " + visible(shown) + ", expected " + visible(session));
    }
    if (*status != expected_status) {
        throw failure("exit status " + std::to_string(*status) + ", expected " + std::to_string(expected_status));
    }
    std::fputs((shown + "\n").c_str(), stdout);
}

}  // namespace driver
