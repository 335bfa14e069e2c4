// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The driver's own parts where no run of the driver on the program can show a fault; each check's comment says what.
//   puteri2-driver-checks failed-start|descriptors|long-input|message-without-bound
// Linked with --wrap=close (CMakeLists.txt), so that a close of -1 is counted.
#include "driver.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>

namespace {
int& closes_of_none()
{
    static int count = 0;
    return count;
}
}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the names the linker's --wrap gives
extern "C" int __real_close(int fd);
extern "C" int __wrap_close(int fd)
{
    if (fd < 0) {
        ++closes_of_none();
    }
    return __real_close(fd);
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

using namespace driver;

namespace {

std::set<int> open_descriptors()
{
    std::set<int> open;
    for (int fd = 0; fd < 1024; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            open.insert(fd);
        }
    }
    return open;
}

std::string listed(const std::set<int>& fds)
{
    std::string list;
    for (const int fd : fds) {
        list += " " + std::to_string(fd);
    }
    return list;
}

// After `what`, the descriptors open before it, and none closed that was not open.
void expect_clean(const std::set<int>& before, const std::string& what)
{
    if (const std::set<int> after = open_descriptors(); after != before) {
        throw failure(what + " left other descriptors open: before" + listed(before) + ", after" + listed(after));
    }
    if (closes_of_none() != 0) {
        throw failure(what + " closed -1 " + std::to_string(closes_of_none()) + " times");
    }
}

// failed-start: with room for one pipe alone, the start fails naming why, and closes the pipe it had.
void failed_start()
{
    const std::set<int> before = open_descriptors();
    int limit = 0;  // the lowest limit below which two descriptors are free
    for (int free = 0; free < 2; ++limit) {
        free += before.count(limit) == 0 ? 1 : 0;
    }
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(limit);
    ::setrlimit(RLIMIT_NOFILE, &low);
    std::string error = "none";
    try {
        const child program({"true"});
    } catch (const failure& e) {
        error = e.what();
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    const std::string want = join("starting the program: ", std::strerror(EMFILE));
    if (error != want) {
        throw failure("with room for one pipe, the start's error is " + visible(error) + ", not " + visible(want));
    }
    expect_clean(before, "the failed start");
}

// descriptors: a run on pipes, then one on a pseudo-terminal, each closes what it opened, once.
void descriptors()
{
    const std::set<int> before = open_descriptors();
    {
        child program({"true"});
        program.close_input();
        program.finish();
    }
    {
        const winsize size{24, 80, 0, 0};
        child program({"true"}, &size);
        program.finish();
    }
    expect_clean(before, "a run on pipes and one on a pseudo-terminal");
}

// long-input: cat, which writes as it reads, takes an input of many pipes' worth whole and gives it back.
void long_input()
{
    std::string input;
    for (int line = 0; input.size() < std::size_t{256} * 1024; ++line) {
        input += std::to_string(line) + "\n";
    }
    child program({"cat"});
    program.type(input);
    program.close_input();
    const outcome got = program.finish();
    if (got.out != input || got.status != 0) {
        throw failure(join("cat took ", std::to_string(input.size()), " bytes and gave back ",
                           std::to_string(got.out.size()), ", status ", std::to_string(got.status)));
    }
}

// message-without-bound: a message that names no bound (unreadable input) is expected as it is written.
void message_without_bound()
{
    const outcome got = answer_refused('a', shared::unreadable, "\n");
    const outcome want = {std::string(shared::prompt_a), join(shared::unreadable, "\n"), 1};
    check(got, want, "(none: the answer alone)", "the answer to a message without %c: ");
}

// A check that hangs fails, once the limit of one run has passed.
void on_alarm(int /*signal*/)
{
    static constexpr char said[] = "FAILED: the check did not end in tests/limits.cmake's limit_run\n";
    [[maybe_unused]] const ssize_t n = ::write(2, said, sizeof said - 1);
    ::_exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGALRM, on_alarm);
    ::alarm(static_cast<unsigned>(shared::limit_run));
    const std::string check = argc == 2 ? argv[1] : "";
    try {
        if (check == "failed-start") {
            failed_start();
        } else if (check == "descriptors") {
            descriptors();
        } else if (check == "long-input") {
            long_input();
        } else if (check == "message-without-bound") {
            message_without_bound();
        } else {
            throw failure("usage: puteri2-driver-checks failed-start|descriptors|long-input|message-without-bound");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FAILED: %s\n", e.what());
        return 1;
    }
    std::printf("%s: passed\n", check.c_str());
    return 0;
}
