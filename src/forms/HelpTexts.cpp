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
    "\"Graph an das Maximum anpassen\" und \"Bei Eingabe\r"
    "aktualisieren\" (dann sofort, wo es geht). \"Bild kopieren\"\r"
    "(Strg+Umschalt+C) und \"Bild speichern...\" (Strg+S) in\r"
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

// The boxes whose value waits for the next refresh say how to get there.
constexpr ToolTipText kToolTips[] = {
    {"ComboBox1", "Anzahl der Zeiger, 1 bis 6 — übernehmen mit Strg+F5, F5 oder dem Schieberegler"},
    {"Edit3", "Länge der Zeiger, beim Aktualisieren höchstens 10 (der Knopf \"Graph zeichnen\" nimmt jede) — "
              "übernehmen mit Strg+F5, F5 oder dem Schieberegler"},
    {"CheckBox1", "Den roten resultierenden Zeiger zeichnen — übernehmen mit Strg+F5, F5 oder dem "
                  "Schieberegler"},
    {"TrackBar1", "Winkel zwischen benachbarten Zeigern (Phasendifferenz), 0° bis 360° — wirkt sofort; "
                  "Pfeiltasten 1°, Bild auf/ab 2°, Pos1/Ende 0°/360°"},
    {"RadioGroup1", "Wie der Graph entsteht: schrittweise bei jedem Aktualisieren, sofort mit dem Knopf "
                    "\"Graph zeichnen\" oder gar nicht — wirkt sofort; die ersten beiden setzen wie "
                    "\"Neu\" zurück"},
    {"Button2", "Zeichnet die ganze Kurve von 1° bis 360° mit Anzahl und Länge, wie sie gerade "
                "eingegeben sind (bei \"Graph sofort zeichnen\")"},
    {"PaintBox1", "Zeigerdiagramm: die Zeiger aneinandergehängt, rot der resultierende Zeiger; "
                  "\"Ansicht → Winkel einzeichnen\" markiert an jedem Gelenk den Phasenwinkel φ"},
    {"PaintBox2", "Intensität (Länge des resultierenden Zeigers zum Quadrat) über dem Winkel von 0° bis "
                  "360°; gestrichelt die größte mögliche Intensität"},
    {"PaintBox3", "Position: der am Schieberegler eingestellte Winkel"},
};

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
        "den Phasenwinkel φ.");
    return std::string(HelpText()) + "\r\r" + keys.toStdString();
}

const std::string& InfoText()
{
    return kInfoText;
}

std::span<const ToolTipText> ToolTipTexts()
{
    return kToolTips;
}

std::string_view PendingInputHint()
{
    return "Noch nicht übernommen: Strg+F5 oder F5 übernimmt die Eingabe.";
}

} // namespace orbisk
