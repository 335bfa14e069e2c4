// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Times two programs on the same standard input, interleaved: A B, B A, A B, ... so that
// a machine that slows down in the middle of a run slows both alike. Prints, on one line:
//
//   <median A s> <median B s> <median A/B> <lowest A/B> <highest A/B> <peak A KiB> <peak B KiB>
//
// The ratio is taken within each pair of runs, then the median over pairs; peak memory is
// the median over runs of the maximum resident set size the kernel reports.
//
//   interleave <pairs> <input file> <program A> <program B>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One of the two programs and what its runs measured.
struct contender {
    const char* path;
    std::vector<double> seconds;
    std::vector<long> peak_kib;
};

[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "interleave: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(2);
}

// One run of the program with its standard input from `input` and its output discarded;
// returns the seconds it took.
double run(contender& who, const char* input)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        die("fork");
    }
    if (pid == 0) {
        const int in = ::open(input, O_RDONLY | O_CLOEXEC);
        const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0) {
            ::_exit(126);
        }
        ::execl(who.path, who.path, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            die("wait4");
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // glibc's wait macros and struct rusage read unions, which the lint flags.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {  // NOLINT(cppcoreguidelines-pro-type-union-access)
        errno = 0;
        die(std::string(who.path) + " failed");
    }
    who.seconds.push_back(elapsed.count());
    who.peak_kib.push_back(usage.ru_maxrss);  // NOLINT(cppcoreguidelines-pro-type-union-access)
    return elapsed.count();
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long pairs = argc == 5 ? std::strtol(argv[1], &end, 10) : 0;
    if (pairs < 1 || pairs > 100000 || *end != '\0') {
        std::fprintf(stderr, "usage: interleave <pairs> <input file> <program A> <program B>\n");
        return 2;
    }
    const char* input = argv[2];
    contender a{argv[3], {}, {}};
    contender b{argv[4], {}, {}};

    std::vector<double> ratios;
    for (long pair = 0; pair < pairs; ++pair) {
        // Who goes first alternates.
        const bool a_first = pair % 2 == 0;
        const double first = run(a_first ? a : b, input);
        const double second = run(a_first ? b : a, input);
        ratios.push_back(a_first ? first / second : second / first);
    }
    std::printf("%.6f %.6f %.4f %.4f %.4f %ld %ld\n", median(a.seconds), median(b.seconds), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                median(a.peak_kib), median(b.peak_kib));
    return 0;
}
