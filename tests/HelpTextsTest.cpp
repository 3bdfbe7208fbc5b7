// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuildInfo.h"
#include "forms/HelpTexts.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include "WindowTesting.h"

#include <string>
#include <string_view>

namespace orbisk {
namespace {

// The text as the label gets it; a Latin-1 umlaut or a cut sequence fails
// here instead of turning into a replacement character on screen.
QString Decoded(std::string_view text)
{
    // Stateless makes the decoder treat the input as complete, so a multi-byte character cut off
    // at the very end counts as an error. Without the flag it would be held back for a next call
    // that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder's call operator returns a proxy, and the decoding runs when that becomes a
    // QString. The error flag therefore has to be read after this line.
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    EXPECT_FALSE(utf8.hasError()) << "malformed UTF-8";
    return decoded;
}

// Split on every '\r', keeping empty lines, so a stray separator shows up.
QStringList Lines(std::string_view text) { return Decoded(text).split(u'\r'); }

TEST(HelpTextsTest, BothTextsUseOnlyCarriageReturnsAndPlainCharacters)
{
    struct Case {
        const char* name;
        std::string_view text;
        qsizetype lines;
    };
    // The cases below hold only views, so these two strings must live in named locals until the
    // loop has ended.
    const std::string window = HelpWindowText();
    const std::string info = InfoText();
    // The 55 lines of the help window are the 36 of the help text, one empty line from the double
    // separator, and 18 lines about the keys.
    const Case cases[] = {
        {"help", HelpText(), 36},
        {"info", info, 10},
        {"help window", window, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.text.empty());
        const QString text = Decoded(c.text);
        EXPECT_FALSE(text.contains(u'&')) << "a label would show it as a mnemonic elsewhere";
        EXPECT_FALSE(text.endsWith(u'\r'));
        for (const QChar ch : text)
            EXPECT_FALSE(ch.unicode() < 0x20 && ch != u'\r') << "control character " << int(ch.unicode());
        // The line count is the number of separators plus one. A doubled '\r' therefore raises it,
        // just as a lost one lowers it.
        EXPECT_EQ(Lines(c.text).size(), c.lines);
    }
}

TEST(HelpTextsTest, HelpTextHasTitleRuleAndTwoParagraphs)
{
    const QStringList lines = Lines(HelpText());
    // Fatal, because the fixed indices below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 36);

    EXPECT_TRUE(lines[0].startsWith(u"Informationen zu "));
    EXPECT_TRUE(lines[0].contains(u"\"Orbisk\""));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], QString(58, u'_'));
    // Lines 4-21 and 23-36, counted from one, with the empty line between.
    for (qsizetype i = 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].trimmed().isEmpty(), i == 21) << "line " << i + 1;
    // Index 21 is the blank line between the paragraphs, so 22 opens the second paragraph.
    EXPECT_TRUE(lines[22].contains(u"\"Orbisk\""));
    EXPECT_TRUE(lines.back().contains(u"\"Orbisk\""));

    // The size is in UTF-16 units of the decoded text, so an umlaut counts once although it takes
    // two bytes in UTF-8. The 35 separators count too.
    const qsizetype all = Decoded(HelpText()).size();
    EXPECT_GE(all, 1500);
    EXPECT_LE(all, 1900);
}

// The search is case-sensitive and matches parts of words: "groess" catches each inflected form,
// while the blank after "Mass " spares longer words that begin with it.
TEST(HelpTextsTest, HelpTextIsGermanWithUmlautsAndSharpS)
{
    const QString text = Decoded(HelpText());
    EXPECT_TRUE(text.contains(u'ß'));
    EXPECT_TRUE(text.contains(u'ä') || text.contains(u'ö') || text.contains(u'ü')) << "no umlaut";
    // Transliterations point at text typed without a German keyboard layout.
    for (const char* word : {"Laenge", "fuer", "ueber", "laesst", "Mass ", "groess"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(word))) << word;
}

TEST(HelpTextsTest, ParagraphsCoverTheirSubjects)
{
    const QStringList lines = Lines(HelpText());
    ASSERT_EQ(lines.size(), 36);
    // Joined with blanks so that a term split over a line break still counts.
    auto join = [&](qsizetype from, qsizetype to) {
        QStringList part;
        // Both bounds are inclusive. Trimming removes the indentation, so a term broken between
        // two words is rejoined with exactly one blank; a word hyphenated over the break would not
        // be found.
        for (qsizetype i = from; i <= to; ++i)
            part.append(lines[i].trimmed());
        return part.join(u' ');
    };
    // Indices 3 to 20 are the 18 lines of the first paragraph and 22 to 35 the 14 of the second.
    // Any change in the number of lines has to be carried over to these bounds.
    const QString first = join(3, 20);
    const QString second = join(22, 35);

    struct Case {
        const QString* paragraph;
        const char* term;
    };
    const Case cases[] = {
        // The physics.
        {&first, "Doppelspalt"}, {&first, "Mehrfachspalt"}, {&first, "Interferenzmuster"},
        {&first, "konstruktive"}, {&first, "destruktive"}, {&first, "Maximum"}, {&first, "Minimum"},
        {&first, "Phasendifferenz"}, {&first, "Zeigerdiagramm"}, {&first, "Phasenwinkel"},
        {&first, "Anzahl der Spalte"}, {&first, "roten resultierenden Zeiger"}, {&first, "Intensität"},
        // How to work the program.
        {&second, "sechs Zeiger"}, {&second, "Strg+F5 oder F5"}, {&second, "\"Datei → Aktualisieren\""},
        {&second, "Schieberegler"}, {&second, "Pfeiltasten 1°"}, {&second, "Bild auf/ab 2°"},
        {&second, "Pos1/Ende"}, {&second, "\"Graph zeichnen\""}, {&second, "schrittweise"},
        {&second, "sofort"}, {&second, "\"Neu\""}, {&second, "\"Ansicht\""}, {&second, "\"Theoriekurve\""},
        {&second, "\"Graph an das Maximum anpassen\""}, {&second, "\"Pfeilspitzen\""},
        {&second, "\"Bei Eingabe aktualisieren\""}, {&second, "\"Bild kopieren\" (Strg+Umschalt+C)"},
        {&second, "\"Bild speichern...\" (Strg+S)"}, {&second, "orbisk --zoom fit"}, {&second, "--zoom 150"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.paragraph->contains(QString::fromUtf8(c.term))) << c.term;

    // One word for the vectors; and no place on the screen that only some
    // screens have.
    const QString text = first + u' ' + second;
    for (const char* word : {"Vektor", "Bildschirmrand"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(word))) << word;
}

TEST(HelpTextsTest, HelpWindowAddsTheKeysAsAThirdParagraph)
{
    const std::string window = HelpWindowText();
    // Fatal, because the next line cuts off this prefix by its length alone.
    ASSERT_TRUE(window.starts_with(std::string(HelpText()) + "\r\r"));
    // The 2 skips both separators. The view points into the local string, but the lines are
    // decoded copies of their own.
    const QStringList keys = Lines(std::string_view(window).substr(HelpText().size() + 2));
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& line : keys) {
        SCOPED_TRACE(line.toStdString());
        // A third separator after the help text, or a blank line among the keys, ends up here as
        // an empty line.
        EXPECT_FALSE(line.trimmed().isEmpty());
        EXPECT_LE(line.size(), 58) << "as wide as the rule at most";
    }
    // These lines are joined without trimming, so an indented continuation line would put extra
    // blanks inside a term and hide it from the search.
    const QString paragraph = keys.join(u' ');
    for (const char* term : {"F1", "F10", "Alt", "\"Datei → Graph löschen\"", "\"Datei → Winkel eingeben...\" (Strg+E)",
                             "\"Ansicht → Winkel einzeichnen\" markiert an jedem Gelenk der Kette den Phasenwinkel φ",
                             "(Strg+→)", "(Strg+←)", "(Strg+↑)", "(Strg+↓)",
                             "\"Winkel → Animation\" (F6)", "\"Wiederholen\"", "\"Langsam\"", "\"Schnell\"",
                             "\"Ansicht → Vollbild\" (F11)", "F11 oder Esc kehrt zurück"})
        EXPECT_TRUE(paragraph.contains(QString::fromUtf8(term))) << term;
}

TEST(HelpTextsTest, InfoTextKeepsItsBlanks)
{
    const QStringList lines = Lines(InfoText());
    ASSERT_EQ(lines.size(), 10);

    EXPECT_EQ(lines[0], QStringLiteral("Infos zu") + QString(25, u' '));
    for (const qsizetype empty : {1, 3, 5, 7})
        EXPECT_TRUE(lines[empty].isEmpty()) << "line " << empty + 1;

    const QString name = QStringLiteral("\"Orbisk\"");
    // Twelve blanks, the eight characters of the quoted name and twelve blanks again give the
    // width of 32 checked next.
    EXPECT_EQ(lines[2], QString(12, u' ') + name + QString(12, u' '));
    EXPECT_EQ(lines[2].size(), 32);

    EXPECT_EQ(lines[4], QStringLiteral(" V") + QString::fromUtf8(build::Version));

    EXPECT_EQ(lines[6], u" Lizenz: GPL-3.0-or-later") << "the licence, as the package and the sources name it";

    const QString thanks = lines[8];
    ASSERT_GE(thanks.size(), 2);
    EXPECT_EQ(thanks[0], u' ');
    // Together with the check before it, this allows exactly one leading blank.
    EXPECT_NE(thanks[1], u' ');
    // The sentence runs on into the last line with "bitte an", hence the comma.
    EXPECT_TRUE(thanks.endsWith(u','));
    EXPECT_TRUE(thanks.contains(u"Über")) << "capital U umlaut";

    const QString contact = lines[9];
    const QString head = QStringLiteral("     bitte an ");
    const QString tail = QStringLiteral("     ");
    // The head has 14 characters and the tail 5, so a line of 19 or fewer would leave nothing
    // between them. With 39 characters, the cut below takes the 20 starting at index 14.
    ASSERT_GT(contact.size(), head.size() + tail.size());
    EXPECT_TRUE(contact.startsWith(head));
    EXPECT_TRUE(contact.endsWith(tail));
    const QString address = contact.mid(head.size(), contact.size() - head.size() - tail.size());
    SCOPED_TRACE(address.toStdString());
    // A sixth blank on either side would fall into the cut-out part, so this also fixes the
    // padding at exactly five.
    EXPECT_FALSE(address.contains(u' '));
    EXPECT_EQ(address.count(u'@'), 1);
    EXPECT_FALSE(address.startsWith(u'@'));
    EXPECT_TRUE(address.contains(u"@example.")) << "reserved example domain only";
}

} // namespace
} // namespace orbisk
