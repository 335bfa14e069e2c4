// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Drives puteri2 through pipes, for what a table of fixed inputs cannot show: that each
// prompt arrives before the program waits for its value, that each power arrives while
// the scan goes on, and that many random inputs get the answer computed here
// independently of the program's scan. The console mode runs a Windows program in a
// pseudo-terminal, where Wine gives it a console, and reads the screen a person would see.
//
//   puteri2-driver typed     [--crlf] -- <command...>   answers each prompt as a person would
//   puteri2-driver same-line [--crlf] -- <command...>   types both bounds on one line
//   puteri2-driver streaming [--crlf] -- <command...>   reads the powers of [1, 2^30] as they come
//   puteri2-driver random    [--crlf] [--seed N] [--count N] -- <command...>
//   puteri2-driver console   [--refused] [--shared] -- <command...>
//         types "1 10" (or "abc" with --refused) and Enter, and one Enter more ahead of
//         time; the program must show its result (or its message), then ask for Enter on
//         a line of its own and wait, and exit with its status once Enter is pressed.
//         With --shared (a program started by cmd /c) it must end by itself, asking nothing.
//
// <command...> is the program, after its emulator if it has one. --crlf expects the line
// breaks of a Windows text-mode stream. The seed comes from --seed, else from
// PUTERI2_SEED, else from the clock; it is printed, so a failure can be replayed.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

constexpr auto step_timeout = std::chrono::seconds(15);
// The whole scan of [1, 2^30]: seconds natively, 45 s under qemu; the test's own limit is 120 s.
constexpr auto scan_timeout = std::chrono::seconds(100);

constexpr std::string_view prompt_a = "Introduceti valoare lui a: ";
constexpr std::string_view prompt_b = "Introduceti valoare lui b: ";
constexpr std::string_view header = "Puterile lui 2 din intervalul [a,b] sunt:";

struct options {
    std::string mode;
    bool crlf = false;
    bool refused = false;
    bool shared = false;
    std::optional<std::uint64_t> seed;
    int count = 1000;
    std::vector<std::string> command;
};

// What a run gave, or what it must give.
struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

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

// Shows control characters and the edges of a text, so a missing blank or line break is seen.
std::string visible(std::string_view text)
{
    std::string shown = "[";
    for (const char c : text) {
        switch (c) {
        case '\n': shown += "\\n"; break;
        case '\r': shown += "\\r"; break;
        case '\t': shown += "\\t"; break;
        case '\v': shown += "\\v"; break;
        case '\f': shown += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                shown += code;
            } else {
                shown += c;
            }
        }
    }
    return shown + "]";
}

// In a child just forked: becomes the program under test, with the default SIGPIPE the
// driver itself ignores.
[[noreturn]] void exec_command(const std::vector<std::string>& command)
{
    std::signal(SIGPIPE, SIG_DFL);
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    std::transform(args.begin(), args.end(), std::back_inserter(argv), [](std::string& arg) { return arg.data(); });
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    std::fprintf(stderr, "exec %s: %s\n", argv[0], std::strerror(errno));
    ::_exit(127);
}

// The program under test, running with its three standard streams on pipes.
class child {
  public:
    explicit child(const std::vector<std::string>& command)
    {
        int in[2];
        int out[2];
        int err[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
            throw failure(std::string("pipe: ") + std::strerror(errno));
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            throw failure(std::string("fork: ") + std::strerror(errno));
        }
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
                ::close(fd);
            }
            exec_command(command);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }

    child(const child&) = delete;
    child& operator=(const child&) = delete;
    child(child&&) = delete;
    child& operator=(child&&) = delete;

    ~child()
    {
        close_input();
        for (const int fd : {out_, err_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Types text on the program's standard input.
    void type(std::string_view text) const
    {
        while (!text.empty()) {
            const ssize_t n = ::write(in_, text.data(), text.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                // The program may rightly stop reading early (refused input); what it
                // wrote is judged, not this.
                return;
            }
            text.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void close_input()
    {
        if (in_ >= 0) {
            ::close(in_);
            in_ = -1;
        }
    }

    // Waits until standard output holds `text`, or fails after the step's timeout.
    void wait_for(std::string_view text, std::string_view what)
    {
        const auto deadline = clock_type::now() + step_timeout;
        while (result_.out.find(text) == std::string::npos) {
            if (!pump(deadline)) {
                throw failure(std::string(what) + " did not arrive; standard output so far: " + visible(result_.out) +
                              ", standard error: " + visible(result_.err));
            }
        }
    }

    // What standard output has brought so far.
    [[nodiscard]] const std::string& output_so_far() const { return result_.out; }

    // Reads both outputs to their end and collects the exit status.
    outcome finish(clock_type::duration timeout = step_timeout)
    {
        const auto deadline = clock_type::now() + timeout;
        while (out_ >= 0 || err_ >= 0) {
            if (!pump(deadline)) {
                throw failure("the program did not end; standard output so far: " + visible(result_.out));
            }
        }
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result_;
    }

  private:
    // Moves whatever the program wrote into the result; false once the deadline passed
    // or both outputs ended.
    bool pump(clock_type::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
        if (left.count() <= 0 || (out_ < 0 && err_ < 0)) {
            return false;
        }
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            throw failure(std::string("poll: ") + std::strerror(errno));
        }
        drain(fds[0], out_, result_.out);
        drain(fds[1], err_, result_.err);
        return true;
    }

    static void drain(const pollfd& polled, int& fd, std::string& into)
    {
        if (fd < 0 || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            return;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    outcome result_;
};

// What the program must answer to valid bounds, or to input refused at one bound.
class answers {
  public:
    explicit answers(bool crlf) : newline_(crlf ? "\r\n" : "\n") {}

    // The powers 2^0..2^30 that lie in [a, b], listed from the table of powers, not by a scan.
    [[nodiscard]] outcome powers(std::int64_t a, std::int64_t b) const
    {
        outcome e;
        e.status = 0;
        e.out = std::string(prompt_a) + std::string(prompt_b) + std::string(header) + newline_;
        for (int n = 0; n <= 30; ++n) {
            const std::int64_t p = std::int64_t{1} << n;
            if (a <= p && p <= b) {
                e.out += std::to_string(p) + " ";
            }
        }
        return e;
    }

    // Input refused at bound `letter`: the prompts up to it, one line on standard error.
    [[nodiscard]] outcome refused(char letter, std::string_view message) const
    {
        outcome e;
        e.out = std::string(prompt_a);
        if (letter == 'b') {
            e.out += prompt_b;
        }
        e.err = std::string(message) + newline_;
        e.status = 1;
        return e;
    }

  private:
    std::string newline_;
};

// Compares a run with what it should have given; the message names the input.
void check(const outcome& got, const outcome& want, std::string_view input)
{
    std::string report;
    if (got.out != want.out) {
        report +=
            "\n standard output expected " + visible(want.out) + "\n                 actual   " + visible(got.out);
    }
    if (got.err != want.err) {
        report +=
            "\n standard error  expected " + visible(want.err) + "\n                 actual   " + visible(got.err);
    }
    if (got.status != want.status) {
        report +=
            "\n exit status     expected " + std::to_string(want.status) + ", actual " + std::to_string(got.status);
    }
    if (!report.empty()) {
        throw failure("input " + visible(input) + report);
    }
}

// A person at the console: reads each prompt, then types the value and Enter. Standard
// input stays open, so a prompt held back in a buffer shows as a timeout, not a pass.
void run_typed(const options& opt)
{
    const answers answer(opt.crlf);
    child program(opt.command);
    program.wait_for(prompt_a, "the prompt for a");
    program.type("1\n");
    program.wait_for(prompt_b, "the prompt for b");
    program.type("10\n");
    check(program.finish(), answer.powers(1, 10), "1\\n (after the prompt for a), 10\\n (after the prompt for b)");

    // The session as a console shows it, where the terminal echoes what is typed.
    const std::string session =
        std::string(prompt_a) + "1\n" + std::string(prompt_b) + "10\n" + std::string(header) + "\n1 2 4 8 ";
    std::fputs(session.c_str(), stdout);
}

// Both bounds on one line: the second prompt still appears, and the second read takes
// the waiting number without waiting for another line.
void run_same_line(const options& opt)
{
    const answers answer(opt.crlf);
    child program(opt.command);
    program.wait_for(prompt_a, "the prompt for a");
    program.type("7 100\n");
    check(program.finish(), answer.powers(7, 100), "7 100\\n, standard input left open");
}

// The scan of [1, 2^30] finds 1, 2, 4 and 8 among its first candidates and 2^30 after
// 2^30 of them. A program that passes each power on when it finds it lets them arrive
// while 2^30 has not; one that holds its output back until the end delivers all at once,
// and the first powers arrive only with the last. Nothing is timed but the deadlines.
void run_streaming(const options& opt)
{
    const answers answer(opt.crlf);
    const std::string newline = opt.crlf ? "\r\n" : "\n";
    child program(opt.command);
    program.type("1 1073741824\n");
    program.wait_for(std::string(header) + newline + "1 2 4 8 ", "the first powers, 1 2 4 8,");
    if (program.output_so_far().find("1073741824 ") != std::string::npos) {
        throw failure("the first powers arrived only together with the last one: " + visible(program.output_so_far()));
    }
    check(program.finish(scan_timeout), answer.powers(1, 1073741824), "1 1073741824\\n, standard input left open");
}

// Builds random inputs whose right answer follows from how they were built.
class generator {
  public:
    explicit generator(std::uint64_t seed) : rng_(seed) {}

    struct token {
        std::string text;
        enum class kind { number, too_large, garbage, missing } what;
        std::int64_t value = 0;
    };

    // One random case: its input and the expected answer.
    std::pair<std::string, outcome> next(const answers& answer)
    {
        const token a = bound(std::nullopt);
        std::string input = blanks() + a.text;
        if (a.what != token::kind::number) {
            return {input + tail(a), answer.refused('a', reason(a, 'a'))};
        }
        const token b = bound(a.value);
        input += separator(b) + b.text;
        if (b.what != token::kind::number) {
            return {input + tail(b), answer.refused('b', reason(b, 'b'))};
        }
        return {input + trailing(), answer.powers(a.value, b.value)};
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    bool chance(int percent) { return pick(1, 100) <= percent; }

    static std::string reason(const token& t, char letter)
    {
        const std::string who = std::string("lui ") + letter;
        switch (t.what) {
        case token::kind::missing: return "Eroare: lipseste valoarea " + who + ".";
        case token::kind::garbage: return "Eroare: valoarea " + who + " nu este un numar intreg.";
        default: return "Eroare: valoarea " + who + " nu este intre -2147483648 si 2147483647.";
        }
    }

    // White space of every kind "%d" skips, often none.
    std::string blanks()
    {
        static constexpr std::string_view kinds = " \t\n\v\f\r";
        std::string text;
        for (int n = chance(40) ? 0 : pick(1, 6); n > 0; --n) {
            text += kinds[static_cast<std::size_t>(pick(0, static_cast<int>(kinds.size()) - 1))];
        }
        return text;
    }

    // Between two bounds: digits must not run into the digits of the bound before.
    std::string separator(const token& next)
    {
        std::string text = blanks();
        if (text.empty() && !next.text.empty() && next.text.front() >= '0' && next.text.front() <= '9') {
            text = " ";
        }
        return text;
    }

    // Values where faults hide: around 0 and 1, around each power of two, at 2^30 and at
    // the 32-bit limits.
    std::int64_t interesting()
    {
        switch (pick(0, 4)) {
        case 0: return pick(-3, 3);
        case 1: return (std::int64_t{1} << pick(0, 31)) + pick(-3, 3);
        case 2: return (std::int64_t{1} << 30) + pick(-40, 40);
        case 3: return (chance(50) ? INT32_MIN : INT32_MAX) + (chance(50) ? pick(0, 40) : -pick(0, 40));
        default: return std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(rng_);
        }
    }

    static std::int64_t clamp32(std::int64_t v) { return std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX); }

    // The text of a number as "%d" takes it: a sign perhaps, leading zeros perhaps.
    std::string spell(std::int64_t value)
    {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (chance(20)) {
            digits.insert(0, static_cast<std::size_t>(pick(1, 25)), '0');
        }
        if (value < 0) {
            return "-" + digits;
        }
        if (value == 0 && chance(20)) {
            return "-" + digits;
        }
        return chance(20) ? "+" + digits : digits;
    }

    // A bound; the upper one stays within a few thousand of the lower one (or below it),
    // so every run ends in milliseconds.
    token bound(std::optional<std::int64_t> lower)
    {
        const int roll = pick(1, 100);
        if (roll <= 70) {
            std::int64_t v = interesting();
            if (lower && (chance(80) || v > *lower + 3000)) {
                v = *lower + (chance(85) ? pick(0, 3000) : -pick(1, 100));
            }
            v = clamp32(v);
            return {spell(v), token::kind::number, v};
        }
        if (roll <= 80) {
            return {too_large(), token::kind::too_large};
        }
        if (roll <= 92) {
            return {garbage(), token::kind::garbage};
        }
        return {"", token::kind::missing};
    }

    // A number outside the 32-bit range, just outside or far outside.
    std::string too_large()
    {
        if (chance(50)) {
            return chance(50) ? ("+" + std::to_string(std::int64_t{INT32_MAX} + pick(1, 1000)))
                              : std::to_string(std::int64_t{INT32_MIN} - pick(1, 1000));
        }
        std::string digits(1, static_cast<char>('1' + pick(0, 8)));
        for (int n = pick(10, 40); n > 0; --n) {
            digits += static_cast<char>('0' + pick(0, 9));
        }
        return (chance(30) ? "-" : "") + digits;
    }

    // Text where a number should start but does not: never a digit first, and a sign
    // never followed by one. Bytes above 127 and NUL are in the mix.
    std::string garbage()
    {
        static const std::vector<std::string> samples = {
            "abc", "x",   ".5",  "-",  "+",        "- 5",  "+-3",
            "--1", "-+1", "e5",  ",",  "\xc4\x83", "\xff", std::string(1, '\0'),
            "a10", "#",   "(1)", "- ", "+\n2"};
        return samples[static_cast<std::size_t>(pick(0, static_cast<int>(samples.size()) - 1))];
    }

    // What may follow a valid upper bound: it must stay unread and change nothing.
    std::string trailing()
    {
        static const std::vector<std::string> samples = {"", "", "\n", " 5\n", "abc\n", ".75", " -3 9 x", "\n\n\n"};
        return samples[static_cast<std::size_t>(pick(0, static_cast<int>(samples.size()) - 1))];
    }

    // What may follow a refused bound: the program has stopped and must not read on.
    std::string tail(const token& t)
    {
        if (t.what == token::kind::missing) {
            return blanks();
        }
        return chance(50) ? "" : " 12 34\n";
    }

    std::mt19937_64 rng_;
};

void run_random(const options& opt)
{
    const std::uint64_t seed =
        opt.seed.value_or(static_cast<std::uint64_t>(clock_type::now().time_since_epoch().count()));
    std::printf("seed %llu (replay with PUTERI2_SEED=%llu)\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    const answers answer(opt.crlf);
    generator cases(seed);
    for (int n = 1; n <= opt.count; ++n) {
        const auto [input, want] = cases.next(answer);
        child program(opt.command);
        program.type(input);
        program.close_input();
        try {
            check(program.finish(), want, input);
        } catch (const failure& e) {
            throw failure("case " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " + e.what());
        }
    }
    std::printf("%d random cases passed\n", opt.count);
}

// What a terminal shows of what it was sent: the characters at their places, line by
// line. Wine's console draws with a few escape sequences (a blank as "erase to the end of
// the line, one column on"); those that only hide the cursor or set a title change
// nothing here.
class screen {
  public:
    void feed(std::string_view bytes)
    {
        for (const char c : bytes) {
            put(c);
        }
    }

    // The lines shown, without the blanks at their ends, which a screen does not show.
    [[nodiscard]] std::string text() const
    {
        std::string shown;
        for (std::size_t n = 0; n < lines_.size(); ++n) {
            std::string row = lines_[n];
            row.erase(row.find_last_not_of(' ') + 1);
            shown += row;
            if (n + 1 < lines_.size()) {
                shown += '\n';
            }
        }
        return shown;
    }

  private:
    void put(char c)
    {
        switch (state_) {
        case state::escape:
            state_ = c == '[' ? state::csi : c == ']' ? state::osc : state::text;
            parameters_.clear();
            break;
        case state::osc:
            // A title, ended by BEL or by ESC \.
            if (c == '\a' || c == '\x1b') {
                state_ = state::text;
            }
            break;
        case state::csi:
            if ((c >= '0' && c <= '9') || c == ';' || c == '?') {
                parameters_ += c;
            } else {
                control(c);
                state_ = state::text;
            }
            break;
        case state::text: text(c); break;
        }
    }

    void text(char c)
    {
        switch (c) {
        case '\x1b': state_ = state::escape; break;
        case '\r': column_ = 0; break;
        case '\n': ++row_; break;
        case '\b': column_ = column_ > 0 ? column_ - 1 : 0; break;
        case '\a': break;
        default: line().resize(std::max(line().size(), column_ + 1), ' '); line()[column_++] = c;
        }
    }

    // The sequences a console draws text with: cursor forward, back, to a column, and erase.
    void control(char final)
    {
        const std::size_t count =
            parameters_.empty() || parameters_[0] == '?' ? 1 : std::strtoul(parameters_.c_str(), nullptr, 10);
        switch (final) {
        case 'C': column_ += std::max<std::size_t>(count, 1); break;
        case 'D': column_ -= std::min(column_, std::max<std::size_t>(count, 1)); break;
        case 'G': column_ = std::max<std::size_t>(count, 1) - 1; break;
        case 'K':
            if (line().size() > column_) {
                line().resize(column_);
            }
            break;
        default: break;
        }
    }

    std::string& line()
    {
        if (lines_.size() <= row_) {
            lines_.resize(row_ + 1);
        }
        return lines_[row_];
    }

    enum class state { text, escape, csi, osc };
    state state_ = state::text;
    std::string parameters_;
    std::vector<std::string> lines_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
};

// The program under test in a pseudo-terminal of its own, as at a console window.
class terminal {
  public:
    explicit terminal(const std::vector<std::string>& command)
    {
        pid_ = ::forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ < 0) {
            throw cannot_run(std::string("no pseudo-terminal here: ") + std::strerror(errno));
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

    // Waits until the screen shows `text` at its end; fails after `timeout`.
    void wait_for(const std::string& text, clock_type::duration timeout)
    {
        const auto deadline = clock_type::now() + timeout;
        while (!ends_with(screen_.text(), text)) {
            if (!pump(deadline)) {
                throw failure("the screen did not come to show " + visible(text) + "; it shows " +
                              visible(screen_.text()));
            }
        }
    }

    // The exit status, once the program has ended, or nothing if it still runs after `wait`.
    std::optional<int> status_after(clock_type::duration wait)
    {
        const auto deadline = clock_type::now() + wait;
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
            if (ended == pid_) {
                pid_ = -1;
                pump(clock_type::now() + std::chrono::milliseconds(200));
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
    void wait_until_reading(clock_type::duration timeout)
    {
        const auto deadline = clock_type::now() + timeout;
        termios mode{};
        while (::tcgetattr(fd_, &mode) == 0 && (mode.c_lflag & ICANON) != 0) {
            if (!pump(std::min(deadline, clock_type::now() + std::chrono::milliseconds(50))) ||
                clock_type::now() >= deadline) {
                throw failure("the console never started reading; the screen shows " + visible(screen_.text()));
            }
        }
    }

    [[nodiscard]] std::string shown() const { return screen_.text(); }

  private:
    static bool ends_with(std::string_view text, std::string_view end)
    {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    }

    // Reads what the terminal was sent until the deadline; false once it has passed.
    bool pump(clock_type::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd polled{fd_, POLLIN, 0};
        if (::poll(&polled, 1, static_cast<int>(left.count())) > 0 && (polled.revents & POLLIN) != 0) {
            char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                screen_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    screen screen_;
};

// A Windows program at a console, as a person sees it: started alone in a console of its
// own (a double-click) it asks for Enter after its result and waits for it, and an Enter
// typed ahead does not answer; sharing the console of cmd, it ends by itself.
int run_console(const options& opt)
{
    const std::string typed = opt.refused ? "abc" : "1 10";
    std::string session = std::string(prompt_a) + typed + "\n";
    int expected_status = 0;
    if (opt.refused) {
        session += "Eroare: valoarea lui a nu este un numar intreg.\n";
        expected_status = 1;
    } else {
        session += std::string(prompt_b) + std::string(header) + "\n1 2 4 8\n";
    }
    const std::string question = "Apasati Enter pentru a inchide.";

    terminal console(opt.command);
    console.wait_for(std::string(prompt_a).substr(0, prompt_a.size() - 1), std::chrono::seconds(60));
    console.wait_until_reading(step_timeout);
    console.type(typed + "\r\r");
    std::optional<int> status;
    if (opt.shared) {
        status = console.status_after(step_timeout);
        if (!status) {
            throw failure("sharing its console, the program did not end by itself; the screen shows " +
                          visible(console.shown()));
        }
        session.pop_back();
    } else {
        console.wait_for(session + question, step_timeout);
        if (const auto early = console.status_after(std::chrono::seconds(2))) {
            throw failure("the program ended with status " + std::to_string(*early) +
                          " without waiting for Enter (the Enter typed ahead must not answer the question)");
        }
        console.type("\r");
        status = console.status_after(step_timeout);
        if (!status) {
            throw failure("the program did not end after Enter; the screen shows " + visible(console.shown()));
        }
        session += question;
    }
    const std::string shown = console.shown();
    if (shown != session) {
        throw failure("the screen shows " + visible(shown) + ", expected " + visible(session));
    }
    if (*status != expected_status) {
        throw failure("exit status " + std::to_string(*status) + ", expected " + std::to_string(expected_status));
    }
    std::fputs((shown + "\n").c_str(), stdout);
    return 0;
}

std::optional<std::uint64_t> seed_from_environment()
{
    const char* env = std::getenv("PUTERI2_SEED");
    if (env == nullptr || *env == '\0') {
        return std::nullopt;
    }
    return std::stoull(env);
}

options parse(int argc, char** argv)
{
    options opt;
    int n = 1;
    if (n < argc) {
        opt.mode = argv[n++];
    }
    for (; n < argc; ++n) {
        const std::string_view arg = argv[n];
        if (arg == "--") {
            opt.command.assign(argv + n + 1, argv + argc);
            break;
        }
        if (arg == "--crlf") {
            opt.crlf = true;
        } else if (arg == "--refused") {
            opt.refused = true;
        } else if (arg == "--shared") {
            opt.shared = true;
        } else if (arg == "--seed" && n + 1 < argc) {
            opt.seed = std::stoull(argv[++n]);
        } else if (arg == "--count" && n + 1 < argc) {
            opt.count = std::stoi(argv[++n]);
        } else {
            throw failure("unknown argument " + std::string(arg));
        }
    }
    if (!opt.seed) {
        opt.seed = seed_from_environment();
    }
    if (opt.command.empty()) {
        throw failure("usage: puteri2-driver typed|same-line|streaming|random|console [--crlf] [--seed N] [--count N] "
                      "-- <command...>");
    }
    return opt;
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const options opt = parse(argc, argv);
        if (opt.mode == "typed") {
            run_typed(opt);
        } else if (opt.mode == "same-line") {
            run_same_line(opt);
        } else if (opt.mode == "streaming") {
            run_streaming(opt);
        } else if (opt.mode == "random") {
            run_random(opt);
        } else if (opt.mode == "console") {
            return run_console(opt);
        } else {
            throw failure("unknown mode " + opt.mode);
        }
    } catch (const cannot_run& e) {
        std::printf("SKIP: %s\n", e.what());
        return skip_status;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "FAILED: %s\n", e.what());
        return 1;
    }
    return 0;
}
