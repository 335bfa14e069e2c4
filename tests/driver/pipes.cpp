// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The program under test as a child process, its standard streams on pipes.
#include "driver.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace driver {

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

void exec_command(const std::vector<std::string>& command)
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

child::child(const std::vector<std::string>& command)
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

child::~child()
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

void child::type(std::string_view text) const
{
    while (!text.empty()) {
        const ssize_t n = ::write(in_, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // The program may rightly stop reading early (refused input); what it wrote is
            // judged, not this.
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void child::close_input()
{
    if (in_ >= 0) {
        ::close(in_);
        in_ = -1;
    }
}

void child::wait_for(std::string_view text, std::string_view what)
{
    const auto deadline = clock_type::now() + step_timeout;
    while (result_.out.find(text) == std::string::npos) {
        if (!pump(deadline)) {
            throw failure(std::string(what) + " did not arrive; standard output so far: " + visible(result_.out) +
                          ", standard error: " + visible(result_.err));
        }
    }
}

outcome child::finish(clock_type::duration timeout)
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

namespace {

// Moves what one output has brought into `into`; closes it at its end.
void drain(const pollfd& polled, int& fd, std::string& into)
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

}  // namespace

// Moves whatever the program wrote into the result; false once the deadline passed or
// both outputs ended.
bool child::pump(clock_type::time_point deadline)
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

}  // namespace driver
