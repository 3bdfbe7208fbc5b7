// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BuildInfo.h"
#include "app/Language.h"
#include "app/Zoom.h"
#include "forms/LayoutFit.h"

namespace orbisk {

namespace {
const QString Program = QStringLiteral("orbisk");

// The command line's texts, in the loaded language.
QString Tr(const char* text) { return ProgramText("orbisk::CommandLine", text); }

// Both strings are untranslated keys: the table is set up before a language is loaded, so HelpText
// passes them through Tr when it runs.
struct OptionText {
    const char* names;
    const char* description;
};

// The value names are part of the names column.
const OptionText Options[] = {
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "-h, --help"), QT_TRANSLATE_NOOP("orbisk::CommandLine", "Zeigt diese Hilfe an.")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "-v, --version"),
     QT_TRANSLATE_NOOP("orbisk::CommandLine", "Zeigt die Version an.")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "--zoom PROZENT"),
     QT_TRANSLATE_NOOP("orbisk::CommandLine", "Vergrößert das ganze Programm auf PROZENT (100 bis 400);\n"
                                              "hat Vorrang vor QT_SCALE_FACTOR.")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "--zoom fit"),
     QT_TRANSLATE_NOOP("orbisk::CommandLine", "Vergrößert in Schritten von 25 % so weit, wie das\n"
                                              "Hauptfenster auf den Bildschirm passt (für den Beamer).")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "--sprache de|en"),
     QT_TRANSLATE_NOOP("orbisk::CommandLine", "Deutsch oder Englisch statt der Sprache des Desktops\n"
                                              "(auch --language).")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "--standard"), QT_TRANSLATE_NOOP("orbisk::CommandLine", "Startet mit den Grundeinstellungen und merkt sich nichts.")},
    {QT_TRANSLATE_NOOP("orbisk::CommandLine", "SZENE.orbisk"),
     QT_TRANSLATE_NOOP("orbisk::CommandLine", "Öffnet die Szene, sobald „Start“ gedrückt ist.")},
};

QString HelpText()
{
    QString text = Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "Aufruf: %1 [Optionen] [SZENE.orbisk]\n"
                                                               "Zeigerdiagramm der Interferenz am Mehrfachspalt.\n\n"
                                                               "Optionen:\n"))
                       .arg(Program);
    // "-h, --help" has 10 characters and gets 10 blanks. Longer names are not cut but push their
    // description to the right. Continuation lines are indented by 22, the column plus the two
    // leading blanks.
    constexpr int Column = 20;
    for (const OptionText& option : Options) {
        const QString names = Tr(option.names);
        // The line breaks belong to the translated text, so a translation may have more or fewer
        // lines. The split yields at least one part, even for an empty text, so first() is valid.
        const QStringList lines = Tr(option.description).split(u'\n');
        text += QStringLiteral("  ") + names.leftJustified(Column) + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i)
            text += QString(Column + 2, u' ') + lines[i] + u'\n';
    }
    return text;
}

// Help, version or a usage error: the program ends with the text.
CommandLine Ending(CommandLine::Action action, const QString& text)
{
    CommandLine line;
    line.action = action;
    line.text = text;
    return line;
}

// The whole help follows the message, so the language must be loaded before an error is built.
CommandLine UsageError(const QString& message)
{
    return Ending(CommandLine::Action::UsageError, Program + QStringLiteral(": ") + message + QStringLiteral("\n\n") + HelpText());
}

QString Quoted(const QString& text) { return Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "„%1“")).arg(text); }

// LanguageArgument and the parser share these names, so the early search and the full reading
// recognise the same option. The first name is also the fallback in messages.
const QStringList LanguageOptionNames{QStringLiteral("sprache"), QStringLiteral("language")};

// A percentage, "150" or "150%", or "fit".
std::optional<int> ZoomValue(QString value)
{
    // Only the exact lower-case word counts. FitZoom is negative, so it cannot be mistaken for a
    // typed percentage.
    if (value == QLatin1String("fit"))
        return FitZoom;
    // One sign is dropped: "150%" becomes "150", while "150%%" keeps a sign and fails the digit
    // check.
    if (value.endsWith(u'%'))
        value.chop(1);
    // A lone "%" is empty by now. The limit of three characters keeps toInt from overflowing and
    // also refuses "0150".
    if (value.isEmpty() || value.size() > 3)
        return std::nullopt;
    // toInt alone would let a sign or surrounding blanks through.
    for (QChar c : value)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int percent = value.toInt();
    if (percent < MinZoom || percent > MaxZoom)
        return std::nullopt;
    return percent;
}

// Qt's own options, which the application object takes out of the
// arguments itself; not ours to refuse nor to document.
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                          "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet",
                                          "session", "name", "title"};
// These must be registered without a value, or the parser would swallow the next argument, such as
// the scene file, as theirs.
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Expects a leading dash, which callers check first: "--zoom" and "-zoom" both give "zoom", but a
// plain word would lose its first letter. The view points into the argument and must not outlive
// it.
QStringView OptionName(const QString& argument) { return QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1); }

// Whether the argument names one of the options that take no value.
bool IsFlag(const QString& argument, const std::vector<QCommandLineOption>& options)
{
    const QStringView name = OptionName(argument);
    return std::ranges::any_of(options, [&](const QCommandLineOption& option) {
        // QCommandLineOption takes a value exactly when its value name is set.
        return option.valueName().isEmpty() && option.names().contains(name);
    });
}

// The argument that named an option, as the user typed it.
QString AsTyped(const QStringList& arguments, const QString& name)
{
    // The parser reports unknown names without dashes, so the spelling is looked up again: for
    // "foo", the argument "--foo=1" gives "--foo". Without a match the bare name is returned.
    for (const QString& argument : arguments) {
        const QString bare = argument.section(u'=', 0, 0);
        if (bare.startsWith(u'-') && OptionName(bare) == name)
            return bare;
    }
    return name;
}

// The language option as the user typed it, the last one given.
QString LanguageOptionAsTyped(const QStringList& arguments)
{
    // Stays "--sprache" if no argument matches; otherwise each match replaces the one before.
    QString typed = QStringLiteral("--") + LanguageOptionNames.front();
    for (const QString& argument : arguments.mid(1)) {
        const QString bare = argument.section(u'=', 0, 0);
        if (bare.startsWith(u'-') && LanguageOptionNames.contains(OptionName(bare)))
            typed = bare;
    }
    return typed;
}

// Writes UTF-8 whatever the locale. fputs adds no line break, so the texts bring their own.
void Print(std::FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }
} // namespace

std::optional<Language> LanguageArgument(const QStringList& arguments)
{
    std::optional<Language> found;
    // Mistakes are passed over here, since ParseCommandLine reports them once the language is
    // loaded.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" everything is a file name, even if it looks like an option.
        if (argument == u"--")
            break;
        const QString bare = argument.section(u'=', 0, 0);
        if (!bare.startsWith(u'-') || !LanguageOptionNames.contains(OptionName(bare)))
            continue;
        QString value;
        // Both "--sprache=en" and "--sprache en" are read. In the second form the index also steps
        // over the value, so it is not examined as an option itself.
        if (argument.contains(u'='))
            value = argument.section(u'=', 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        // An invalid value keeps the earlier find: after "--sprache en --sprache xx" the complaint
        // about "xx" comes in English.
        if (const std::optional<Language> language = LanguageNamed(value))
            found = language;
    }
    return found;
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options have one dash and long names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The descriptions stay empty because HelpText has its own table. The value name is not shown
    // from here, but it must not be empty.
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("PROZENT"));
    const QCommandLineOption language(LanguageOptionNames, QString(), QStringLiteral("SPRACHE"));
    const QCommandLineOption standard(QStringLiteral("standard"));
    std::vector<QCommandLineOption> options{help, version, zoom, language, standard};
    // Registering Qt's options keeps them from being reported as unknown and their values from
    // being counted as scene files.
    for (const char* name : QtOptionsWithValue)
        options.emplace_back(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    for (const char* name : QtFlags)
        options.emplace_back(QString::fromLatin1(name));
    for (const QCommandLineOption& option : options)
        parser.addOption(option);

    // Unlike process(), parse() neither prints nor exits, and it needs no application object,
    // which does not exist yet.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "Unbekannte Option %1.")).arg(Quoted(AsTyped(arguments, unknown.first()))));
        // Otherwise a flag was given a value, or the last option lacks one.
        for (const QString& argument : arguments.mid(1)) {
            const QString bare = argument.section(u'=', 0, 0);
            // "--standard=1" ends here and is reported as "--standard".
            if (argument.startsWith(u'-') && argument.contains(u'=') && IsFlag(bare, options))
                return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "Die Option %1 nimmt keinen Wert an.")).arg(Quoted(bare)));
        }
        // An option takes whatever argument follows it as its value, so only the last argument can
        // lack one.
        return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "Nach %1 fehlt der Wert.")).arg(Quoted(arguments.last())));
    }
    // One scene file at most.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine", "Unerwartetes Argument %1.")).arg(Quoted(files[1])));
    // Comes after the syntax checks but before the values are examined: "--help --foo" is a usage
    // error, "--help --zoom abc" shows the help. Help wins over version.
    if (parser.isSet(help))
        return Ending(CommandLine::Action::Help, HelpText());
    if (parser.isSet(version))
        return Ending(CommandLine::Action::Version, QString::fromUtf8(build::VersionLine) + u'\n');

    CommandLine result;
    result.standard = parser.isSet(standard);
    if (!files.isEmpty())
        result.scene = files.first();
    // Every value given is checked and the last one stays: "--zoom 150 --zoom fit" means fit, but
    // "--zoom abc --zoom 150" is refused.
    for (const QString& value : parser.values(zoom)) {
        result.zoom = ZoomValue(value);
        if (!result.zoom)
            return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine",
                                                   "Ungültiger Wert %1 für --zoom: erlaubt sind 100 bis 400 (Prozent) "
                                                   "oder „fit“."))
                                  .arg(Quoted(value)));
    }
    // Values given under either name arrive in one list, in the order typed.
    for (const QString& value : parser.values(language)) {
        result.language = LanguageNamed(value);
        // Both texts go into one arg call, which fills the placeholders in a single pass, so a
        // typed "%2" is shown unchanged.
        if (!result.language)
            return UsageError(Tr(QT_TRANSLATE_NOOP("orbisk::CommandLine",
                                                   "Ungültiger Wert %1 für %2: erlaubt sind „de“ und „en“."))
                                  .arg(Quoted(value), LanguageOptionAsTyped(arguments)));
    }
    return result;
}

std::optional<int> StartFromCommandLine(int argc, char** argv, CommandLine& line)
{
    // Only copies are read; argv stays as it is for the application object, which takes Qt's own
    // options from it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    // Before anything is said: the messages come in that language.
    LoadLanguage(ChooseLanguage(LanguageArgument(arguments), QLocale::system().uiLanguages()));
    line = ParseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        Print(stdout, line.text);
        return 0;
    case CommandLine::Action::UsageError:
        Print(stderr, line.text);
        return UsageErrorStatus;
    case CommandLine::Action::Run:
        break;
    }
    // FitZoom must be tested first, since it is a set value too and would otherwise reach
    // ApplyZoom as a percentage. Without --zoom neither branch runs and the desktop's factor
    // stays.
    if (line.zoom == FitZoom)
        PrepareFitZoom();
    else if (line.zoom)
        ApplyZoom(*line.zoom);
    return std::nullopt;
}

void ApplyFitZoom(const CommandLine& line)
{
    // An empty zoom also differs from FitZoom, so this returns both without --zoom and for a
    // percentage, which was applied earlier.
    if (line.zoom != FitZoom)
        return;
    // PrepareFitZoom removed the desktop's factor before the application object was made, so area
    // and ratio are measured without it. Where there is no screen, the smallest zoom is used.
    const std::optional<ScreenArea> screen = PrimaryScreenArea();
    ApplyZoomToApplication(screen ? FitZoomPercent(screen->available, screen->devicePixelRatio) : MinZoom);
}

} // namespace orbisk
