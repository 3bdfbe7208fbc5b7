// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/HelpTexts.h"

#include <QCoreApplication>

#include "BuildInfo.h"

namespace orbisk {

namespace {

// One literal per line, so the hand-made line breaks and trailing blanks
// stay visible in the source.
constexpr const char* kHelpText = QT_TRANSLATE_NOOP(
    "orbisk::HelpTexts",
    "Informationen zu \"Orbisk\"\n"
    "\n"
    "__________________________________________________________\n"
    "Diesem Programm liegen die Versuche zur Interferenz\n"
    "am Doppelspalt und am Mehrfachspalt zugrunde. Die\n"
    "Schwingungen (Wellen), die durch die Spalte treten,\n"
    "überlagern sich auf dem Schirm und bilden dort ein\n"
    "Interferenzmuster. Je nach ihrer Phasendifferenz\n"
    "verstärken sich die Schwingungen an einer Stelle\n"
    "(konstruktive Interferenz), oder sie schwächen sich\n"
    "bis zur Auslöschung ab (destruktive Interferenz); es\n"
    "entsteht ein Maximum bzw. ein Minimum. Ein Hilfsmittel\n"
    "zur Darstellung der Phase ist das Zeigerdiagramm:\n"
    "Jeder Zeiger steht für eine Schwingung, seine Länge\n"
    "für die Amplitude, sein Winkel für den Phasenwinkel.\n"
    "Die Anzahl der Zeiger ist gleich der Anzahl der\n"
    "Spalte; beim Doppelspalt hat man zwei Zeiger, und der\n"
    "Winkel zwischen ihnen ist die Phasendifferenz. Die\n"
    "aneinandergehängten Zeiger ergeben den roten\n"
    "resultierenden Zeiger. Das Quadrat seiner Länge ist\n"
    "die Intensität: null im Minimum, am größten im Maximum.\n"
    "\n"
    "Mit \"Orbisk\" addiert man bis zu sechs Zeiger. Anzahl\n"
    "und Länge gelten erst nach Strg+F5 oder F5, das ist\n"
    "\"Datei → Aktualisieren\", oder mit dem Schieberegler;\n"
    "bis dahin ist das geänderte Feld getönt. Der Regler\n"
    "stellt den Winkel ein: Pfeiltasten 1°, Bild auf/ab 2°,\n"
    "Pos1/Ende 0° und 360°. \"Graph schrittweise zeichnen\" lässt\n"
    "den Graphen wachsen, \"Graph sofort zeichnen\" zeichnet ihn\n"
    "mit dem Knopf \"Graph zeichnen\", \"Graph nicht zeichnen\" nie.\n"
    "\"Neu\" setzt Anzahl 4, Länge 3 und 0° ein und leert den\n"
    "Graphen. \"Ansicht\" schaltet \"Theoriekurve\", \"Pfeilspitzen\",\n"
    "\"Graph an das Maximum anpassen\", \"Zeigerdiagramm einpassen\"\n"
    "und \"Bei Eingabe aktualisieren\" (sofort, wo es geht). \"Bild\n"
    "kopieren\" (Strg+Umschalt+C), \"Bild speichern...\" (Strg+S) in\n"
    "\"Datei\". orbisk --zoom fit oder --zoom 150 vergrößert \"Orbisk\".");

// InfoText puts the version in place of %1, so a translation has to keep that marker. The whole
// literal is also the key the translation is looked up by: changing even one blank here loses the
// match, and the German text is shown instead.
constexpr const char* kInfoText = QT_TRANSLATE_NOOP("orbisk::HelpTexts",
                                                   "Infos zu                         \n"
                                                   "\n"
                                                   "            \"Orbisk\"            \n"
                                                   "\n"
                                                   " V%1\n"
                                                   "\n"
                                                   " Lizenz: GPL-3.0-or-later\n"
                                                   "\n"
                                                   " Über Rückmeldung freue ich mich,\n"
                                                   "     bitte an info@example.org     ");

// The texts are written with '\n' (the translation files keep no '\r'); the
// labels take '\r'.
std::string WithCarriageReturns(QString text)
{
    // One character for one character, so blanks at line ends and empty lines survive: "a \n\nb"
    // becomes "a \r\rb". The result is UTF-8.
    text.replace(u'\n', u'\r');
    return text.toStdString();
}

// The lookup comes first, because the translations are keyed by the text with '\n'; converted
// beforehand, a text of several lines would not be found. Where no translation exists, translate
// returns the German source, which then gets the same conversion.
std::string Translated(const char* text)
{
    return WithCarriageReturns(QCoreApplication::translate("orbisk::HelpTexts", text));
}

} // namespace

std::string_view HelpText()
{
    // Static because the caller gets only a view: the characters must outlive the call, and here
    // they last until the program ends. It is converted once, without a translation lookup, so a
    // change of language does not touch it.
    static const std::string german = WithCarriageReturns(QString::fromUtf8(kHelpText));
    return german;
}

// Unlike HelpText this builds a new string at each call, so it follows the language in use at that
// moment. The help and the keys are two separate translation entries; if only one of them is
// translated, the window shows both languages.
std::string HelpWindowText()
{
    // Broken by hand like the paragraphs above it.
    const QString keys = QCoreApplication::translate(
        "orbisk::HelpTexts",
        "Tastatur: F1 ist \"Hilfe → Hilfe\", F10 öffnet \"Datei\",\n"
        "Alt mit dem unterstrichenen Buchstaben jedes Menü und\n"
        "jeden Befehl darin. \"Datei → Graph löschen\" leert nur\n"
        "den Graphen; Anzahl, Länge, Winkel und Zeigerdiagramm\n"
        "bleiben. \"Datei → Winkel eingeben...\" (Strg+E) setzt\n"
        "den Winkel, wie der Schieberegler ihn setzt. \"Ansicht →\n"
        "Winkel einzeichnen\" markiert an jedem Gelenk der Kette\n"
        "den Phasenwinkel φ. Im Menü \"Winkel\" springt \"Nächstes\n"
        "Minimum\" (Strg+→) zum nächsten Winkel, an dem \"Minimum\"\n"
        "steht, \"Vorheriges Minimum\" (Strg+←) zurück; \"Nächstes\n"
        "Maximum\" (Strg+↑) und \"Vorheriges Maximum\" (Strg+↓)\n"
        "ebenso zum Maximum. \"Winkel → Animation\" (F6) lässt den\n"
        "Winkel in Schritten von 1° bis 360° laufen, mit\n"
        "\"Wiederholen\" immer wieder ab 0°, \"Langsam\", \"Mittel\"\n"
        "oder \"Schnell\"; eine Taste am Regler, \"Neu\" oder F6\n"
        "hält sie an. \"Ansicht → Vollbild\" (F11) zeigt das\n"
        "Hauptfenster bildschirmfüllend und so groß, wie es passt;\n"
        "F11 oder Esc kehrt zurück.");
    // The help ends without a separator, so the first '\r' closes its last line and the second
    // makes the empty line. Both parts are already converted here, which is why the joint is
    // written with '\r' and not '\n'.
    return Translated(kHelpText) + "\r\r" + WithCarriageReturns(keys);
}

std::string InfoText()
{
    // The version goes in after the lookup, since the key contains %1 and not a number, and before
    // the conversion, which needs the finished text.
    return WithCarriageReturns(
        QCoreApplication::translate("orbisk::HelpTexts", kInfoText).arg(QString::fromUtf8(build::Version)));
}

std::string PendingInputHint()
{
    // A single line, so the conversion to '\r' changes nothing in the German text; a translation
    // should stay on one line too, or its breaks would turn into '\r'.
    return Translated(QT_TRANSLATE_NOOP("orbisk::HelpTexts", "Noch nicht übernommen: Strg+F5 oder F5 übernimmt die Eingabe."));
}

} // namespace orbisk
