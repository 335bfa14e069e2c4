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
#include <tuple>

namespace driver {

std::string visible(std::string_view text)
{
    static constexpr std::string_view controls = "\n\r\t\v\f";
    static constexpr std::string_view names = "nrtvf";
    std::string shown = "[";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t at = controls.find(c); at != std::string_view::npos) {
            shown += {'\\', names[at]};
        } else if (byte < 0x20 || byte >= 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(byte));
            shown += code;
        } else {
            shown += c;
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
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0 || (pid_ = ::fork()) < 0) {
        throw failure(std::string("pipe or fork: ") + std::strerror(errno));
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
    for (const int fd : {in[0], out[1], err[1]}) {
        ::close(fd);
    }
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
}

child::~child()
{
    for (const int fd : {in_, out_, err_}) {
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
        if (n < 0 && errno != EINTR) {
            // The program may rightly stop reading early (refused input); what it wrote is
            // judged, not this.
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    }
}

void child::close_input()
{
    ::close(in_);
    in_ = -1;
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

// Moves whatever the program wrote into the result, closing each output at its end; false
// once the deadline passed or both outputs ended.
bool child::pump(clock_type::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    if (left.count() <= 0 || (out_ < 0 && err_ < 0)) {
        return false;
    }
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
        throw failure(std::string("poll: ") + std::strerror(errno));
    }
    for (auto [polled, fd, into] : {std::tuple{fds[0], &out_, &result_.out}, std::tuple{fds[1], &err_, &result_.err}}) {
        if (*fd < 0 || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(*fd, buffer, sizeof buffer);
        if (n > 0) {
            into->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(*fd);
            *fd = -1;
        }
    }
    return true;
}

}  // namespace driver
