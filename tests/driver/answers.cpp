// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the program must answer, from its texts and a table of powers; random inputs whose answer is known.
#include "driver.hpp"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace driver {

std::string powers_line(std::int64_t a, std::int64_t b)
{
    std::string line;
    for (std::int64_t p = 1; p <= std::int64_t{1} << 30; p *= 2) {
        if (a <= p && p <= b) {
            line += std::to_string(p) + " ";
        }
    }
    return line;
}

outcome answer_powers(std::int64_t a, std::int64_t b, std::string_view newline)
{
    return {join(shared::prompt_a, shared::prompt_b, shared::header, newline, powers_line(a, b)), "", 0};
}

outcome answer_refused(char letter, std::string_view message, std::string_view newline)
{
    std::string text(message);
    if (const std::size_t at = text.find("%c"); at != std::string::npos) {
        text.replace(at, 2, 1, letter);
    }
    return {join(shared::prompt_a, letter == 'b' ? shared::prompt_b : ""), text + std::string(newline), 1};
}

void check(const outcome& got, const outcome& want, std::string_view input, const std::string& where)
{
    std::string report;
    for (const auto& [what, expected, actual] :
         {std::tuple{"standard output", want.out, got.out}, std::tuple{"standard error ", want.err, got.err},
          std::tuple{"exit status    ", std::to_string(want.status), std::to_string(got.status)}}) {
        if (expected != actual) {
            report +=
                join("\n ", what, " expected ", visible(expected), "\n                 actual   ", visible(actual));
        }
    }
    if (!report.empty()) {
        throw failure(where + "input " + visible(input) + report);
    }
}

namespace {

// A bound of a random input: a number, or what the program must refuse with `refused`.
struct token {
    std::string text;
    std::string_view refused;
    std::int64_t value = 0;
};

int pick(std::mt19937_64& rng, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng);
}

bool chance(std::mt19937_64& rng, int percent)
{
    return pick(rng, 1, 100) <= percent;
}

template <typename Items> auto one_of(std::mt19937_64& rng, const Items& items)
{
    return items[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(items.size()) - 1))];
}

// White space of every kind "%d" skips, often none.
std::string blanks(std::mt19937_64& rng)
{
    std::string text;
    for (int n = chance(rng, 40) ? 0 : pick(rng, 1, 6); n > 0; --n) {
        text += one_of(rng, std::string_view(" \t\n\v\f\r"));
    }
    return text;
}

// Values where faults hide: around 0, 1, each power of two, 2^30 and the 32-bit limits.
std::int64_t interesting(std::mt19937_64& rng)
{
    switch (pick(rng, 0, 4)) {
    case 0: return pick(rng, -3, 3);
    case 1: return (std::int64_t{1} << pick(rng, 0, 31)) + pick(rng, -3, 3);
    case 2: return (std::int64_t{1} << 30) + pick(rng, -40, 40);
    case 3: return (chance(rng, 50) ? INT32_MIN : INT32_MAX) + (chance(rng, 50) ? pick(rng, 0, 40) : -pick(rng, 0, 40));
    default: return std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(rng);
    }
}

// The text of a number as "%d" takes it: a sign perhaps, leading zeros perhaps.
std::string spell(std::mt19937_64& rng, std::int64_t value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (chance(rng, 20)) {
        digits.insert(0, static_cast<std::size_t>(pick(rng, 1, 25)), '0');
    }
    if (value < 0 || (value == 0 && chance(rng, 20))) {
        return "-" + digits;
    }
    return chance(rng, 20) ? "+" + digits : digits;
}

// A number outside the 32-bit range, just outside or far outside.
std::string too_large(std::mt19937_64& rng)
{
    if (chance(rng, 50)) {
        return spell(rng, chance(rng, 50) ? INT32_MAX + std::int64_t{pick(rng, 1, 1000)}
                                          : INT32_MIN - std::int64_t{pick(rng, 1, 1000)});
    }
    std::string digits(1, static_cast<char>('1' + pick(rng, 0, 8)));
    for (int n = pick(rng, 10, 40); n > 0; --n) {
        digits += static_cast<char>('0' + pick(rng, 0, 9));
    }
    return (chance(rng, 30) ? "-" : "") + digits;
}

// The upper bound stays within a few thousand of the lower one (or below it), so every run ends in milliseconds.
// Garbage never starts with a digit, nor a sign with one.
token bound(std::mt19937_64& rng, std::optional<std::int64_t> lower)
{
    static const std::vector<std::string> garbage = {
        "abc", "x", ".5",  "-",  "+",   "- 5", "+-3", "--1", "-+1", "e5", ",", "\xc4\x83", "\xff", std::string(1, '\0'),
        "a10", "#", "(1)", "- ", "+\n2"};
    const int roll = pick(rng, 1, 100);
    if (roll <= 70) {
        std::int64_t v = interesting(rng);
        if (lower && (chance(rng, 80) || v > *lower + 3000)) {
            v = *lower + (chance(rng, 85) ? pick(rng, 0, 3000) : -pick(rng, 1, 100));
        }
        v = std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
        return {spell(rng, v), "", v};
    }
    if (roll <= 80) {
        return {too_large(rng), shared::out_of_range};
    }
    if (roll <= 92) {
        return {one_of(rng, garbage), shared::not_integer};
    }
    return {"", shared::missing};
}

// After a refused bound the program has stopped and must not read on; after a valid
// upper bound, what follows must stay unread and change nothing.
std::string after(std::mt19937_64& rng, const token& t)
{
    static const std::vector<std::string> trailing = {"", "", "\n", " 5\n", "abc\n", ".75", " -3 9 x", "\n\n\n"};
    if (t.refused.empty()) {
        return one_of(rng, trailing);
    }
    return t.refused == shared::missing ? blanks(rng) : chance(rng, 50) ? "" : " 12 34\n";
}

}  // namespace

std::pair<std::string, outcome> random_case(std::mt19937_64& rng, std::string_view newline)
{
    const token a = bound(rng, std::nullopt);
    std::string input = blanks(rng) + a.text;
    if (!a.refused.empty()) {
        return {input + after(rng, a), answer_refused('a', a.refused, newline)};
    }
    const token b = bound(rng, a.value);
    // Digits must not run into the digits of the bound before.
    const std::string separator = blanks(rng);
    input += (separator.empty() && b.text.find_first_of("0123456789") == 0 ? " " : separator) + b.text + after(rng, b);
    return {input,
            b.refused.empty() ? answer_powers(a.value, b.value, newline) : answer_refused('b', b.refused, newline)};
}

}  // namespace driver
