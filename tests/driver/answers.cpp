// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the program must answer: its texts as tests/texts.txt gives them, the powers of two
// from a table rather than a scan, and random inputs built so that their answer is known.
#include "driver.hpp"
#include "program_texts.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

namespace driver {

texts texts::program()
{
    namespace said = program_texts;
    return {std::string(said::prompt_a), std::string(said::prompt_b),    std::string(said::header),
            std::string(said::missing),  std::string(said::not_integer), std::string(said::out_of_range),
            std::string(said::question)};
}

std::string texts::about(const std::string& message, char letter)
{
    std::string text = message;
    if (const std::size_t at = text.find("%c"); at != std::string::npos) {
        text.replace(at, 2, 1, letter);
    }
    return text;
}

std::string powers_line(std::int64_t a, std::int64_t b)
{
    std::string line;
    for (int n = 0; n <= 30; ++n) {
        const std::int64_t p = std::int64_t{1} << n;
        if (a <= p && p <= b) {
            line += std::to_string(p) + " ";
        }
    }
    return line;
}

outcome answers::powers(std::int64_t a, std::int64_t b) const
{
    outcome e;
    e.status = 0;
    e.out = said_.prompt_a + said_.prompt_b + said_.header + newline_ + powers_line(a, b);
    return e;
}

outcome answers::refused(char letter, const std::string& message) const
{
    outcome e;
    e.out = said_.prompt_a;
    if (letter == 'b') {
        e.out += said_.prompt_b;
    }
    e.err = texts::about(message, letter) + newline_;
    e.status = 1;
    return e;
}

void check(const outcome& got, const outcome& want, std::string_view input)
{
    std::string report;
    if (got.out != want.out) {
        report +=
            "\n standard output expected " + visible(want.out) + "\n                 actual   " + visible(got.out);
    }
    if (got.err != want.err) {
        report +=
            "\n standard error  expected " + visible(want.err) + "\n                 actual   " + visible(got.err);
    }
    if (got.status != want.status) {
        report +=
            "\n exit status     expected " + std::to_string(want.status) + ", actual " + std::to_string(got.status);
    }
    if (!report.empty()) {
        throw failure("input " + visible(input) + report);
    }
}

// Builds random inputs whose right answer follows from how they were built.
class random_inputs::generator {
  public:
    explicit generator(std::uint64_t seed) : rng_(seed) {}

    struct token {
        std::string text;
        enum class kind { number, too_large, garbage, missing } what;
        std::int64_t value = 0;
    };

    // One random case: its input and the expected answer.
    std::pair<std::string, outcome> next(const answers& answer)
    {
        const token a = bound(std::nullopt);
        std::string input = blanks() + a.text;
        if (a.what != token::kind::number) {
            return {input + tail(a), answer.refused('a', reason(a, answer.said()))};
        }
        const token b = bound(a.value);
        input += separator(b) + b.text;
        if (b.what != token::kind::number) {
            return {input + tail(b), answer.refused('b', reason(b, answer.said()))};
        }
        return {input + trailing(), answer.powers(a.value, b.value)};
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    bool chance(int percent) { return pick(1, 100) <= percent; }

    static const std::string& reason(const token& t, const texts& said)
    {
        switch (t.what) {
        case token::kind::missing: return said.missing;
        case token::kind::garbage: return said.not_integer;
        default: return said.out_of_range;
        }
    }

    // White space of every kind "%d" skips, often none.
    std::string blanks()
    {
        static constexpr std::string_view kinds = " \t\n\v\f\r";
        std::string text;
        for (int n = chance(40) ? 0 : pick(1, 6); n > 0; --n) {
            text += kinds[static_cast<std::size_t>(pick(0, static_cast<int>(kinds.size()) - 1))];
        }
        return text;
    }

    // Between two bounds: digits must not run into the digits of the bound before.
    std::string separator(const token& next)
    {
        std::string text = blanks();
        if (text.empty() && !next.text.empty() && next.text.front() >= '0' && next.text.front() <= '9') {
            text = " ";
        }
        return text;
    }

    // Values where faults hide: around 0 and 1, around each power of two, at 2^30 and at
    // the 32-bit limits.
    std::int64_t interesting()
    {
        switch (pick(0, 4)) {
        case 0: return pick(-3, 3);
        case 1: return (std::int64_t{1} << pick(0, 31)) + pick(-3, 3);
        case 2: return (std::int64_t{1} << 30) + pick(-40, 40);
        case 3: return (chance(50) ? INT32_MIN : INT32_MAX) + (chance(50) ? pick(0, 40) : -pick(0, 40));
        default: return std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(rng_);
        }
    }

    static std::int64_t clamp32(std::int64_t v) { return std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX); }

    // The text of a number as "%d" takes it: a sign perhaps, leading zeros perhaps.
    std::string spell(std::int64_t value)
    {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (chance(20)) {
            digits.insert(0, static_cast<std::size_t>(pick(1, 25)), '0');
        }
        if (value < 0) {
            return "-" + digits;
        }
        if (value == 0 && chance(20)) {
            return "-" + digits;
        }
        return chance(20) ? "+" + digits : digits;
    }

    // A bound; the upper one stays within a few thousand of the lower one (or below it),
    // so every run ends in milliseconds.
    token bound(std::optional<std::int64_t> lower)
    {
        const int roll = pick(1, 100);
        if (roll <= 70) {
            std::int64_t v = interesting();
            if (lower && (chance(80) || v > *lower + 3000)) {
                v = *lower + (chance(85) ? pick(0, 3000) : -pick(1, 100));
            }
            v = clamp32(v);
            return {spell(v), token::kind::number, v};
        }
        if (roll <= 80) {
            return {too_large(), token::kind::too_large};
        }
        if (roll <= 92) {
            return {garbage(), token::kind::garbage};
        }
        return {"", token::kind::missing};
    }

    // A number outside the 32-bit range, just outside or far outside.
    std::string too_large()
    {
        if (chance(50)) {
            return chance(50) ? ("+" + std::to_string(std::int64_t{INT32_MAX} + pick(1, 1000)))
                              : std::to_string(std::int64_t{INT32_MIN} - pick(1, 1000));
        }
        std::string digits(1, static_cast<char>('1' + pick(0, 8)));
        for (int n = pick(10, 40); n > 0; --n) {
            digits += static_cast<char>('0' + pick(0, 9));
        }
        return (chance(30) ? "-" : "") + digits;
    }

    // Text where a number should start but does not: never a digit first, and a sign
    // never followed by one. Bytes above 127 and NUL are in the mix.
    std::string garbage()
    {
        static const std::vector<std::string> samples = {
            "abc", "x",   ".5",  "-",  "+",        "- 5",  "+-3",
            "--1", "-+1", "e5",  ",",  "\xc4\x83", "\xff", std::string(1, '\0'),
            "a10", "#",   "(1)", "- ", "+\n2"};
        return samples[static_cast<std::size_t>(pick(0, static_cast<int>(samples.size()) - 1))];
    }

    // What may follow a valid upper bound: it must stay unread and change nothing.
    std::string trailing()
    {
        static const std::vector<std::string> samples = {"", "", "\n", " 5\n", "abc\n", ".75", " -3 9 x", "\n\n\n"};
        return samples[static_cast<std::size_t>(pick(0, static_cast<int>(samples.size()) - 1))];
    }

    // What may follow a refused bound: the program has stopped and must not read on.
    std::string tail(const token& t)
    {
        if (t.what == token::kind::missing) {
            return blanks();
        }
        return chance(50) ? "" : " 12 34\n";
    }

    std::mt19937_64 rng_;
};

random_inputs::random_inputs(std::uint64_t seed) : generator_(std::make_unique<generator>(seed)) {}

random_inputs::~random_inputs() = default;

std::pair<std::string, outcome> random_inputs::next(const answers& answer)
{
    return generator_->next(answer);
}

}  // namespace driver
