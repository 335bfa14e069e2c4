// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Drives puteri2 for what a table of fixed inputs cannot show; each mode's function says what.
//   puteri2-driver typed|same-line|streaming [--crlf] -- <command...>
//   puteri2-driver random [--crlf] [--count N] -- <command...>        (PUTERI2_SEED=N gives the seed)
//   puteri2-driver console [--refused] [--shared] -- <command...>
// <command...> is the program after its emulator; --crlf expects a Windows text stream's CR LF.
#include "driver.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace driver;

namespace {

struct options {
    std::string mode;
    std::string newline = "\n";
    bool refused = false;
    bool shared = false;
    int count = 1000;
    std::vector<std::string> command;
};

// typed: a person reads each prompt, then types the value; standard input stays open, so a
// prompt held back in a buffer times out. Prints the session as a terminal shows it.
// same-line: both bounds on one line; the second read takes the waiting number at once.
void run_typed(const options& opt)
{
    child program(opt.command);
    program.wait_for(shared::prompt_a, "the prompt for a");
    if (opt.mode == "same-line") {
        program.type("7 100\n");
        check(program.finish(), answer_powers(7, 100, opt.newline), "7 100\\n, standard input left open");
        return;
    }
    program.type("1\n");
    program.wait_for(shared::prompt_b, "the prompt for b");
    program.type("10\n");
    check(program.finish(), answer_powers(1, 10, opt.newline), "1\\n and 10\\n, each after its prompt");
    const std::string session =
        join(shared::prompt_a, "1\n", shared::prompt_b, "10\n", shared::header, "\n", powers_line(1, 10));
    std::fputs(session.c_str(), stdout);
}

// streaming: in [1, 2^30] the first powers must arrive before 2^30, not all at the end. The
// whole scan's deadline follows the machine (tests/limits.cmake), timed on a share of it.
void run_streaming(const options& opt)
{
    const auto start = clock_type::now();
    child reference(opt.command);
    reference.type("1 " + std::to_string((std::int64_t{1} << 30) / shared::wide_share) + "\n");
    reference.finish();
    const auto limit = std::max<clock_type::duration>(step_timeout, (clock_type::now() - start) * shared::wide_share *
                                                                        shared::wide_margin);

    child program(opt.command);
    program.type("1 1073741824\n");
    program.wait_for(join(shared::header, opt.newline, powers_line(1, 8)), "the first powers, 1 2 4 8,");
    if (program.so_far().out.find("1073741824 ") != std::string::npos) {
        throw failure("the first powers arrived only together with the last one: " + visible(program.so_far().out));
    }
    check(program.finish(limit), answer_powers(1, 1073741824, opt.newline), "1 1073741824\\n, input left open");
}

// random: many random inputs, drawn from PUTERI2_SEED or the clock, which is printed first.
void run_random(const options& opt)
{
    const char* given = std::getenv("PUTERI2_SEED");
    const std::string seed =
        given != nullptr && *given != '\0' ? given : std::to_string(clock_type::now().time_since_epoch().count());
    std::printf("seed %s: PUTERI2_SEED=%s runs these inputs again\n", seed.c_str(), seed.c_str());
    std::fflush(stdout);
    std::mt19937_64 rng(std::stoull(seed));
    // A silent status 1 never reached the program's first write: Wine under load now and
    // then ends so before the program starts, and that start alone is tried again.
    const bool under_wine = opt.command.front().find("wine") != std::string::npos;
    const auto run = [&](const std::string& input) {
        child program(opt.command);
        program.type(input);
        program.close_input();
        return program.finish();
    };
    for (int n = 1; n <= opt.count; ++n) {
        const auto [input, want] = random_case(rng, opt.newline);
        outcome got = run(input);
        if (under_wine && got.status == 1 && got.out.empty() && got.err.empty()) {
            std::printf("case %d: Wine ended with status 1 before the program wrote anything; trying once more\n", n);
            got = run(input);
        }
        check(got, want, input, "case " + std::to_string(n) + " of seed " + seed + ": ");
    }
    std::printf("%d random cases passed\n", opt.count);
}

options parse(int argc, char** argv)
{
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const auto end = std::find(args.begin(), args.end(), "--");
    if (args.empty() || end == args.end() || end + 1 == args.end()) {
        throw failure("usage: puteri2-driver <mode> [<option>...] -- <command...> (driver.cpp's head)");
    }
    options opt;
    opt.mode = args.front();
    opt.command.assign(end + 1, args.end());
    for (auto arg = args.begin() + 1; arg != end; ++arg) {
        if (*arg == "--crlf") {
            opt.newline = "\r\n";
        } else if (*arg == "--refused") {
            opt.refused = true;
        } else if (*arg == "--shared") {
            opt.shared = true;
        } else if (*arg == "--count" && arg + 1 != end) {
            opt.count = std::stoi(*++arg);
        } else {
            throw failure("unknown argument " + *arg);
        }
    }
    return opt;
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const options opt = parse(argc, argv);
        if (opt.mode == "typed" || opt.mode == "same-line") {
            run_typed(opt);
        } else if (opt.mode == "streaming") {
            run_streaming(opt);
        } else if (opt.mode == "random") {
            run_random(opt);
#ifdef PUTERI2_DRIVER_CONSOLE
        } else if (opt.mode == "console") {
            run_console(opt.command, opt.refused, opt.shared);
#endif
        } else {
            throw failure("unknown mode " + opt.mode);
        }
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "FAILED: %s\n", e.what());
        return 1;
    }
    return 0;
}
