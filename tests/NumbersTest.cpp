// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include "ExpectError.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace orbisk {
namespace {

using Limits = std::numeric_limits<Extended>;

// Switches the separator for one test and puts back the one the test main set.
class SeparatorScope {
public:
    // The initialiser reads the old separator before the body sets the new one, and this order
    // must stay. If SetDecimalSeparator raises, the object was never built, so no destructor runs
    // and nothing is put back.
    explicit SeparatorScope(std::string separator) : previous_(DecimalSeparator())
    {
        SetDecimalSeparator(std::move(separator));
    }
    ~SeparatorScope() { SetDecimalSeparator(previous_); }

private:
    // A string of its own, so the old separator outlives the switch to the new one.
    std::string previous_;
};

// Sets the floating-point rounding mode for a block and restores it at the end, so that later
// arithmetic in the same thread does not round in the mode under test. Values a test needs rounded
// to nearest must be computed before the scope opens.
class RoundingScope {
public:
    explicit RoundingScope(int mode) : previous_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingScope() { std::fesetround(previous_); }

private:
    int previous_;
};

// The typed text in quotes; a NUL shows as U+FFFD so the message stays whole.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    // Works byte by byte, so multi-byte UTF-8 characters pass through unchanged.
    for (char c : text)
        quoted += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return quoted + "'";
}

std::string FloatMessage(const std::string& text)
{
    return Quoted(text) + " ist kein gültiger Fließkommawert";
}

std::string IntegerMessage(const std::string& text)
{
    return Quoted(text) + " ist kein gültiger Integerwert";
}

using testing::ExpectError;

// The exact decimal value of 1 + 2^-64, halfway between 1 and the next extended value.
const std::string kHalfwayAboveOne = "1,0000000000000000000542101086242752217003726400434970855712890625";

// ---------------------------------------------------------------- StrToFloat

TEST(StrToFloat, AcceptsTheNumberForms)
{
    struct Case {
        std::string text;
        Extended expected;
    };
    // The exponent may have leading zeros, and a zero mantissa makes even an exponent too large
    // for 64 bits harmless. The text for Limits::max() has only 21 digits and must still round to
    // exactly that value.
    const Case cases[] = {
        {"0", 0.0L},
        {"144", 144.0L},
        {"  1,5  ", 1.5L},
        {"+2", 2.0L},
        {"-2,5", -2.5L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {"-,5", -0.5L},
        {"+5,", 5.0L},
        {"1e3", 1000.0L},
        {"1E3", 1000.0L},
        {"1e+3", 1000.0L},
        {"1,5e-3", 1.5e-3L},
        {"  -1,25E+2 ", -125.0L},
        {",5E1", 5.0L},
        {"007", 7.0L},
        {"1e0001", 10.0L},
        {"0,1", 0.1L},
        {"2,5", 2.5L},
        {"1,18973149535723176502e4932", Limits::max()},
        {"0e99999999999999999999", 0.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An exact comparison without tolerance, but -0 equals 0 here, so the sign of zero needs
        // the test below.
        EXPECT_EQ(StrToFloat(c.text), c.expected);
    }
}

TEST(StrToFloat, KeepsTheSignOfZeroAndAcceptsUnderflow)
{
    // signbit, because -0.0L == 0.0L holds and EXPECT_EQ could not tell the two apart.
    EXPECT_TRUE(std::signbit(StrToFloat("-0")));
    EXPECT_FALSE(std::signbit(StrToFloat("0,0")));

    // Too small a number is no error: 1e-5000 lies below half of the smallest subnormal and
    // becomes zero, with its sign kept. Too large a number is rejected, as the next test shows.
    EXPECT_EQ(StrToFloat("1e-5000"), 0.0L);
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-5000")));
    const Extended subnormal = StrToFloat("1e-4940");
    EXPECT_GT(subnormal, 0.0L);
    EXPECT_LT(subnormal, Limits::min());
    EXPECT_EQ(StrToFloat("3,6451995318824746025e-4951"), Limits::denorm_min());
}

TEST(StrToFloat, RejectsEverythingElseWithTheTextInTheMessage)
{
    // Several of these, such as "inf", "nan" and "0x1p3", are forms the C library's strtold takes,
    // so a plain call to it would let them through. "1,2e4932" lies just above the largest value,
    // about 1,1897e4932. The NUL case needs the explicit length 2, or the string would end after
    // the "1".
    const std::string cases[] = {
        "",
        "   ",
        "2.5",
        "1,2,3",
        ",",
        " , ",
        "-",
        "+",
        "e5",
        ",e5",
        "1e",
        "1e+",
        "1e-",
        "1e 5",
        "--1",
        "+-1",
        "1 2",
        "1, 5",
        "1 e5",
        "1e5,5",
        "1e2e3",
        "1e1,",
        "inf",
        "-INF",
        "nan",
        "NAN",
        "infinity",
        "0x1p3",
        "0x10",
        "1 000",
        "1.000,5",
        "1_000",
        "1,0abc",
        "\t1",
        "1\t",
        "1\n",
        "\xc2\xa0" "1", // no-break space is not a blank here
        "1e5000",
        "-1e5000",
        "1,2e4932",
        "1e999999999999999999999",
        "ä",
        std::string("1\0", 2),
    };
    // The message must quote the text as typed, outer blanks included: three blanks are reported
    // as three blanks in quotes, not as an empty text.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ExpectError([&] { StrToFloat(text); }, FloatMessage(text));
    }
}

TEST(StrToFloat, IsExactlyTheNearestExtendedForLongTexts)
{
    // Extended has 64 significant bits, so the neighbour above 1 is 1 + 2^-63 and the tie lies at
    // 1 + 2^-64.
    const Extended nextAfterOne = std::nextafter(1.0L, 2.0L);
    // An exact tie goes to the even neighbour; any further digit decides.
    EXPECT_EQ(StrToFloat(kHalfwayAboveOne), 1.0L);
    // The deciding digit comes 350 zeros after the tie. A reader that cuts off long texts would
    // see the bare tie and return 1.
    EXPECT_EQ(StrToFloat(kHalfwayAboveOne + std::string(350, '0') + "1"), nextAfterOne);
    std::string justBelow = kHalfwayAboveOne;
    // Turning the last 5 into a 4 puts the value below the tie, and no number of nines after it
    // can reach the tie again.
    justBelow.back() = '4';
    EXPECT_EQ(StrToFloat(justBelow + std::string(350, '9')), 1.0L);
    // Keeps the test honest if the constant or the padding changes: at present 66 + 350 + 1 = 417
    // characters.
    ASSERT_GT((kHalfwayAboveOne + std::string(350, '0') + "1").size(), 400u);

    EXPECT_EQ(StrToFloat("0," + std::string(2999, '0') + "1"), 1e-3000L);
    EXPECT_EQ(StrToFloat("1" + std::string(4000, '0')), 1e4000L);
    EXPECT_EQ(StrToFloat(std::string(5000, '0') + "1,5"), 1.5L);
    // The digit stands at decimal place 5001, and the exponent 5001 brings it back to 1. The
    // digits alone would underflow to zero, so the range may be judged only after both are
    // combined.
    EXPECT_EQ(StrToFloat("0," + std::string(5000, '0') + "1e5001"), 1.0L);
}

TEST(StrToFloat, UsesTheCurrentSeparatorOnly)
{
    {
        SeparatorScope point(".");
        EXPECT_EQ(StrToFloat("2.5"), 2.5L);
        EXPECT_EQ(StrToFloat(" -.5e1 "), -5.0L);
        ExpectError([] { StrToFloat("2,5"); }, FloatMessage("2,5"));
        ExpectError([] { StrToFloat("1.2.3"); }, FloatMessage("1.2.3"));
    }
    {
        // U+066B, two bytes; half of it is not a separator.
        SeparatorScope arabic("\xd9\xab");
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the break, the 5 would become part of \xab.
        EXPECT_EQ(StrToFloat("2\xd9\xab" "5"), 2.5L);
        EXPECT_EQ(StrToFloat("\xd9\xab" "25e1"), 2.5L);
        ExpectError([] { StrToFloat("2\xd9" "5"); }, FloatMessage("2\xd9" "5"));
        ExpectError([] { StrToFloat("2\xd9"); }, FloatMessage("2\xd9"));
        ExpectError([] { StrToFloat("2,5"); }, FloatMessage("2,5"));
    }
    // Both scopes have closed, so the comma is back and reads as before.
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(StrToFloat("2,5"), 2.5L);
}

TEST(StrToFloat, IgnoresTheRoundingModeOfTheCaller)
{
    RoundingScope upward(FE_UPWARD);
    EXPECT_EQ(StrToFloat("0,1"), 0.1L);
    // Rounding upward would turn this tie into 1 + 2^-63, so a reader that used the caller's mode
    // would fail here.
    EXPECT_EQ(StrToFloat(kHalfwayAboveOne), 1.0L);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

// ---------------------------------------------------------- Separator setting

TEST(DecimalSeparator, RejectsSeparatorsThatClashWithNumbersAndKeepsTheOld)
{
    // One clashing character anywhere is enough: "a1" fails for its digit and ",e" for its
    // exponent letter.
    const std::string cases[] = {"", "1", "e", "E", "+", "-", " ", "\t", "\n", "a1", ",e", std::string("\0", 1)};
    for (const std::string& separator : cases) {
        SCOPED_TRACE(separator);
        ExpectError([&] { SetDecimalSeparator(separator); },
                    Quoted(separator) + " ist kein gültiges Dezimaltrennzeichen");
        EXPECT_EQ(DecimalSeparator(), ",");
    }
}

// -------------------------------------------------------------------- StrToInt

// Scene files keep a length as a text that gives back the very value,
// whatever the user's decimal separator.
TEST(ExactText, ReadsBackAsTheSameValueInAnyLocale)
{
    // Chosen for the ends of the range and for values a double cannot hold: 1e4000 is too large
    // for it and the subnormals are too small.
    const Extended values[] = {0, -0.0L, 2.5L, 1 / 3.0L, -7, 6, 1e4000L, Limits::max(), Limits::min(),
                               Limits::denorm_min(), Limits::denorm_min() * 12345, -Limits::epsilon()};
    for (const char* separator : {",", "."}) {
        SetDecimalSeparator(separator);
        for (Extended value : values) {
            const std::string text = ExactText(value);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find(','), std::string::npos);
            const std::optional<Extended> read = ExactValue(text);
            // Must be an ASSERT, since the next check dereferences the optional.
            ASSERT_TRUE(read);
            // Ten bytes are the 80 bits of the x87 extended format. The type is stored in more
            // bytes than that, and the padding has no defined content, so sizeof would compare
            // noise.
            EXPECT_EQ(std::memcmp(&*read, &value, 10), 0) << "bit for bit, the sign of zero too";
        }
    }
    SetDecimalSeparator(".");
    EXPECT_EQ(ExactText(2.5L), "2.5");
    EXPECT_EQ(ExactText(-0.0L), "-0");
    // Bad text gives an empty optional instead of a raised error. Overflow, as in "1e99999", and
    // trailing characters, as in "3;", count as bad too.
    for (const char* bad : {"", "inf", "nan", "-inf", "1,5", "1e99999", "0x1p3", "1.5.2", "e5", "3;"})
        EXPECT_FALSE(ExactValue(bad)) << bad;
}

TEST(StrToInt, AcceptsSignedDecimalsInRange)
{
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int. Leading
    // zeros do not count towards the range, so a limit on the text's length would be wrong.
    const Case cases[] = {
        {"0", 0},
        {"+7", 7},
        {"-0", 0},
        {"-12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000000000000000000042", 42},
        {"-00000000000000000002147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.expected);
    }
}

TEST(StrToInt, RejectsEverythingElse)
{
    // Stricter than StrToFloat: blanks around the number are refused, and so is "3,0" although its
    // value is whole. Both ends of the range are tested one step beyond.
    const std::string cases[] = {
        "",
        "+",
        "-",
        "2,5",
        "3,0",
        "2.5",
        " 5",
        "5 ",
        "--1",
        "+-1",
        "1e3",
        "0x10",
        "2147483648",
        "-2147483649",
        "99999999999999999999999",
        "00000000000000000002147483648",
        "\xd9\xa1", // an Arabic-Indic digit
        "ä",
        std::string("5\0", 2),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ExpectError([&] { StrToInt(text); }, IntegerMessage(text));
    }
}

TEST(IntToStr, WritesPlainDecimals)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-45), "-45");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    // The minimum has no positive counterpart in 32 bits, so code that negates first would
    // overflow in either direction.
    EXPECT_EQ(StrToInt(IntToStr(-2147483647 - 1)), -2147483647 - 1);
}

// ------------------------------------------------------------------ FloatToStr

struct FormatCase {
    Extended value;
    const char* expected;
};

TEST(FloatToStr, WritesTheGeneralFormat)
{
    // The value is rounded to 15 digits first, and the notation follows from the result.
    // 999999999999999.9 rounds up to 10^15 and so gets an exponent, while 9.9999999999999999e-5
    // rounds up to 0,0001 and stays fixed. From 1E15 upward and at 1E-5 the exponent form is used.
    const FormatCase cases[] = {
        {144.0L, "144"},
        {56.25L, "56,25"},
        {12.0L, "12"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.5L, "0,5"},
        {-56.25L, "-56,25"},
        {123456789012345.0L, "123456789012345"},
        {1e14L, "100000000000000"},
        {1e15L, "1E15"},
        {-1e15L, "-1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {999999999999999.9L, "1E15"},
        {0.1L + 0.2L, "0,3"},
        {2.0L / 3, "0,666666666666667"},
        {-2.0L / 3, "-0,666666666666667"},
        {1e-4L, "0,0001"},
        {1.5e-4L, "0,00015"},
        {9.9999999999999999e-5L, "0,0001"},
        {1e-5L, "1E-5"},
        {-1e-5L, "-1E-5"},
        {1.234e-7L, "1,234E-7"},
        {1e20L, "1E20"},
        {1.5e20L, "1,5E20"},
        {1e100L, "1E100"},
        {1e-300L, "1E-300"},
        // Exact binary ties at the 16th digit go to the even 15th digit.
        {100000000000002.5L, "100000000000002"},
        {100000000000003.5L, "100000000000004"},
        {Limits::max(), "1,18973149535723E4932"},
        {Limits::denorm_min(), "3,64519953188247E-4951"},
        {Limits::infinity(), "INF"},
        {-Limits::infinity(), "-INF"},
        {Limits::quiet_NaN(), "NAN"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.value), c.expected);
    }
}

TEST(FloatToStr, WritesFewerDigitsWhenAsked)
{
    struct Case {
        Extended value;
        int digits;
        const char* expected;
    };
    // Digits rounded away before the separator become zeros: 1234567 with 2 digits gives 1200000,
    // without an exponent. 4815 with 3 is a tie between 481 and 482 and goes to the even 482. A
    // count of 0 acts as 1, and 20 acts as 15.
    const Case cases[] = {
        {40.0L / 3, 3, "13,3"},   {48.0L / 7, 3, "6,86"},     {4800, 3, "4800"},     {4815, 3, "4820"},
        {999.6L, 3, "1000"},      {2.0L / 3, 1, "0,7"},       {1234567, 2, "1200000"}, {6e-4931L, 3, "6E-4931"},
        {2.0L / 3, 0, "0,7"},     {2.0L / 3, 20, "0,666666666666667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.value, c.digits), c.expected);
    }
}

TEST(FloatToStr, WritesTheCurrentSeparator)
{
    const FormatCase point[] = {
        {56.25L, "56.25"}, {1.5e20L, "1.5E20"}, {1e-4L, "0.0001"}, {-1.234e-7L, "-1.234E-7"}, {144.0L, "144"},
    };
    {
        SeparatorScope scope(".");
        for (const FormatCase& c : point) {
            SCOPED_TRACE(c.expected);
            EXPECT_EQ(FloatToStr(c.value), c.expected);
        }
    }
    {
        SeparatorScope scope("\xd9\xab");
        EXPECT_EQ(FloatToStr(2.5L), "2\xd9\xab" "5");
    }
}

TEST(FloatToStr, IgnoresTheRoundingModeOfTheCaller)
{
    // Divided before the scope opens, or the quotient itself could be rounded downward.
    const Extended twoThirds = 2.0L / 3;
    RoundingScope downward(FE_DOWNWARD);
    EXPECT_EQ(FloatToStr(twoThirds), "0,666666666666667");
    EXPECT_EQ(FloatToStr(100000000000003.5L), "100000000000004");
}

// Keeps only the significant digits of a written number: no sign, separator,
// exponent, leading or trailing zeros.
std::string SignificantDigits(const std::string& text, const std::string& separator)
{
    // Without an 'E', find gives npos and substr takes the whole text.
    std::string mantissa = text.substr(0, text.find('E'));
    std::string digits;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        // Skips a separator of any length; the loop's own ++i takes its last byte.
        if (mantissa.compare(i, separator.size(), separator) == 0)
            i += separator.size() - 1;
        else if (mantissa[i] >= '0' && mantissa[i] <= '9')
            digits += mantissa[i];
    }
    // For "0,0012" the digits 00012 become 12. If all are zeros, find_first_not_of gives npos and
    // the string is emptied.
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

TEST(FloatToStr, RoundTripsEveryValueOfAtMostFifteenDigits)
{
    // A fixed seed, so that a failure can be run again with the same numbers.
    std::mt19937_64 random(20240611);
    for (const std::string separator : {",", "."}) {
        SeparatorScope scope(separator);
        for (int n = 0; n < 400; ++n) {
            const int count = std::uniform_int_distribution<int>(1, 15)(random);
            // The first digit is 1 to 9, so the value is never zero and the loop below that strips
            // zeros always stops at it.
            std::string digits(1, static_cast<char>('1' + random() % 9));
            for (int k = 1; k < count; ++k)
                digits += static_cast<char>('0' + random() % 10);
            // Half near 1 for the fixed notation, half across the normal range.
            const int exponent = n % 2 == 0 ? std::uniform_int_distribution<int>(-20, 20)(random)
                                            : std::uniform_int_distribution<int>(-4900, 4900)(random);
            // With a single digit nothing follows the separator, as in "7,E5", a form StrToFloat
            // accepts.
            const std::string text = std::string(random() % 2 ? "-" : "") + digits.substr(0, 1) + separator +
                                     digits.substr(1) + "E" + std::to_string(exponent);
            SCOPED_TRACE(text);

            const Extended x = StrToFloat(text);
            const std::string written = FloatToStr(x);
            SCOPED_TRACE(written);
            // Extended keeps any decimal of up to 18 digits apart from its neighbours, so 15
            // written digits must lead back to the same value.
            EXPECT_EQ(StrToFloat(written), x);
            std::string expectedDigits = digits;
            while (expectedDigits.back() == '0')
                expectedDigits.pop_back();
            EXPECT_EQ(SignificantDigits(written, separator), expectedDigits);
            EXPECT_EQ(written.front() == '-', x < 0);
        }
    }
}

// ----------------------------------------------------------------------- Round

TEST(Round, GoesToTheNearestWithHalvesToEven)
{
    struct Case {
        Extended value;
        std::int32_t expected;
    };
    // The range applies to the rounded result: 2147483647.4 comes down to the maximum, and
    // -2147483648.5 is a tie that goes to the even minimum.
    const Case cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.5L, 0},
        {1.5L, 2},
        {-0.5L, 0},
        {2.4999999L, 2},
        {2.5000001L, 3},
        {-7.6L, -8},
        {0.0L, 0},
        {2147483646.5L, 2147483646},
        {2147483647.4L, 2147483647},
        {-2147483648.5L, -2147483647 - 1},
        {-2147483648.4L, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(Round(c.value), c.expected);
    }
}

TEST(Round, RaisesOutsideTheIntegerRange)
{
    // The limits are not symmetric: 2147483647.5 ties to the even 2147483648, which is out of
    // range, while on the negative side it takes -2147483648.6 to leave it.
    const Extended cases[] = {
        2147483647.5L, 2147483648.0L, -2147483648.6L, -2147483649.0L, 1e300L, -1e4000L,
        Limits::max(), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
    };
    for (Extended value : cases) {
        SCOPED_TRACE(static_cast<double>(value));
        ExpectError([&] { Round(value); }, "Fehler bei Fließkommaoperation");
    }
}

TEST(Round, IgnoresTheRoundingModeOfTheCaller)
{
    RoundingScope upward(FE_UPWARD);
    // The telling case: rounding upward would give 3, whereas -2.5 becomes -2 in either mode.
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(-2.5L), -2);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

} // namespace
} // namespace orbisk
