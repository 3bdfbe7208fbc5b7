#include "forms/HelpTexts.h"

#include <QCoreApplication>

#include "BuildInfo.h"

namespace orbisk {

namespace {

// One literal per line, so the hand-made line breaks and trailing blanks
// stay visible in the source.
constexpr std::string_view kHelpText =
    "Informationen zu \"Orbisk\"\r"
    "\r"
    "__________________________________________________________\r"
    "Diesem Programm liegen die Versuche zur Interferenz\r"
    "am Doppelspalt und am Mehrfachspalt zugrunde. Die\r"
    "Schwingungen (Wellen), die durch die Spalte treten,\r"
    "überlagern sich auf dem Schirm und bilden dort ein\r"
    "Interferenzmuster. Je nach ihrer Phasendifferenz\r"
    "verstärken sich die Schwingungen an einer Stelle\r"
    "(konstruktive Interferenz), oder sie schwächen sich\r"
    "bis zur Auslöschung ab (destruktive Interferenz); es\r"
    "entsteht ein Maximum bzw. ein Minimum. Ein Hilfsmittel\r"
    "zur Darstellung der Phase ist das Zeigerdiagramm:\r"
    "Jeder Zeiger steht für eine Schwingung, seine Länge\r"
    "für die Amplitude, sein Winkel für den Phasenwinkel.\r"
    "Die Anzahl der Zeiger ist gleich der Anzahl der\r"
    "Spalte; beim Doppelspalt hat man zwei Zeiger, und der\r"
    "Winkel zwischen ihnen ist die Phasendifferenz. Die\r"
    "aneinandergehängten Zeiger ergeben den roten\r"
    "resultierenden Zeiger. Das Quadrat seiner Länge ist\r"
    "die Intensität: null im Minimum, am größten im Maximum.\r"
    "\r"
    "Mit \"Orbisk\" addiert man bis zu sechs Zeiger. Anzahl\r"
    "und Länge gelten erst nach Strg+F5 oder F5, das ist\r"
    "\"Datei → Aktualisieren\", oder mit dem Schieberegler;\r"
    "bis dahin ist das geänderte Feld getönt. Der Regler\r"
    "stellt den Winkel ein: Pfeiltasten 1°, Bild auf/ab 2°,\r"
    "Pos1/Ende 0° und 360°. \"Graph schrittweise zeichnen\" lässt\r"
    "den Graphen wachsen, \"Graph sofort zeichnen\" zeichnet ihn\r"
    "mit dem Knopf \"Graph zeichnen\", \"Graph nicht zeichnen\" nie.\r"
    "\"Neu\" setzt Anzahl 4, Länge 3 und 0° ein und leert den\r"
    "Graphen. \"Ansicht\" schaltet \"Theoriekurve\", \"Pfeilspitzen\",\r"
    "\"Graph an das Maximum anpassen\", \"Zeigerdiagramm einpassen\"\r"
    "und \"Bei Eingabe aktualisieren\" (sofort, wo es geht). \"Bild\r"
    "kopieren\" (Strg+Umschalt+C), \"Bild speichern...\" (Strg+S) in\r"
    "\"Datei\". orbisk --zoom fit oder --zoom 150 vergrößert \"Orbisk\".";

const std::string kInfoText = std::string(
    "Infos zu                         \r"
    "\r"
    "            \"Orbisk\"            \r"
    "\r"
    " V") + build::Version + "\r"
    "\r"
    " Über Rückmeldung freue ich mich,\r"
    "     bitte an info@example.org     ";


} // namespace

std::string_view HelpText()
{
    return kHelpText;
}

std::string HelpWindowText()
{
    // Broken by hand like the paragraphs above it.
    const QString keys = QCoreApplication::translate(
        "orbisk::HelpTexts",
        "Tastatur: F1 ist \"Hilfe → Hilfe\", F10 öffnet \"Datei\",\r"
        "Alt mit dem unterstrichenen Buchstaben jedes Menü und\r"
        "jeden Befehl darin. \"Datei → Graph löschen\" leert nur\r"
        "den Graphen; Anzahl, Länge, Winkel und Zeigerdiagramm\r"
        "bleiben. \"Datei → Winkel eingeben...\" (Strg+E) setzt\r"
        "den Winkel, wie der Schieberegler ihn setzt. \"Ansicht →\r"
        "Winkel einzeichnen\" markiert an jedem Gelenk der Kette\r"
        "den Phasenwinkel φ. Im Menü \"Winkel\" springt \"Nächstes\r"
        "Minimum\" (Strg+→) zum nächsten Winkel, an dem \"Minimum\"\r"
        "steht, \"Vorheriges Minimum\" (Strg+←) zurück; \"Nächstes\r"
        "Maximum\" (Strg+↑) und \"Vorheriges Maximum\" (Strg+↓)\r"
        "ebenso zum Maximum. \"Winkel → Animation\" (F6) lässt den\r"
        "Winkel in Schritten von 1° bis 360° laufen, mit\r"
        "\"Wiederholen\" immer wieder ab 0°, \"Langsam\", \"Mittel\"\r"
        "oder \"Schnell\"; eine Taste am Regler, \"Neu\" oder F6\r"
        "hält sie an.");
    return std::string(HelpText()) + "\r\r" + keys.toStdString();
}

const std::string& InfoText()
{
    return kInfoText;
}

std::string_view PendingInputHint()
{
    return "Noch nicht übernommen: Strg+F5 oder F5 übernimmt die Eingabe.";
}

} // namespace orbisk
