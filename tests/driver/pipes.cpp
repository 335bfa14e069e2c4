// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The program under test as a child process, its standard streams on pipes or a pseudo-terminal.
#include "driver.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>

namespace driver {

std::string visible(std::string_view text)
{
    static constexpr std::string_view controls = "\n\r\t\v\f";
    static constexpr std::string_view names = "nrtvf";
    static constexpr std::string_view hex = "0123456789abcdef";
    std::string shown = "[";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t at = controls.find(c); at != std::string_view::npos) {
            shown += {'\\', names[at]};
        } else if (byte < 0x20 || byte >= 0x7f) {
            shown += {'\\', 'x', hex[byte / 16], hex[byte % 16]};
        } else {
            shown += c;
        }
    }
    return shown + "]";
}

namespace {

// Closes a descriptor that is open, and marks it closed.
void close_open(int& fd)
{
    if (fd >= 0) {
        ::close(std::exchange(fd, -1));
    }
}

}  // namespace

child::child(const std::vector<std::string>& command, const winsize* terminal)
{
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (terminal != nullptr) {
        pid_ = ::forkpty(&out[0], nullptr, nullptr, terminal);
    } else if (::pipe2(in, O_CLOEXEC) == 0 && ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0) {
        pid_ = ::fork();
    }
    if (pid_ < 0) {
        const int error = errno;
        for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) {
            close_open(*fd);
        }
        throw failure(std::string("starting the program: ") + std::strerror(error));
    }
    if (pid_ == 0) {
        if (terminal == nullptr) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
        }
        std::signal(SIGPIPE, SIG_DFL);  // the driver's own is ignored
        std::vector<std::string> args = command;
        std::vector<char*> argv(args.size() + 1, nullptr);
        std::transform(args.begin(), args.end(), argv.begin(), [](std::string& arg) { return arg.data(); });
        ::execvp(argv[0], argv.data());
        std::fprintf(stderr, "exec %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }
    for (int* fd : {&in[0], &out[1], &err[1]}) {
        close_open(*fd);
    }
    // Input is written as the program takes it, while its outputs are read (pump): neither waits on the other.
    if (terminal == nullptr) {
        ::fcntl(in[1], F_SETFL, O_NONBLOCK);
    }
    in_ = terminal != nullptr ? ::dup(out[0]) : in[1];
    out_ = out[0];
    err_ = err[0];
}

child::~child()
{
    for (int* fd : {&in_, &out_, &err_}) {
        close_open(*fd);
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void child::type(std::string_view text)
{
    unread_ += text;
    if (!wait_until([this] { return unread_.empty() || ended(); })) {
        throw failure("the program did not take its input; standard output so far: " + visible(result_.out));
    }
    unread_.clear();  // the program may rightly stop reading early: what it wrote is judged
}

void child::close_input()
{
    close_open(in_);
}

bool child::wait_until(const std::function<bool()>& done, clock_type::duration timeout)
{
    const auto deadline = clock_type::now() + timeout;
    while (!done() && pump(deadline)) {
    }
    return done();
}

void child::wait_for(std::string_view text, std::string_view what)
{
    if (!wait_until([&] { return result_.out.find(text) != std::string::npos; })) {
        throw failure(std::string(what) + " did not arrive; standard output so far: " + visible(result_.out) +
                      ", standard error: " + visible(result_.err));
    }
}

outcome child::finish(clock_type::duration timeout)
{
    if (!wait_until([this] { return ended(); }, timeout)) {
        throw failure("the program did not end; standard output so far: " + visible(result_.out));
    }
    reaped(0);
    return result_;
}

// Collects the exit status once the program has ended (options: waitpid's).
bool child::reaped(int options)
{
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, options) == pid_) {
        pid_ = -1;
        result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return pid_ < 0;
}

// Writes what the program can take now of what was typed.
void child::feed()
{
    const ssize_t n = ::write(in_, unread_.data(), unread_.size());
    if (n > 0) {
        unread_.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
        unread_.clear();  // the program stopped reading
    }
}

// Writes what was typed as the program takes it, and moves what it wrote into the result, closing each output at its
// end; false once the deadline passed or both ended. A quiet poll after the program's end ends both too, as Wine may
// keep a pseudo-terminal open.
bool child::pump(clock_type::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    if (left.count() <= 0 || ended()) {
        return false;
    }
    pollfd fds[3] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}, {unread_.empty() ? -1 : in_, POLLOUT, 0}};
    const int ready = ::poll(fds, 3, static_cast<int>(std::min<long long>(left.count(), 200)));
    if (ready < 0 && errno != EINTR) {
        throw failure(std::string("poll: ") + std::strerror(errno));
    }
    if (fds[2].revents != 0) {
        feed();
    }
    for (auto [polled, fd, into] : {std::tuple{fds[0], &out_, &result_.out}, std::tuple{fds[1], &err_, &result_.err}}) {
        if ((polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(*fd, buffer, sizeof buffer);
        if (n > 0) {
            into->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            close_open(*fd);
        }
    }
    if (ready == 0 && reaped(WNOHANG)) {
        close_open(out_);
        close_open(err_);
    }
    return !ended();
}

}  // namespace driver
