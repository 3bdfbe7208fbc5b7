#include "forms/HelpTexts.h"

namespace orbisk {

namespace {

// One literal per line, so the hand-made line breaks and trailing blanks
// stay visible in the source.
constexpr std::string_view kHelpText =
    "Informationen zu \"Orbisk\"\r"
    "\r"
    "__________________________________________________________\r"
    "Diesem Programm liegen die Versuche zur Interferenz  \r"
    "am Doppelspalt und am Mehrfachspalt zugrunde. Die   \r"
    "Schwingungen (Wellen), die durch die Spalte treten,\r"
    "überlagern sich auf dem Schirm und bilden dort ein \r"
    "Interferenzmuster. Je nach ihrer Phasendifferenz    \r"
    "verstärken sich die Schwingungen an einer Stelle   \r"
    "des Schirms (konstruktive Interferenz), oder sie     \r"
    "schwächen sich bis hin zur Auslöschung ab        \r"
    "(destruktive Interferenz); es entsteht ein Maximum \r"
    "bzw. ein Minimum. Ein Hilfsmittel zur Darstellung  \r"
    "der Phase einer Schwingung ist das Zeigerdiagramm.\r"
    "Jeder Zeiger steht für eine Schwingung; seine Länge\r"
    "ist ein Maß für die Amplitude, sein Winkel gegen    \r"
    "die Bezugsrichtung ist der Phasenwinkel der      \r"
    "Schwingung. Die Anzahl der Zeiger ist gleich der   \r"
    "Anzahl der Spalte: Beim Doppelspalt hat man zwei  \r"
    "Zeiger, und der Winkel zwischen ihnen ist die     \r"
    "Phasendifferenz der beiden Schwingungen.\r"
    "\r"
    "Das Programm \"Orbisk\" veranschaulicht die       \r"
    "Vektoraddition bei der Interferenz am n-fachen Spalt \r"
    "bis hin zum Sechsfachspalt. Mit dem Schieberegler   \r"
    "stellt man den Winkel zwischen den Vektoren ein, also\r"
    "die Phasendifferenz der Schwingungen benachbarter  \r"
    "Spalte. Die Vektoren werden aneinandergehängt.    \r"
    "Quadriert man die Länge des roten resultierenden   \r"
    "Vektors, erhält man die Intensität. Ist sie null, \r"
    "liegt bei diesem Winkel ein Minimum vor; ist sie    \r"
    "maximal, ein Maximum. So lässt sich für jeden Winkel\r"
    "die Intensität bestimmen und schließlich das ganze  \r"
    "Interferenzmuster untersuchen. Auf Wunsch übernimmt\r"
    "das Programm dies selbst: Im Koordinatensystem am     \r"
    "rechten Bildschirmrand zeigt \"Orbisk\" die Intensitätskurve. ";

constexpr std::string_view kInfoText =
    "Infos zu                         \r"
    "\r"
    "            \"Orbisk\"            \r"
    "\r"
    " V2.001\r"
    "\r"
    " Über Rückmeldung freue ich mich,\r"
    "     bitte an info@example.org     ";

// The boxes whose value waits for the next refresh say how to get there.
constexpr ToolTipText kToolTips[] = {
    {"ComboBox1", "Anzahl der Zeiger, 1 bis 6 — übernehmen mit Strg+F5, F5 oder dem Schieberegler"},
    {"Edit3", "Länge der Zeiger, höchstens 10 — übernehmen mit Strg+F5, F5 oder dem Schieberegler"},
    {"CheckBox1", "Den roten resultierenden Zeiger zeichnen — übernehmen mit Strg+F5, F5 oder dem "
                  "Schieberegler"},
    {"TrackBar1", "Winkel zwischen benachbarten Zeigern (Phasendifferenz), 0° bis 360° — wirkt sofort; "
                  "Pfeiltasten 1°, Bild auf/ab 2°, Pos1/Ende 0°/360°"},
    {"RadioGroup1", "Wie der Graph entsteht: schrittweise bei jedem Aktualisieren, sofort mit dem Knopf "
                    "\"Graph zeichnen\" oder gar nicht — wirkt sofort; die ersten beiden setzen wie "
                    "\"Neu\" zurück"},
    {"Button2", "Zeichnet die ganze Kurve von 1° bis 360° mit Anzahl und Länge, wie sie gerade "
                "eingegeben sind (bei \"Graph sofort zeichnen\")"},
    {"PaintBox1", "Zeigerdiagramm: die Zeiger aneinandergehängt, rot der resultierende Zeiger"},
    {"PaintBox2", "Intensität (Länge des resultierenden Zeigers zum Quadrat) über dem Winkel von 0° bis "
                  "360°; gestrichelt die größte mögliche Intensität"},
    {"PaintBox3", "Position: der am Schieberegler eingestellte Winkel"},
};

} // namespace

std::string_view HelpText()
{
    return kHelpText;
}

std::string_view InfoText()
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
