// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

// Every model quantity is an 80-bit extended value; several results are
// compared for exact equality, so the type must not silently change.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended type (64-bit significand)");

// The decimal separator of the conversions below (UTF-8, usually "," or ".").
// Start-up sets it once from the system locale; tests set it directly. It is
// "." until then. An empty separator, or one holding digits, signs, E/e,
// blanks or control characters, raises and leaves the separator unchanged.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

// Text to extended: optional blanks, an optional sign, digits with at most one
// decimal separator, an optional exponent (E or e, optional sign, digits),
// optional blanks. The result is the extended value nearest to the text.
// Anything else, or a value beyond the extended range, raises
// "'<text>' ist kein gültiger Fließkommawert".
Extended StrToFloat(std::string_view text);

// Text to 32-bit integer: an optional sign and decimal digits, nothing else.
// Raises "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(std::string_view text);

// General format: at most 15 significant digits (or as many as asked, 1 to
// 15), trailing zeros dropped, the decimal separator above, no thousands
// separators; scientific notation ("1,5E20", "1E-5") only outside the
// decimal exponents -3 to 15.
std::string FloatToStr(Extended value, int significantDigits = 15);

std::string IntToStr(std::int32_t value);

// For files: the shortest text with a decimal point that reads back as the
// same value, whatever the locale ("2.5", "-0", "1e-4950"), and its reading,
// StrToFloat's grammar with "." as the separator; none for anything else.
std::string ExactText(Extended value);
std::optional<Extended> ExactValue(std::string_view text);

// Nearest 32-bit integer, halves to even (2.5 -> 2, 3.5 -> 4). A value outside
// the 32-bit range, infinity or NaN raises "Fehler bei Fließkommaoperation".
std::int32_t Round(Extended value);

} // namespace orbisk
