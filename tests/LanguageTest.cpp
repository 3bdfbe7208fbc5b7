// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QMenuBar>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "forms/HelpTexts.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

// Follows the choice of language from its sources to the texts a user sees. An option on the
// command line wins over the user's list of languages, and the resulting choice also decides how
// numbers are written. The plain tests call these functions directly; those on the InEnglish
// fixture load and install English first and then build a window, read an error or fetch the help.
// Language and decimal separator are shared by the whole program, so the fixture puts the German
// state back when it ends.
QStringList Tags(std::initializer_list<const char*> tags)
{
    QStringList list;
    for (const char* tag : tags)
        list.push_back(QString::fromLatin1(tag));
    return list;
}

TEST(Language, TheOptionThenTheFirstLanguageWeSpeakThenGermanAsTheFallback)
{
    struct Case {
        std::optional<Language> option;
        std::initializer_list<const char*> user;
        LanguageChoice expected;
    };
    // The flag in the expected choice is true just where neither the option nor the list names
    // German or English. Order in the list decides, so French, English, German gives English; case
    // and the underscore in "EN_gb" do not matter.
    const Case cases[] = {
        {std::nullopt, {"en-US", "de-DE"}, {Language::English, false}},
        {std::nullopt, {"de-AT", "en"}, {Language::German, false}},
        {std::nullopt, {"fr-FR", "en-GB", "de"}, {Language::English, false}},
        {std::nullopt, {"EN_gb"}, {Language::English, false}},
        {std::nullopt, {"fr-FR", "it"}, {Language::German, true}},
        {std::nullopt, {"C"}, {Language::German, true}},
        {std::nullopt, {}, {Language::German, true}},
        {Language::German, {"en-US"}, {Language::German, false}},
        {Language::English, {"fr-FR"}, {Language::English, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.option, Tags(c.user)), c.expected) << Tags(c.user).join(u',').toStdString();
}

TEST(Language, NumbersFollowTheLanguagesLocaleKeepingTheUsersRegion)
{
    struct Case {
        LanguageChoice choice;
        const char* user;
        const char* separator;
    };
    // A user locale of the chosen language is kept whole; one of another language gives way to the
    // chosen language's own, so German on an en_US system writes a comma.
    const Case cases[] = {
        {{Language::English, false}, "de_DE", "."},
        {{Language::German, false}, "en_US", ","},
        {{Language::German, false}, "de_DE", ","},
        {{Language::English, false}, "en_US", "."},
        // The user's region within the language: Swiss German writes a point.
        {{Language::German, false}, "de_CH", "."},
        // German only because nothing else fits: the user's numbers stay.
        {{Language::German, true}, "fr_FR", ","},
        {{Language::German, true}, "C", "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberLocale(c.choice, QLocale(QString::fromLatin1(c.user))).decimalPoint(), QString::fromLatin1(c.separator))
            << c.user;
}

TEST(Language, TheOptionIsReadBeforeTheWholeLine)
{
    struct Case {
        QStringList arguments;
        std::optional<Language> expected;
    };
    // The last usable value wins, whichever of the two option names carries it. One dash is
    // enough, the value may be in capitals, and after a bare "--" nothing is read as an option.
    const Case cases[] = {
        {{"orbisk"}, std::nullopt},
        {{"orbisk", "--sprache", "en"}, Language::English},
        {{"orbisk", "--language=DE"}, Language::German},
        {{"orbisk", "-sprache", "en", "--zoom", "150"}, Language::English},
        {{"orbisk", "--sprache", "en", "--language", "de"}, Language::German},
        // An unusable value changes nothing; the whole line reports it.
        {{"orbisk", "--sprache", "fr"}, std::nullopt},
        {{"orbisk", "--sprache", "en", "--sprache=xx"}, Language::English},
        {{"orbisk", "--sprache"}, std::nullopt},
        {{"orbisk", "--", "--sprache", "en"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageArgument(c.arguments), c.expected) << c.arguments.join(u' ').toStdString();
}

TEST(Language, TheCommandLineTakesTheOptionAndRefusesOtherValues)
{
    const CommandLine english = ParseCommandLine({"orbisk", "--language", "en"});
    EXPECT_EQ(english.action, CommandLine::Action::Run);
    EXPECT_EQ(english.language, Language::English);
    EXPECT_EQ(ParseCommandLine({"orbisk", "--sprache=de"}).language, Language::German);

    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The message repeats the option name as it was typed. "english" is refused although it begins
    // with a valid value, so no prefixes are accepted.
    const Case cases[] = {
        {{"orbisk", "--sprache", "fr"}, "orbisk: Ungültiger Wert „fr“ für --sprache: erlaubt sind „de“ und „en“.\n"},
        {{"orbisk", "--language=english"},
         "orbisk: Ungültiger Wert „english“ für --language: erlaubt sind „de“ und „en“.\n"},
        {{"orbisk", "--sprache"}, "orbisk: Nach „--sprache“ fehlt der Wert.\n"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::UsageError);
        // The usage follows the message in the same text, hence the comparison of the beginning
        // alone.
        EXPECT_TRUE(line.text.startsWith(QString::fromUtf8(c.message))) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QStringLiteral("--sprache de|en"))) << "the usage names the option";
    }
}

TEST(Language, ErrorsFillTheirTextInOnePass)
{
    // The inserted "a%2" must not be searched again. Filling one placeholder after the other, as
    // chained QString::arg calls do, would turn it into "ab und b".
    EXPECT_EQ(FillIn("%1 und %2", {"a%2", "b"}), "a%2 und b");
    // A lone percent sign and a placeholder without a value stay as they are.
    EXPECT_EQ(FillIn("100 % von %1, %3", {"x"}), "100 % von x, %3");
    const Error error("%1 ist kein gültiger Integerwert", {"'7a'"});
    EXPECT_STREQ(error.what(), "'7a' ist kein gültiger Integerwert");
    // text() gives the pattern before its values went in, while what() gives the finished message;
    // an error made without values has no pattern and returns null.
    EXPECT_STREQ(error.text(), "%1 ist kein gültiger Integerwert");
    EXPECT_EQ(Error("ganz").text(), nullptr);
}

// Everything made while it lives speaks English, with English numbers.
class InEnglish : public ::testing::Test {
protected:
    InEnglish()
    {
        LoadLanguage({Language::English, false});
        InstallLanguage();
    }
    ~InEnglish() override
    {
        // Later tests in the same process expect German messages and the decimal comma, so both
        // are restored even after a failed check.
        LoadLanguage({Language::German, false});
        InstallLanguage();
        SetDecimalSeparator(",");
    }
};

TEST_F(InEnglish, MenusLabelsAndResultsAreEnglish)
{
    // The window is built in the test body, after the fixture has installed English, because its
    // texts are set while it is made.
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    QStringList menus;
    for (QAction* action : shown.form->findChild<QMenuBar*>()->actions())
        menus.push_back(action->text());
    EXPECT_EQ(menus.mid(0, 4), QStringList({"&File", "&View", "&Angle", "&Help"}));
    testing::ExpectAccessKeysWithoutClashes(QStringLiteral("menu bar"), shown.form->findChild<QMenuBar*>()->actions());
    // The action is found by its object name, which stays German; just the text it shows is
    // translated.
    EXPECT_EQ(shown.form->findChild<QAction*>(QStringLiteral("Zeichne"))->text(), QStringLiteral("&Refresh"));
    EXPECT_EQ(testing::Find<QLabel>(shown.form.get(), "Label1")->text(), QStringLiteral("Number of vectors:"));

    struct Case {
        const char* count;
        const char* length;
        int angle;
        const char* angleLabel;
        const char* maximum;
        const char* minimum;
        const char* magnitude;
    };
    // Four vectors of 2.5 in line give 10. At 180 degrees three vectors of 3 cancel but for one, a
    // secondary maximum of 3. At 90 degrees four equal vectors close to a square, so the magnitude
    // is 0.
    const Case cases[] = {
        {"4", "2.5", 0, "Angle: 0°", "Principal maximum", "", "The magnitude of the resultant is: 10"},
        {"3", "3", 180, "Angle: 180°", "Secondary maximum", "", "The magnitude of the resultant is: 3"},
        {"4", "3", 90, "Angle: 90°", "", "Minimum", "The magnitude of the resultant is: 0"},
    };
    for (const Case& c : cases) {
        controls.set(c.count, c.length, c.angle);
        shown.form->Button1click();
        EXPECT_EQ(controls.label5->text(), QString::fromUtf8(c.angleLabel));
        EXPECT_EQ(controls.label7->text(), QString::fromUtf8(c.maximum)) << c.count << " " << c.angle;
        EXPECT_EQ(controls.label9->text(), QString::fromUtf8(c.minimum)) << c.count << " " << c.angle;
        EXPECT_EQ(controls.label4->text(), QString::fromUtf8(c.magnitude));
    }
    EXPECT_TRUE(shown.errors.boxes.empty());

    // The count's message stays when the length then stops the refresh.
    controls.set("7", "y");
    shown.form->Button1click();
    // The count is judged before the length is converted, so the hint about 7 is already in the
    // label when "y" fails.
    EXPECT_EQ(controls.label4->text(), QStringLiteral("Please enter a number between 1 and 6"));
}

TEST_F(InEnglish, ErrorsAndTheCommandLineAreEnglish)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    struct Case {
        const char* count;
        const char* length;
        const char* box;
    };
    // The comma is no decimal sign in English, so "2,5" fails here. The count is read as a
    // floating-point value too, and a number too great for the type gets the same message as one
    // that is no number.
    const Case cases[] = {
        {"4", "2,5", "'2,5' is not a valid floating point value."},
        {"x", "3", "'x' is not a valid floating point value."},
        {"4", "1e99999", "'1e99999' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        // Emptied so that the one box expected below belongs to this case.
        shown.errors.boxes.clear();
        controls.set(c.count, c.length);
        shown.form->Button1click();
        ASSERT_EQ(shown.errors.boxes.size(), 1u);
        EXPECT_EQ(shown.errors.boxes.front().text, QString::fromUtf8(c.box));
    }

    const CommandLine line = ParseCommandLine({"orbisk", "--bogus"});
    EXPECT_TRUE(line.text.startsWith(QStringLiteral("orbisk: Unknown option “--bogus”.\n\nUsage: orbisk [options]")))
        << line.text.toStdString();
    EXPECT_TRUE(line.text.contains(QStringLiteral("--language de|en"))) << line.text.toStdString();
}

TEST_F(InEnglish, TheHelpIsEnglishAndAsWideAsTheGerman)
{
    const auto lines = [](const std::string& text) { return QString::fromStdString(text).split(u'\r'); };
    // The German text sets the limit, counted in characters of its longest line; the English lines
    // may be shorter but not longer.
    qsizetype widest = 0;
    for (const QString& line : lines(std::string(HelpText())))
        widest = std::max(widest, line.size());
    const QStringList english = lines(HelpWindowText());
    // Splitting yields at least one entry even for an empty text, so taking the first one is
    // valid.
    EXPECT_EQ(english.front(), QStringLiteral("About \"Orbisk\""));
    EXPECT_TRUE(english.contains(QStringLiteral("Keyboard: F1 is \"Help → Help\", F10 opens \"File\", Alt")));
    for (const QString& line : english)
        EXPECT_LE(line.size(), widest) << line.toStdString();
    EXPECT_TRUE(QString::fromStdString(InfoText()).startsWith(QStringLiteral("About")));
    EXPECT_EQ(PendingInputHint(), "Not taken over yet: Ctrl+F5 or F5 takes the input over.");
}

} // namespace
} // namespace orbisk
