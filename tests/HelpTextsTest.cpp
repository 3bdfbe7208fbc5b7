#include "forms/HelpTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {
namespace {

// Splits on every '\r', keeping empty lines, so a stray separator shows up.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\r', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Code points of well-formed UTF-8; nullopt for anything else, so a Latin-1
// umlaut or a cut sequence fails instead of being counted as bytes.
std::optional<std::size_t> CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        unsigned min = 0;
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= text.size())
            return std::nullopt;
        unsigned value = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            value = (value << 6) | (next & 0x3Fu);
        }
        if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        i += extra + 1;
    }
    return count;
}

std::size_t Length(std::string_view line)
{
    const auto count = CodePoints(line);
    EXPECT_TRUE(count.has_value()) << "malformed UTF-8: " << line;
    return count.value_or(line.size());
}

std::string_view TrimRight(std::string_view line)
{
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

TEST(HelpTextsTest, CodePointCounterRejectsMalformedInput)
{
    struct Case {
        std::string_view text;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Ma\xC3\x9F", 3},
        {"\xC3\xBC" "ber", 4},
        {"\xE2\x82\xAC", 1},
        {"\xF0\x9F\x98\x80", 1},
        {"Ma\xDF", std::nullopt},         // Latin-1 sharp s
        {"\xC3", std::nullopt},           // cut sequence at the end
        {"\xE2\x82", std::nullopt},
        {"\xC0\xAF", std::nullopt},       // overlong
        {"\xE0\x80\xAF", std::nullopt},   // overlong
        {"\xED\xA0\x80", std::nullopt},   // surrogate
        {"\x80", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodePoints(c.text), c.expected) << testing::PrintToString(std::string(c.text));
}

TEST(HelpTextsTest, BothTextsUseOnlyCarriageReturnsAndPlainCharacters)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t lines;
    };
    const Case cases[] = {
        {"help", HelpText(), 36},
        {"info", InfoText(), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.text.empty());
        EXPECT_TRUE(CodePoints(c.text).has_value());
        EXPECT_EQ(c.text.find('\n'), std::string_view::npos);
        EXPECT_EQ(c.text.find('\t'), std::string_view::npos);
        EXPECT_EQ(c.text.find('&'), std::string_view::npos);
        EXPECT_EQ(c.text.find('\0'), std::string_view::npos);
        EXPECT_NE(c.text.back(), '\r');
        EXPECT_EQ(Lines(c.text).size(), c.lines);
        for (const char ch : c.text)
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\r')
                << "control character " << static_cast<int>(ch);
    }
}

TEST(HelpTextsTest, HelpTextHasTitleRuleAndTwoParagraphs)
{
    const auto lines = Lines(HelpText());
    ASSERT_EQ(lines.size(), 36u);

    EXPECT_EQ(lines[0].substr(0, 17), "Informationen zu ");
    EXPECT_TRUE(Contains(lines[0], "\"Orbisk\""));
    EXPECT_TRUE(lines[1].empty());
    EXPECT_EQ(lines[2], std::string(58, '_'));
    EXPECT_TRUE(lines[21].empty());

    // Lines 4-21 and 23-36, counted from one.
    const std::size_t last = lines.size() - 1;
    const std::size_t lastLength = Length(lines[last]);
    std::size_t total = 0;
    for (std::size_t i = 3; i <= last; ++i) {
        if (i == 21)
            continue;
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const std::string_view line = lines[i];
        const std::string_view text = TrimRight(line);
        const std::size_t length = Length(line);
        total += length;
        ASSERT_FALSE(text.empty());
        EXPECT_GE(length, 30u);
        EXPECT_LE(length, 62u);
        if (i != last) {
            EXPECT_LT(length, lastLength) << "the last line must be the longest";
        }
        EXPECT_LE(line.size() - text.size(), 8u) << "at most eight trailing blanks";
        EXPECT_NE(text.front(), ' ');
        EXPECT_FALSE(Contains(text, "  ")) << "double blank inside the line";
        EXPECT_NE(text.back(), '-') << "words are not hyphenated at line ends";
    }
    EXPECT_GT(total, 1000u);

    EXPECT_TRUE(Contains(lines[22], "\"Orbisk\""));
    EXPECT_TRUE(Contains(lines[last], "\"Orbisk\""));

    const std::size_t all = Length(HelpText());
    EXPECT_GE(all, 1500u);
    EXPECT_LE(all, 1900u);
}

TEST(HelpTextsTest, HelpTextIsGermanWithUmlautsAndSharpS)
{
    const std::string_view text = HelpText();
    EXPECT_TRUE(Contains(text, "\xC3\x9F")) << "no sharp s";
    EXPECT_TRUE(Contains(text, "\xC3\xA4") || Contains(text, "\xC3\xB6") || Contains(text, "\xC3\xBC"))
        << "no umlaut";
    // Transliterations point at text typed without a German keyboard layout.
    for (const std::string_view word : {"Laenge", "fuer", "ueber", "laesst", "Mass ", "schliess"})
        EXPECT_FALSE(Contains(text, word)) << word;
}

TEST(HelpTextsTest, ParagraphsCoverTheirSubjects)
{
    const auto lines = Lines(HelpText());
    ASSERT_EQ(lines.size(), 36u);
    // Joined with blanks so that a term split over a line break still counts.
    auto join = [&](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i <= to; ++i)
            text.append(TrimRight(lines[i])).push_back(' ');
        return text;
    };
    const std::string first = join(3, 20);
    const std::string second = join(22, 35);

    struct Case {
        const std::string* paragraph;
        std::string_view term;
    };
    const Case cases[] = {
        {&first, "Doppelspalt"},   {&first, "Mehrfachspalt"},       {&first, "Interferenzmuster"},
        {&first, "konstruktive"},  {&first, "destruktive"},         {&first, "Maximum"},
        {&first, "Minimum"},       {&first, "Phasendifferenz"},     {&first, "Zeigerdiagramm"},
        {&first, "Zeiger"},        {&first, "Phasenwinkel"},        {&first, "Anzahl der Spalte"},
        {&second, "Sechsfachspalt"}, {&second, "Vektoraddition"},   {&second, "Schieberegler"},
        {&second, "Phasendifferenz"}, {&second, "roten"},           {&second, "Intensit\xC3\xA4t"},
        {&second, "Minimum"},      {&second, "Maximum"},            {&second, "Koordinatensystem"},
        {&second, "rechten Bildschirmrand"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Contains(*c.paragraph, c.term)) << c.term;
}

TEST(HelpTextsTest, InfoTextKeepsItsBlanks)
{
    const auto lines = Lines(InfoText());
    ASSERT_EQ(lines.size(), 8u);

    EXPECT_EQ(lines[0], "Infos zu" + std::string(25, ' '));
    for (const std::size_t empty : {1u, 3u, 5u})
        EXPECT_TRUE(lines[empty].empty()) << "line " << empty + 1;

    const std::string_view name = "\"Orbisk\"";
    EXPECT_EQ(Length(lines[2]), 32u);
    EXPECT_EQ(lines[2], std::string(12, ' ') + std::string(name) + std::string(12, ' '));

    EXPECT_EQ(lines[4], " V2.001");

    const std::string_view thanks = lines[6];
    ASSERT_GE(thanks.size(), 2u);
    EXPECT_EQ(thanks[0], ' ');
    EXPECT_NE(thanks[1], ' ');
    EXPECT_EQ(thanks.back(), ',');
    EXPECT_TRUE(Contains(thanks, "\xC3\x9C" "ber")) << "capital U umlaut";

    const std::string_view contact = lines[7];
    const std::string_view head = "     bitte an ";
    const std::string_view tail = "     ";
    ASSERT_GT(contact.size(), head.size() + tail.size());
    EXPECT_EQ(contact.substr(0, head.size()), head);
    EXPECT_EQ(contact.substr(contact.size() - tail.size()), tail);
    const std::string_view address =
        contact.substr(head.size(), contact.size() - head.size() - tail.size());
    SCOPED_TRACE(std::string(address));
    EXPECT_EQ(address.find(' '), std::string_view::npos);
    EXPECT_EQ(std::count(address.begin(), address.end(), '@'), 1);
    EXPECT_NE(address.front(), '@');
    EXPECT_TRUE(Contains(address, "@example.")) << "reserved example domain only";
}

} // namespace
} // namespace orbisk
