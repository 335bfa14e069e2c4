// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the driver's parts share; the program's texts and the time limits are in shared.hpp.
#pragma once

#include "shared.hpp"

#include <sys/ioctl.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace driver {

using clock_type = std::chrono::steady_clock;

constexpr auto step_timeout = std::chrono::seconds(shared::limit_run);

// A failed expectation; main prints it and exits 1.
struct failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Parts> std::string join(const Parts&... parts)
{
    std::string joined;
    (joined.append(parts), ...);
    return joined;
}

// What a run gave, or what it must give.
struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

// answers.cpp: the powers 2^0..2^30 in [a, b], each followed by a blank, from the table of
// powers; the answer to bounds the program takes, or to input refused at bound `letter`; the
// comparison of a run with its answer, naming where and the input; a random input and its answer.
std::string powers_line(std::int64_t a, std::int64_t b);
outcome answer_powers(std::int64_t a, std::int64_t b, std::string_view newline);
outcome answer_refused(char letter, std::string_view message, std::string_view newline);
void check(const outcome& got, const outcome& want, std::string_view input, const std::string& where = "");
std::pair<std::string, outcome> random_case(std::mt19937_64& rng, std::string_view newline);

// Shows control characters and the edges of a text, so a missing blank or line break is seen.
std::string visible(std::string_view text);

// The program under test, its standard streams on pipes, or on a pseudo-terminal of the size given.
class child {
  public:
    explicit child(const std::vector<std::string>& command, const winsize* terminal = nullptr);
    child(const child&) = delete;
    child& operator=(const child&) = delete;
    child(child&&) = delete;
    child& operator=(child&&) = delete;
    ~child();

    // Writes `text` as the program reads it, reading its outputs meanwhile; what it leaves unread is dropped.
    void type(std::string_view text);
    void close_input();
    // Reads the outputs until `done` holds: false after `timeout`, or once nothing more can come.
    bool wait_until(const std::function<bool()>& done, clock_type::duration timeout = step_timeout);
    void wait_for(std::string_view text, std::string_view what);
    [[nodiscard]] const outcome& so_far() const { return result_; }
    [[nodiscard]] bool ended() const { return out_ < 0 && err_ < 0; }
    // Reads both outputs to their end, or fails, and collects the exit status.
    outcome finish(clock_type::duration timeout = step_timeout);
    // In a pseudo-terminal (console.cpp): the screen a person sees, and whether keys are read one by one.
    [[nodiscard]] std::string screen() const;
    [[nodiscard]] bool raw() const;

  private:
    bool pump(clock_type::time_point deadline);
    void feed();
    bool reaped(int options);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string unread_;  // typed, not yet taken by the program
    outcome result_;
};

// A Windows program at a console, as a person sees it (console.cpp): alone in a console of
// its own (a double-click) it asks for Enter after its result; sharing cmd's, it ends by itself.
void run_console(const std::vector<std::string>& command, bool refused, bool by_cmd);

}  // namespace driver
