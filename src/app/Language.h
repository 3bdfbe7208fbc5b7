// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace orbisk {

// German is the language the texts are written in; English is translated.
enum class Language { German, English };

// Which language and why: German as the fallback is not a language the
// user asked for.
struct LanguageChoice {
    Language language = Language::German;
    bool fallback = true;
    bool operator==(const LanguageChoice&) const = default;
};

// The language of the option when given, else the first of the user's
// languages (most wanted first, as QLocale::uiLanguages() gives them: "en-GB",
// "de", "fr-FR", ...) that we speak, else German as the fallback.
LanguageChoice ChooseLanguage(std::optional<Language> option, const QStringList& userLanguages);

// The value of --sprache / --language: "de" or "en" (any case); nothing for
// any other value.
std::optional<Language> LanguageNamed(const QString& value);

// The locale the numbers are read and written in: the user's own when it is
// of the chosen language (keeping its region's conventions), else the
// language's own. With German as the fallback, the user's own.
QLocale NumberLocale(LanguageChoice choice, const QLocale& userLocale);

// Loads the program's translation and the toolkit's own texts for the
// language. Works before the application object exists, so the command
// line's messages come in the language too; InstallLanguage hands them to
// the application afterwards (in place of any installed before) and sets the
// decimal separator of the numbers. Windows made after it speak the language.
void LoadLanguage(LanguageChoice choice);
Language LoadedLanguage();
bool LanguageIsLoaded();
void InstallLanguage();

// A text of the program in the loaded language; also before the application
// object exists. The text is marked for the translation tools where it is
// written, with QT_TRANSLATE_NOOP and the same context.
QString ProgramText(const char* context, const char* text);

} // namespace orbisk
