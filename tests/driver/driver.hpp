// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the driver's parts share: the verdicts, the program's texts, what a run gives, and
// the program under test on pipes (pipes.cpp).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace driver {

using clock_type = std::chrono::steady_clock;

constexpr auto step_timeout = std::chrono::seconds(15);

// A failed expectation; main prints it and exits 1.
struct failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A test that cannot run on this machine; main says why and exits with the skip status.
struct cannot_run : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The status CTest counts as skipped (SKIP_RETURN_CODE in tests/CMakeLists.txt).
constexpr int skip_status = 77;

// The program's own texts, from tests/texts.txt, which every test takes them from (here
// compiled in: tests/texts.cmake writes them as program_texts.hpp).
struct texts {
    std::string prompt_a;
    std::string prompt_b;
    std::string header;
    std::string missing;  // a message: %c stands for the bound's letter
    std::string not_integer;
    std::string out_of_range;
    std::string question;

    static texts program();
    // A message with the bound's letter in place of its %c.
    [[nodiscard]] static std::string about(const std::string& message, char letter);
};

// The powers 2^0..2^30 that lie in [a, b], each followed by one blank: the line after the
// header, listed from the table of powers, not by a scan.
[[nodiscard]] std::string powers_line(std::int64_t a, std::int64_t b);

// What a run gave, or what it must give.
struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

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

// What the program must answer to valid bounds, or to input refused at one bound
// (answers.cpp, with the random inputs).
class answers {
  public:
    answers(texts said, bool crlf) : said_(std::move(said)), newline_(crlf ? "\r\n" : "\n") {}

    // The powers 2^0..2^30 that lie in [a, b], listed from the table of powers, not by a scan.
    [[nodiscard]] outcome powers(std::int64_t a, std::int64_t b) const;
    // Input refused at bound `letter` with the message `message` of texts: the prompts up
    // to it, one line on standard error.
    [[nodiscard]] outcome refused(char letter, const std::string& message) const;
    [[nodiscard]] const texts& said() const { return said_; }

  private:
    texts said_;
    std::string newline_;
};

// Compares a run with what it should have given; the message names the input.
void check(const outcome& got, const outcome& want, std::string_view input);

// Random inputs, each with the answer that follows from how it was built.
class random_inputs {
  public:
    explicit random_inputs(std::uint64_t seed);
    random_inputs(const random_inputs&) = delete;
    random_inputs& operator=(const random_inputs&) = delete;
    random_inputs(random_inputs&&) = delete;
    random_inputs& operator=(random_inputs&&) = delete;
    ~random_inputs();

    std::pair<std::string, outcome> next(const answers& answer);

  private:
    class generator;
    std::unique_ptr<generator> generator_;
};

}  // namespace driver
