// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

#include "core/Error.h"
#include "core/Numbers.h"

static void InitTranslations() { Q_INIT_RESOURCE(translations); }

namespace orbisk {

namespace {
struct Loaded {
    LanguageChoice choice;
    bool done = false;
    QTranslator program;
    QTranslator toolkit;
    bool programLoaded = false;
    bool toolkitLoaded = false;
};

Loaded& Current()
{
    static Loaded loaded;
    return loaded;
}

std::optional<Language> LanguageOf(const QString& tag)
{
    const QString name = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (name == u"de")
        return Language::German;
    if (name == u"en")
        return Language::English;
    return std::nullopt;
}
} // namespace

LanguageChoice ChooseLanguage(std::optional<Language> option, const QStringList& userLanguages)
{
    if (option)
        return {*option, false};
    for (const QString& tag : userLanguages)
        if (const std::optional<Language> language = LanguageOf(tag))
            return {*language, false};
    return {};
}

std::optional<Language> LanguageNamed(const QString& value)
{
    // The bare language only: "de-AT" names a region, which the option has not.
    if (value.contains(u'-') || value.contains(u'_'))
        return std::nullopt;
    return LanguageOf(value);
}

QLocale NumberLocale(LanguageChoice choice, const QLocale& userLocale)
{
    const bool english = choice.language == Language::English;
    if (choice.fallback || userLocale.language() == (english ? QLocale::English : QLocale::German))
        return userLocale;
    return english ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::German, QLocale::Germany);
}

void LoadLanguage(LanguageChoice choice)
{
    InitTranslations();
    Loaded& loaded = Current();
    loaded.choice = choice;
    loaded.done = true;
    const Language language = choice.language;
    // German needs no translation of ours; the toolkit's texts come in
    // either language, so its dialogs speak as the program does.
    loaded.programLoaded = language == Language::English &&
                           loaded.program.load(QStringLiteral(":/i18n/orbisk_en.qm"));
    loaded.toolkitLoaded =
        loaded.toolkit.load(language == Language::English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language LoadedLanguage() { return Current().choice.language; }

bool LanguageIsLoaded() { return Current().done; }

void InstallLanguage()
{
    Loaded& loaded = Current();
    // Again after another language: the old texts go first.
    QCoreApplication::removeTranslator(&loaded.program);
    QCoreApplication::removeTranslator(&loaded.toolkit);
    if (loaded.toolkitLoaded)
        QCoreApplication::installTranslator(&loaded.toolkit);
    if (loaded.programLoaded)
        QCoreApplication::installTranslator(&loaded.program);
    // A locale whose separator could not be told from a digit or sign keeps
    // the default.
    try {
        SetDecimalSeparator(
            NumberLocale(loaded.choice, QLocale::system()).decimalPoint().toStdString());
    } catch (const Error&) {
    }
}

QString ProgramText(const char* context, const char* text)
{
    const Loaded& loaded = Current();
    if (loaded.programLoaded) {
        const QString translated = loaded.program.translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace orbisk
