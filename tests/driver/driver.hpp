// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the driver's parts share: the verdicts, what a run gives and what it must give, the
// program under test on pipes (pipes.cpp) and at a console (console.cpp). The program's
// texts and the time limits are in shared.hpp, which tests/texts.cmake writes from
// tests/texts.txt and tests/limits.cmake.
#pragma once

#include "shared.hpp"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace driver {

using clock_type = std::chrono::steady_clock;

// How long the driver waits for any one answer of the program.
constexpr auto step_timeout = std::chrono::seconds(shared::limit_run);

// A failed expectation; main prints it and exits 1.
struct failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Texts joined: the program's, as string views, and the driver's own.
template <typename... Parts> std::string join(const Parts&... parts)
{
    std::string joined;
    (joined.append(parts), ...);
    return joined;
}

// A message with the bound's letter in place of its %c.
std::string about(std::string_view message, char letter);

// The powers 2^0..2^30 that lie in [a, b], each followed by one blank: the line after the
// header, listed from the table of powers, not by a scan.
std::string powers_line(std::int64_t a, std::int64_t b);

// What a run gave, or what it must give.
struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

// What the program must answer, with `newline` for its line break: to bounds it takes, or
// to input refused at bound `letter` with `message` (the prompts up to it, one line on
// standard error).
outcome answer_powers(std::int64_t a, std::int64_t b, std::string_view newline);
outcome answer_refused(char letter, std::string_view message, std::string_view newline);

// Compares a run with what it should have given; the message names the input.
void check(const outcome& got, const outcome& want, std::string_view input);

// A random input, drawn from `rng`, with the answer that follows from how it was built.
std::pair<std::string, outcome> random_case(std::mt19937_64& rng, std::string_view newline);

// Shows control characters and the edges of a text, so a missing blank or line break is seen.
std::string visible(std::string_view text);

// In a child just forked: becomes the program under test, with the default SIGPIPE the
// driver itself ignores.
[[noreturn]] void exec_command(const std::vector<std::string>& command);

// The program under test, running with its three standard streams on pipes.
class child {
  public:
    explicit child(const std::vector<std::string>& command);
    child(const child&) = delete;
    child& operator=(const child&) = delete;
    child(child&&) = delete;
    child& operator=(child&&) = delete;
    ~child();

    // Types text on the program's standard input.
    void type(std::string_view text) const;
    void close_input();
    // Waits until standard output holds `text`, or fails after the step's timeout.
    void wait_for(std::string_view text, std::string_view what);
    // What standard output has brought so far.
    [[nodiscard]] const std::string& output_so_far() const { return result_.out; }
    // Reads both outputs to their end and collects the exit status.
    outcome finish(clock_type::duration timeout = step_timeout);

  private:
    bool pump(clock_type::time_point deadline);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    outcome result_;
};

// A Windows program at a console, as a person sees it (console.cpp, built only where the
// Windows program is tested): started alone in a console of its own (a double-click) it
// asks for Enter after its result and waits for it, and an Enter typed ahead does not
// answer; sharing the console of cmd (by_cmd), it ends by itself. With refused, it is
// typed what it must refuse.
void run_console(const std::vector<std::string>& command, bool refused, bool by_cmd);

}  // namespace driver
