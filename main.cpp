// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// puteri2: asks for two integers and lists every power of two between them.
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Compiler hints: fail's format is checked as printf's; the block's test is inlined into every build of
// the block scan; each block is a call of its own, which WebAssembly engines compile better (bench/README.md).
#if defined(__GNUC__)
#define PRINTF_LIKE [[gnu::format(printf, 1, 2)]]
#define INLINED [[gnu::always_inline]]
#define BLOCK_SCAN [[gnu::noinline]]
#else
#define PRINTF_LIKE
#define INLINED
#define BLOCK_SCAN
#endif
// The block scan runs on the widest vector unit the processor has: on x86-64 ELF the
// compiler builds it for AVX2 and AVX-512 too and picks one at start-up.
#if defined(__x86_64__) && defined(__ELF__) && !defined(PUTERI2_NO_CLONES) && defined(__has_cpp_attribute)
#if __has_cpp_attribute(gnu::target_clones)
#undef BLOCK_SCAN
#define BLOCK_SCAN [[gnu::target_clones("default", "avx2", "avx512f")]]
#endif
#endif

namespace {

// The largest power of two a signed 32-bit value holds; no candidate above it can be one.
constexpr std::int32_t largest_power = std::int32_t{1} << 30;

enum class read_status { ok, missing, not_integer, out_of_range, failed };

struct read_result {
    read_status status;
    std::int32_t value;
};

[[noreturn]] PRINTF_LIKE void fail(const char* format, ...);
std::int32_t ask_bound(const char* prompt, char letter);
read_result read_bound(std::FILE* in);
read_result parse_bound(std::FILE* in);
void list_powers(std::int32_t a, std::int32_t b);
BLOCK_SCAN void scan_block(std::int32_t first, std::int32_t last);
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

// Every error leaves here: one line on standard error, exit status 1. A C variadic, as
// printf is, so that the compiler checks each format against its arguments.
void fail(const char* format, ...)  // NOLINT(cert-dcl50-cpp)
{
    std::va_list arguments;
    va_start(arguments, format);
    // The analyzer loses va_start's mark in the C library's fortified vfprintf.
    std::vfprintf(stderr, format, arguments);  // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(arguments);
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

// The white space "%d" skips in the C locale, the only one the program uses.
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

// How many candidates the scan tests at once: enough for the vector units to run long,
// few enough that a power is written a moment after it is found.
constexpr std::int32_t block = 256;

// 1 if a doubling of a trial power from 2 lands on i, else 0: every doubling is compared, with no early stop
// and no branch, so that candidates are tested side by side; the two of a pair are or'ed (bench/README.md).
INLINED constexpr std::int32_t doublings_landing_on(std::int32_t i)
{
    // Unsigned, so that the last doubling, to 2^31, which nothing is compared with, is defined.
    const auto candidate = static_cast<std::uint32_t>(i);
    std::uint32_t k = 2;
    std::int32_t landings = 0;
#if defined(__GNUC__)
#pragma GCC unroll 15
#endif
    for (int pair = 0; pair < 15; ++pair) {
        const std::uint32_t next = k + k;
#if defined(__wasm__)  // whose engines run a sum faster than an or
        landings += static_cast<std::int32_t>(k == candidate) + static_cast<std::int32_t>(next == candidate);
#else
        landings += static_cast<std::int32_t>(k == candidate || next == candidate);
#endif
        k = next + next;
    }
    return landings;
}

static_assert(doublings_landing_on(2) == 1 && doublings_landing_on(4) == 1 && doublings_landing_on(8) == 1 &&
              doublings_landing_on(largest_power / 2) == 1 && doublings_landing_on(largest_power) == 1);
static_assert(doublings_landing_on(1) == 0 && doublings_landing_on(0) == 0 && doublings_landing_on(-2) == 0 &&
              doublings_landing_on(3) == 0 && doublings_landing_on(largest_power - 1) == 0 &&
              doublings_landing_on(largest_power + 1) == 0 && doublings_landing_on(INT32_MIN) == 0);

// Each power is passed on as soon as it is found, so that a reader sees the line grow
// during a long scan; a failed write leaves the error flag for finish_output.
void write_power(std::int32_t i)
{
    std::printf("%d ", static_cast<int>(i));
    std::fflush(stdout);
}

// Tests a whole block from first on (at most 2^30, so the block stays in range), then writes its powers up to last.
BLOCK_SCAN void scan_block(std::int32_t first, std::int32_t last)
{
    std::int32_t landings[block];
    std::int32_t any = 0;
    std::int32_t i = first;
#if defined(__wasm__)
    // Four candidates an iteration, a quarter of a block apart, share each trial power, which
    // some WebAssembly engines make anew at each use (bench/README.md).
    static_assert(block % 4 == 0, "the quarters cover the block");
    for (std::int32_t n = 0; n < block / 4; ++n) {
        landings[n] = doublings_landing_on(i + n);
        landings[n + block / 4] = doublings_landing_on(i + n + block / 4);
        landings[n + block / 2] = doublings_landing_on(i + n + block / 2);
        landings[n + 3 * block / 4] = doublings_landing_on(i + n + 3 * block / 4);
        any += landings[n] + landings[n + block / 4] + landings[n + block / 2] + landings[n + 3 * block / 4];
    }
#else
    for (std::int32_t& landing : landings) {
        landing = doublings_landing_on(i);
        any += landing;
        ++i;
    }
#endif
    if (any == 0) {
        return;
    }
    i = first;
    for (const std::int32_t landing : landings) {
        if (landing != 0 && i <= last) {
            write_power(i);
        }
        ++i;
    }
}

// No candidate below 2 is met by a doubling, so 1 is decided by its own case and the rest at once; from 2 the
// scan goes a block at a time, and stops at 2^30, above which nothing qualifies.
void list_powers(std::int32_t a, std::int32_t b)
{
    const std::int32_t last = std::min(b, largest_power);
    if (a <= 1 && 1 <= last) {
        write_power(1);
    }
    for (std::int32_t i = std::max(a, std::int32_t{2}); i <= last; i += block) {
        scan_block(i, last);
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
