// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the text-to-number conversions under both usual
// separators. Each call must return or raise orbisk::Error; what it returns
// must survive the trip back through the writers.

#include "core/Error.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

using orbisk::Extended;

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s for input of %zu bytes\n", what, text.size());
    std::abort();
}

template <typename Call>
auto Try(Call call, const std::string& text) -> std::optional<decltype(call())>
{
    try {
        return call();
    } catch (const orbisk::Error&) {
        return std::nullopt;
    } catch (...) {
        Fail("unexpected exception type", text);
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits of the mantissa (leading and trailing zeros dropped),
// or -1 if the text does not look like a plain number at all.
int SignificantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (IsDigit(c))
            digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const auto last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// Swaps ',' and '.', so a text under one separator reads as under the other.
std::string Swapped(std::string text)
{
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

bool SameValue(Extended a, Extended b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

void CheckFloat(const std::string& text)
{
    const std::optional<Extended> value = Try([&] { return orbisk::StrToFloat(text); }, text);
    if (!value) {
        try {
            orbisk::StrToFloat(text);
        } catch (const orbisk::Error& error) {
            // what() is a C string, so the message holds no NUL.
            std::string quoted = "'";
            for (char c : text)
                quoted += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
            if (error.what() != quoted + "' ist kein gültiger Fließkommawert")
                Fail("wrong float message", text);
        }
        return;
    }
    const Extended v = *value;
    if (std::isnan(v) || std::isinf(v))
        Fail("StrToFloat returned a non-finite value", text);

    // Whatever is read back must be writable and readable again.
    const std::string written = orbisk::FloatToStr(v);
    const std::optional<Extended> back = Try([&] { return orbisk::StrToFloat(written); }, text);
    if (!back)
        Fail("FloatToStr wrote an unreadable text", text);
    if (v != 0 && std::signbit(*back) != std::signbit(v))
        Fail("round trip lost the sign", text);

    // With at most 15 significant digits and a normal value, the 15-digit
    // writer gives back exactly the decimal that was read: same value.
    if (SignificantDigits(text) <= 15 && (v == 0 || std::fabs(v) >= std::numeric_limits<Extended>::min())) {
        if (*back != v)
            Fail("round trip of a short value changed it", text);
        if (v == 0 && written != "0")
            Fail("zero not written as 0", text);
    }

    // Rounding either raises or lands within half a unit.
    const std::optional<std::int32_t> rounded = Try([&] { return orbisk::Round(v); }, text);
    if (rounded && std::fabs(static_cast<Extended>(*rounded) - v) > 0.5L)
        Fail("Round is more than half away", text);
}

void CheckInteger(const std::string& text)
{
    const std::optional<std::int32_t> value = Try([&] { return orbisk::StrToInt(text); }, text);

    // An independent reading of the same rule: sign, digits only, in range.
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    const bool negative = i == 1 && text[0] == '-';
    bool wellFormed = i < text.size();
    for (std::size_t k = i; k < text.size(); ++k)
        wellFormed = wellFormed && IsDigit(text[k]);
    bool fits = false;
    if (wellFormed) {
        std::string digits = text.substr(i);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        const std::string limit = negative ? "2147483648" : "2147483647";
        fits = digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
    }
    if (value.has_value() != (wellFormed && fits))
        Fail("StrToInt accepted or rejected wrongly", text);

    if (value) {
        const std::optional<std::int32_t> back =
            Try([&] { return orbisk::StrToInt(orbisk::IntToStr(*value)); }, text);
        if (!back || *back != *value)
            Fail("IntToStr does not read back", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::optional<Extended> underSeparator[2];
    std::optional<std::int32_t> integer[2];
    const char* separators[2] = {",", "."};
    for (int s = 0; s < 2; ++s) {
        orbisk::SetDecimalSeparator(separators[s]);
        CheckFloat(text);
        CheckInteger(text);
        underSeparator[s] = Try([&] { return orbisk::StrToFloat(s == 0 ? text : Swapped(text)); }, text);
        integer[s] = Try([&] { return orbisk::StrToInt(text); }, text);
    }
    orbisk::SetDecimalSeparator(",");

    // The separator is the only thing that differs between the two readings.
    if (underSeparator[0].has_value() != underSeparator[1].has_value() ||
        (underSeparator[0] && !SameValue(*underSeparator[0], *underSeparator[1])))
        Fail("the two separators read the swapped text differently", text);
    if (integer[0] != integer[1])
        Fail("StrToInt depends on the separator", text);
    return 0;
}
