// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"

#include "core/Error.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace orbisk {

namespace {

std::string& SeparatorStorage()
{
    // "." until start-up (or a test) sets the separator of the user's locale.
    static std::string separator = ".";
    return separator;
}

// Qt calls setlocale(LC_ALL, "") at start-up, so strtold would otherwise read
// the user's decimal point.
locale_t CLocale()
{
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr))
            std::abort(); // "C" always exists; without it nothing here is trustworthy
        return made;
    }();
    return locale;
}

// Parsing, printing and rounding all honour the rounding mode; the results
// are only the documented ones under round-to-nearest.
class NearestRounding {
public:
    NearestRounding() : previous_(std::fegetround())
    {
        if (previous_ != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~NearestRounding()
    {
        if (previous_ != FE_TONEAREST && previous_ >= 0)
            std::fesetround(previous_);
    }
    NearestRounding(const NearestRounding&) = delete;
    NearestRounding& operator=(const NearestRounding&) = delete;

private:
    int previous_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as typed, in quotes. A NUL byte would cut the message short where
// it is shown (what() is a C string), so it appears as U+FFFD instead.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\0')
            quoted += "\xEF\xBF\xBD";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

[[noreturn]] void ThrowNotFloat(std::string_view text)
{
    throw Error(QT_TRANSLATE_NOOP("orbisk::Error", "%1 ist kein gültiger Fließkommawert"), {Quoted(text)});
}

[[noreturn]] void ThrowNotInteger(std::string_view text)
{
    throw Error(QT_TRANSLATE_NOOP("orbisk::Error", "%1 ist kein gültiger Integerwert"), {Quoted(text)});
}

[[noreturn]] void ThrowFloatOperation()
{
    throw Error(QT_TRANSLATE_NOOP("orbisk::Error", "Fehler bei Fließkommaoperation"), {});
}

} // namespace

const std::string& DecimalSeparator()
{
    return SeparatorStorage();
}

void SetDecimalSeparator(std::string separator)
{
    // A separator made of digits, signs, blanks or E could not be told apart
    // from the rest of a number, and an empty one would match everywhere.
    bool usable = !separator.empty();
    for (char c : separator) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' || byte < 0x20 ||
            byte == 0x7F)
            usable = false;
    }
    if (!usable)
        throw Error(QT_TRANSLATE_NOOP("orbisk::Error", "%1 ist kein gültiges Dezimaltrennzeichen"), {Quoted(separator)});
    SeparatorStorage() = std::move(separator);
}

namespace {
// The grammar of StrToFloat with the separator given; none for a text that
// is no number of the extended range.
std::optional<Extended> ReadFloat(std::string_view text, std::string_view separator)
{
    const std::size_t size = text.size();
    std::size_t i = 0;

    // The checked text is copied in the "C" form strtold expects.
    std::string plain;
    plain.reserve(size + 1);

    while (i < size && text[i] == ' ')
        ++i;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];

    bool anyDigit = false;
    bool separatorSeen = false;
    while (i < size) {
        if (IsDigit(text[i])) {
            plain += text[i++];
            anyDigit = true;
        } else if (!separatorSeen && text.substr(i, separator.size()) == separator) {
            plain += '.';
            i += separator.size();
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        bool exponentDigit = false;
        while (i < size && IsDigit(text[i])) {
            plain += text[i++];
            exponentDigit = true;
        }
        if (!exponentDigit)
            return std::nullopt;
    }

    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        return std::nullopt;

    NearestRounding nearest;
    char* end = nullptr;
    errno = 0;
    const Extended value = strtold_l(plain.c_str(), &end, CLocale());
    // strtold reads every form checked above; stopping early means a fault here.
    if (end != plain.c_str() + plain.size())
        return std::nullopt;
    // Underflow (ERANGE with a tiny result) is accepted; only overflow fails.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}
} // namespace

Extended StrToFloat(std::string_view text)
{
    const std::optional<Extended> value = ReadFloat(text, DecimalSeparator());
    if (!value)
        ThrowNotFloat(text);
    return *value;
}

std::string ExactText(Extended value)
{
    char buffer[64];
    const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, printed.ptr);
}

std::optional<Extended> ExactValue(std::string_view text) { return ReadFloat(text, "."); }

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        ThrowNotInteger(text);

    // Accumulated as a magnitude so that -2147483648 fits; any number of
    // leading zeros is fine, so the limit is checked per digit, not by length.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            ThrowNotInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            ThrowNotInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string FloatToStr(Extended value, int significantDigits)
{
    significantDigits = std::clamp(significantDigits, 1, 15);
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0"; // also for -0

    // The exact binary value correctly rounded to the digits, always in the
    // "C" form: "[-]d.dddddddddddddde[+-]x...".
    char buffer[64];
    std::to_chars_result printed;
    {
        NearestRounding nearest;
        printed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    }
    if (printed.ec != std::errc())
        ThrowFloatOperation();

    const std::string_view text(buffer, static_cast<std::size_t>(printed.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    if (ePos == std::string_view::npos || ePos + 2 >= text.size())
        ThrowFloatOperation();

    std::string digits;
    for (char c : text.substr(0, ePos))
        if (IsDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // from_chars takes no plus sign.
    const char sign = text[ePos + 1];
    long scientific = 0;
    const char* exponentEnd = text.data() + text.size();
    if (std::from_chars(text.data() + ePos + 2, exponentEnd, scientific).ptr != exponentEnd)
        ThrowFloatOperation();
    if (sign == '-')
        scientific = -scientific;
    // The value is 0.d1d2...dn * 10^exponent.
    const long exponent = scientific + 1;
    const long count = static_cast<long>(digits.size());
    const std::string& separator = DecimalSeparator();

    std::string result = negative ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            result += '0';
            result += separator;
            result.append(static_cast<std::size_t>(-exponent), '0');
            result += digits;
        } else if (exponent >= count) {
            result += digits;
            result.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            result.append(digits, 0, static_cast<std::size_t>(exponent));
            result += separator;
            result.append(digits, static_cast<std::size_t>(exponent));
        }
    } else {
        result += digits[0];
        if (count > 1) {
            result += separator;
            result.append(digits, 1);
        }
        result += 'E';
        result += std::to_string(scientific);
    }
    return result;
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t Round(Extended value)
{
    if (!std::isfinite(value))
        ThrowFloatOperation();
    // Built from floor, which is exact in every rounding mode: the optimiser
    // may move a library rounding call across a change of the mode.
    const Extended below = std::floor(value);
    const Extended fraction = value - below; // exact
    Extended rounded = below;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0))
        rounded = below + 1;
    // Checked on the extended value: converting first would be undefined
    // beyond the 32-bit range.
    if (rounded < -2147483648.0L || rounded > 2147483647.0L)
        ThrowFloatOperation();
    // A whole number in the 32-bit range, so exact in double; from there the
    // conversion needs no switch of the x87 rounding mode, which stalls.
    return static_cast<std::int32_t>(static_cast<double>(rounded));
}

} // namespace orbisk
