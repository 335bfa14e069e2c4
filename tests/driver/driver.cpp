// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Drives puteri2 through pipes, for what a table of fixed inputs cannot show: that each
// prompt arrives before the program waits for its value, that each power arrives while
// the scan goes on, and that many random inputs get the answer computed independently of
// the program's scan. Where the Windows program is tested, the console mode runs it in a
// pseudo-terminal, where Wine gives it a console, and reads the screen a person would see.
// Its parts: pipes.cpp runs the program, answers.cpp knows what it must answer and makes
// the random inputs, console.cpp is the console harness.
//
//   puteri2-driver typed     [--crlf] -- <command...>   answers each prompt as a person would
//   puteri2-driver same-line [--crlf] -- <command...>   types both bounds on one line
//   puteri2-driver streaming [--crlf] --scan-timeout S -- <command...>
//         reads the powers of [1, 2^30] as they come; the scan may take S seconds
//   puteri2-driver random    [--crlf] [--seed N] [--count N] -- <command...>
//   puteri2-driver console   [--refused] [--shared] -- <command...>
//         types "1 10" (or "abc" with --refused) and Enter, and one Enter more ahead of
//         time; the program must show its result (or its message), then ask for Enter on
//         a line of its own and wait, and exit with its status once Enter is pressed.
//         With --shared (a program started by cmd /c) it must end by itself, asking nothing.
//
// <command...> is the program, after its emulator if it has one. --crlf expects the line
// breaks of a Windows text-mode stream.
// The seed comes from --seed, else from PUTERI2_SEED, else from the clock; it is printed,
// so a failure can be replayed. A test that cannot run here exits with status 77.
#include "driver.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#ifdef PUTERI2_DRIVER_CONSOLE
#include "console.hpp"
#endif

using namespace driver;

namespace {

struct options {
    std::string mode;
    bool crlf = false;
    bool refused = false;
    bool shared = false;
    std::optional<std::uint64_t> seed;
    int count = 1000;
    std::chrono::seconds scan_timeout{0};
    std::vector<std::string> command;
};

// A person at the console: reads each prompt, then types the value and Enter. Standard
// input stays open, so a prompt held back in a buffer shows as a timeout, not a pass.
void run_typed(const options& opt)
{
    const answers answer(texts::program(), opt.crlf);
    const texts& said = answer.said();
    child program(opt.command);
    program.wait_for(said.prompt_a, "the prompt for a");
    program.type("1\n");
    program.wait_for(said.prompt_b, "the prompt for b");
    program.type("10\n");
    check(program.finish(), answer.powers(1, 10), "1\\n (after the prompt for a), 10\\n (after the prompt for b)");

    // The session as a console shows it, where the terminal echoes what is typed.
    const std::string session =
        said.prompt_a + "1\n" + said.prompt_b + "10\n" + said.header + "\n" + powers_line(1, 10);
    std::fputs(session.c_str(), stdout);
}

// Both bounds on one line: the second prompt still appears, and the second read takes
// the waiting number without waiting for another line.
void run_same_line(const options& opt)
{
    const answers answer(texts::program(), opt.crlf);
    child program(opt.command);
    program.wait_for(answer.said().prompt_a, "the prompt for a");
    program.type("7 100\n");
    check(program.finish(), answer.powers(7, 100), "7 100\\n, standard input left open");
}

// The scan of [1, 2^30] finds 1, 2, 4 and 8 among its first candidates and 2^30 after
// 2^30 of them. A program that passes each power on when it finds it lets them arrive
// while 2^30 has not; one that holds its output back until the end delivers all at once,
// and the first powers arrive only with the last. Nothing is timed but the deadlines.
void run_streaming(const options& opt)
{
    const answers answer(texts::program(), opt.crlf);
    const std::string newline = opt.crlf ? "\r\n" : "\n";
    child program(opt.command);
    program.type("1 1073741824\n");
    program.wait_for(answer.said().header + newline + powers_line(1, 8), "the first powers, 1 2 4 8,");
    if (program.output_so_far().find("1073741824 ") != std::string::npos) {
        throw failure("the first powers arrived only together with the last one: " + visible(program.output_so_far()));
    }
    check(program.finish(opt.scan_timeout), answer.powers(1, 1073741824), "1 1073741824\\n, standard input left open");
}

void run_random(const options& opt)
{
    const std::uint64_t seed =
        opt.seed.value_or(static_cast<std::uint64_t>(clock_type::now().time_since_epoch().count()));
    std::printf("seed %llu (replay with PUTERI2_SEED=%llu)\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    const answers answer(texts::program(), opt.crlf);
    random_inputs cases(seed);
    // The program writes its first prompt, or a message, before anything else, so a run
    // with neither and status 1 never reached it: under load, Wine now and then ends so,
    // silently, before the program starts. That start alone is tried once more.
    const bool under_wine = opt.command.front().find("wine") != std::string::npos;
    const auto run = [&](const std::string& input) {
        child program(opt.command);
        program.type(input);
        program.close_input();
        return program.finish();
    };
    for (int n = 1; n <= opt.count; ++n) {
        const auto [input, want] = cases.next(answer);
        outcome got = run(input);
        if (under_wine && got.status == 1 && got.out.empty() && got.err.empty()) {
            std::printf("case %d: Wine ended with status 1 before the program wrote anything; trying once more\n", n);
            got = run(input);
        }
        try {
            check(got, want, input);
        } catch (const failure& e) {
            throw failure("case " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " + e.what());
        }
    }
    std::printf("%d random cases passed\n", opt.count);
}

std::optional<std::uint64_t> seed_from_environment()
{
    const char* env = std::getenv("PUTERI2_SEED");
    if (env == nullptr || *env == '\0') {
        return std::nullopt;
    }
    return std::stoull(env);
}

// Takes the option at argv[n], and its value after it where it has one.
void take_option(options& opt, int& n, int argc, char** argv)
{
    const std::string_view arg = argv[n];
    const bool has_value = n + 1 < argc;
    if (arg == "--crlf") {
        opt.crlf = true;
    } else if (arg == "--refused") {
        opt.refused = true;
    } else if (arg == "--shared") {
        opt.shared = true;
    } else if (arg == "--seed" && has_value) {
        opt.seed = std::stoull(argv[++n]);
    } else if (arg == "--count" && has_value) {
        opt.count = std::stoi(argv[++n]);
    } else if (arg == "--scan-timeout" && has_value) {
        opt.scan_timeout = std::chrono::seconds(std::stoi(argv[++n]));
    } else {
        throw failure("unknown argument " + std::string(arg));
    }
}

options parse(int argc, char** argv)
{
    options opt;
    int n = 1;
    if (n < argc) {
        opt.mode = argv[n++];
    }
    for (; n < argc; ++n) {
        if (std::string_view(argv[n]) == "--") {
            opt.command.assign(argv + n + 1, argv + argc);
            break;
        }
        take_option(opt, n, argc, argv);
    }
    if (!opt.seed) {
        opt.seed = seed_from_environment();
    }
    if (opt.command.empty() || (opt.mode == "streaming" && opt.scan_timeout.count() <= 0)) {
        throw failure("usage: puteri2-driver typed|same-line|streaming|random|console [--crlf] "
                      "[--seed N] [--count N] [--scan-timeout S] -- <command...>");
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
#ifdef PUTERI2_DRIVER_CONSOLE
        } else if (opt.mode == "console") {
            run_console(texts::program(), opt.command, opt.refused, opt.shared);
#endif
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
