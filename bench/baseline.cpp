// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// puteri2: asks for two whole numbers and lists every power of two between them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The largest power of two a signed 32-bit value holds; no candidate above it can be one.
constexpr std::int32_t largest_power = std::int32_t{1} << 30;

enum class read_status { ok, missing, not_integer, out_of_range, failed };

struct read_result {
    read_status status;
    std::int32_t value;
};

[[noreturn]] void fail(const char* format, char letter = ' ');
std::int32_t ask_bound(const char* prompt, char letter);
read_result read_bound(std::FILE* in);
read_result parse_bound(std::FILE* in);
void list_powers(std::int32_t a, std::int32_t b);
void scan_stretch(std::int32_t first, std::int32_t last);
void write_power(std::int32_t i);
void finish_output();

}  // namespace

int main()
{
    const std::int32_t a = ask_bound("Introduceti valoare lui a: ", 'a');
    const std::int32_t b = ask_bound("Introduceti valoare lui b: ", 'b');
    std::puts("Puterile lui 2 din intervalul [a,b] sunt:");
    list_powers(a, b);
    finish_output();
    return EXIT_SUCCESS;
}

namespace {

// Every error leaves here: one line on standard error, exit status 1. The line may name
// the bound concerned with %c.
void fail(const char* format, char letter)
{
    std::fprintf(stderr, format, letter);
    std::fputc('\n', stderr);
    std::exit(EXIT_FAILURE);
}

// Shows the prompt before waiting, even when standard output is a pipe that would hold it back.
std::int32_t ask_bound(const char* prompt, char letter)
{
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    const read_result bound = read_bound(stdin);
    switch (bound.status) {
    case read_status::ok: break;
    case read_status::missing: fail("Eroare: lipseste valoarea lui %c.", letter);
    case read_status::not_integer: fail("Eroare: valoarea lui %c nu este un numar intreg.", letter);
    case read_status::out_of_range: fail("Eroare: valoarea lui %c nu este intre -2147483648 si 2147483647.", letter);
    case read_status::failed: fail("Eroare: intrarea nu a putut fi citita.");
    }
    return bound.value;
}

// White space as "%d" skips it in the C locale, whatever the locale says.
constexpr bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Reads one integer as "%d" would, leaving what follows its digits unread, but refuses
// what "%d" would leave undefined instead of making up a value.
read_result parse_bound(std::FILE* in)
{
    int c = std::getc(in);
    while (is_space(c)) {
        c = std::getc(in);
    }
    if (c == EOF) {
        return {read_status::missing, 0};
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(in);
    }
    if (!is_digit(c)) {
        return {read_status::not_integer, 0};
    }
    // The magnitude may reach 2^31 for the most negative value; 64 bits hold it and one more digit.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; is_digit(c); c = std::getc(in)) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return {read_status::out_of_range, 0};
        }
    }
    std::ungetc(c, in);
    return {read_status::ok, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

// A stream that fails looks like one that ended; the error flag tells them apart.
read_result read_bound(std::FILE* in)
{
    const read_result bound = parse_bound(in);
    if (std::ferror(in) != 0) {
        return {read_status::failed, 0};
    }
    return bound;
}

// Doubles a trial power from 2 until it reaches i, and tells whether it lands on i exactly.
// Below 2 the doubling never starts, so 1, the one power it cannot reach, has its own case.
constexpr bool doubling_reaches(std::int32_t i)
{
    std::int32_t k = 2;
    // No i needs more than the 29 doublings from 2 to 2^30, and saying so keeps k inside
    // 32 bits for any i. The fixed bound also lets GCC and Clang unroll the loop completely:
    // k is then a constant at each step, and a doubling costs one compare and one branch,
    // taken only where the loop ends. Along a run of candidates that need as many doublings,
    // each branch always goes the same way.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC unroll 29
#endif
    for (int doublings = 0; doublings < 29; ++doublings) {
        if (k >= i) {
            return k == i;
        }
        k += k;
    }
    return k == i;
}

static_assert(doubling_reaches(2) && doubling_reaches(4) && doubling_reaches(largest_power));
static_assert(!doubling_reaches(1) && !doubling_reaches(0) && !doubling_reaches(-2) && !doubling_reaches(3) &&
              !doubling_reaches(largest_power - 1) && !doubling_reaches(largest_power + 1));

// Each power is followed by one blank, the last one too, and is passed on as soon as it is
// found: the scan may run for seconds after it, and a terminal or a pipe's reader should
// see the line grow meanwhile instead of waiting for the end. A failed write leaves the
// stream's error flag set for finish_output.
void write_power(std::int32_t i)
{
    std::printf("%d ", static_cast<int>(i));
    std::fflush(stdout);
}

// Tests the candidates first to last by doubling. The scan calls it once for each stretch
// of candidates, rather than running one loop from a to b, for the WebAssembly engines that
// start a function in quickly made baseline code and use their optimised code only from its
// next call on, not while it runs: there, a single loop would run to its end at baseline
// speed. Inlined, it would be one loop again.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((noinline))
#endif
void scan_stretch(std::int32_t first, std::int32_t last)
{
    for (std::int32_t i = first; i <= last; ++i) {
        if (doubling_reaches(i)) {
            write_power(i);
        }
    }
}

// Tests every candidate in turn: 1 by its own case, the others by doubling. Below 2 the
// doubling never starts, so the scan runs in two parts and each compiler sees that the
// first needs one compare per candidate. It stops at 2^30, above which nothing qualifies,
// so i cannot step past the 32-bit range.
void list_powers(std::int32_t a, std::int32_t b)
{
    const std::int32_t last = std::min(b, largest_power);
    std::int32_t i = a;
    for (; i <= last && i < 2; ++i) {
        if (i == 1) {
            write_power(i);
        }
    }
    // 2^16 candidates take well under a millisecond; the first few stretches are enough for
    // an engine to optimise the next.
    constexpr std::int32_t stretch = std::int32_t{1} << 16;
    while (i <= last) {
        const std::int32_t end = last - i < stretch ? last : i + (stretch - 1);
        scan_stretch(i, end);
        if (end == last) {
            return;
        }
        i = end + 1;
    }
}

// A result that did not reach its destination is a failure, not a success.
void finish_output()
{
    // fclose writes what is still buffered (the header, when no power follows it); the error
    // flag keeps a write that failed earlier, a power's included.
    const bool failed_before = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 || failed_before) {
        fail("Eroare: rezultatul nu a putut fi scris.");
    }
}

}  // namespace
