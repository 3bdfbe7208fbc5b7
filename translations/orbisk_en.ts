<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>LargeGraph</name>
    <message>
        <source>Phasenwinkel φ in °</source>
        <translation>phase angle φ in °</translation>
    </message>
    <message>
        <source>relative Intensität I / Imax</source>
        <translation>relative intensity I / Imax</translation>
    </message>
    <message>
        <source>Intensität I</source>
        <translation>intensity I</translation>
    </message>
    <message>
        <source>Schirmbild</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Anzahl der Vektoren:</source>
        <translation>Number of vectors:</translation>
    </message>
    <message>
        <source>Länge der Vektoren:</source>
        <translation>Length of vectors:</translation>
    </message>
    <message>
        <source>Betrag der Resultierenden:</source>
        <translation>Magnitude of the resultant:</translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Angle: </translation>
    </message>
    <message>
        <source>Graph zeichnen</source>
        <translation>Draw graph</translation>
    </message>
    <message>
        <source>Graph schrittweise zeichnen</source>
        <translation>Draw graph step by step</translation>
    </message>
    <message>
        <source>Graph sofort zeichnen</source>
        <translation>Draw whole graph at once</translation>
    </message>
    <message>
        <source>Graph nicht zeichnen</source>
        <translation>Do not draw graph</translation>
    </message>
    <message>
        <source>Resultierende zeichnen</source>
        <translation>Draw resultant</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Graph löschen</source>
        <translation>&amp;Clear graph</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>Cop&amp;y picture</translation>
    </message>
    <message>
        <source>Bild &amp;speichern...</source>
        <translation>&amp;Save picture...</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Theoriekurve</source>
        <translation>&amp;Theory curve</translation>
    </message>
    <message>
        <source>Graph an das &amp;Maximum anpassen</source>
        <translation>Fit graph to the &amp;maximum</translation>
    </message>
    <message>
        <source>&amp;Pfeilspitzen</source>
        <translation>&amp;Arrowheads</translation>
    </message>
    <message>
        <source>Bei &amp;Eingabe aktualisieren</source>
        <translation>Refresh while t&amp;yping</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Standard wiederherstellen</source>
        <translation>Re&amp;store defaults</translation>
    </message>
    <message>
        <source>Intensität (Länge des resultierenden Zeigers zum Quadrat) über dem Winkel von 0° bis 360°; gestrichelt die größte mögliche Intensität — leeren mit &quot;Datei → Graph löschen&quot;</source>
        <translation>Intensity (the length of the resultant squared) against the angle from 0° to 360°; dashed the greatest possible intensity — clear it with &quot;File → Clear graph&quot;</translation>
    </message>
    <message>
        <source>Position: der am Schieberegler eingestellte Winkel</source>
        <translation>Position: the angle set on the slider</translation>
    </message>
    <message>
        <source>Länge der Zeiger, beim Aktualisieren höchstens 10 (der Knopf &quot;Graph zeichnen&quot; nimmt jede) — übernehmen mit Strg+F5, F5 oder dem Schieberegler</source>
        <translation>Length of vectors, at most 10 when refreshing (the button &quot;Draw graph&quot; takes any) — taken over with Ctrl+F5, F5 or the slider</translation>
    </message>
    <message>
        <source>Anzahl der Zeiger, 1 bis 6 — übernehmen mit Strg+F5, F5 oder dem Schieberegler</source>
        <translation>Number of vectors, 1 to 6 — taken over with Ctrl+F5, F5 or the slider</translation>
    </message>
    <message>
        <source>Wie der Graph entsteht: schrittweise bei jedem Aktualisieren, sofort mit dem Knopf &quot;Graph zeichnen&quot; oder gar nicht — wirkt sofort; die ersten beiden setzen wie &quot;Neu&quot; zurück</source>
        <translation>How the graph comes about: step by step at every refresh, at once with the button &quot;Draw graph&quot;, or not at all — takes effect at once; the first two reset like &quot;New&quot;</translation>
    </message>
    <message>
        <source>Zeichnet die ganze Kurve von 1° bis 360° mit Anzahl und Länge, wie sie gerade eingegeben sind (bei &quot;Graph sofort zeichnen&quot;)</source>
        <translation>Draws the whole curve from 1° to 360° with the number and length as they are entered (with &quot;Draw whole graph at once&quot;)</translation>
    </message>
    <message>
        <source>Den roten resultierenden Zeiger zeichnen — übernehmen mit Strg+F5, F5 oder dem Schieberegler</source>
        <translation>Draw the red resultant — taken over with Ctrl+F5, F5 or the slider</translation>
    </message>
    <message>
        <source>&amp;Winkel eingeben...</source>
        <translation>Enter &amp;angle...</translation>
    </message>
    <message>
        <source>&amp;Winkel einzeichnen</source>
        <translation>Mar&amp;k angles</translation>
    </message>
    <message>
        <source>Markiert an jedem Gelenk der Kette den Phasenwinkel φ zwischen der Verlängerung eines Zeigers und dem nächsten — ab dem nächsten Aktualisieren</source>
        <translation>Marks the phase angle φ at every joint of the chain, between the extension of one vector and the next — from the next refresh</translation>
    </message>
    <message>
        <source>&amp;Winkel</source>
        <translation>&amp;Angle</translation>
    </message>
    <message>
        <source>&amp;Nächstes Minimum</source>
        <translation>&amp;Next minimum</translation>
    </message>
    <message>
        <source>&amp;Vorheriges Minimum</source>
        <translation>&amp;Previous minimum</translation>
    </message>
    <message>
        <source>Nächstes Ma&amp;ximum</source>
        <translation>Next ma&amp;ximum</translation>
    </message>
    <message>
        <source>Vorheriges Maxim&amp;um</source>
        <translation>Previous maxim&amp;um</translation>
    </message>
    <message>
        <source>&amp;Zeigerdiagramm einpassen</source>
        <translation>&amp;Fit phasor diagram</translation>
    </message>
    <message>
        <source>Maßstab und Ursprung nach Anzahl und Länge, so dass die ganze Kette bei jedem Winkel im Bild bleibt; unten rechts steht der Maßstab — ab dem nächsten Aktualisieren</source>
        <translation>Scale and origin by count and length, so that the whole chain stays in the picture at every angle; the scale is noted bottom right — from the next refresh</translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Intensitätsgraph</source>
        <translation>Intensity graph</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Länge der Vektoren</source>
        <translation>Length of vectors</translation>
    </message>
    <message>
        <source>Phasenwinkel</source>
        <translation>Phase angle</translation>
    </message>
    <message>
        <source>Winkel zwischen benachbarten Zeigern (Phasendifferenz), 0° bis 360° — wirkt sofort; Pfeiltasten 1°, Bild auf/ab 2°, Pos1/Ende 0°/360°; Strg+E: Winkel eingeben; Strg+→/Strg+←: nächstes/vorheriges Minimum, Strg+↑/Strg+↓: nächstes/vorheriges Maximum; F6: Animation</source>
        <translation>Angle between neighbouring vectors (phase difference), 0° to 360° — takes effect at once; arrow keys 1°, Page Up/Down 2°, Home/End 0°/360°; Ctrl+E: enter the angle; Ctrl+→/Ctrl+←: next/previous minimum, Ctrl+↑/Ctrl+↓: next/previous maximum; F6: animation</translation>
    </message>
    <message>
        <source>Anzahl der Vektoren</source>
        <translation>Number of vectors</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Repeat</translation>
    </message>
    <message>
        <source>&amp;Langsam</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>M&amp;ittel</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;Schnell</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>G&amp;roßer Graph</source>
        <translation>La&amp;rge graph</translation>
    </message>
    <message>
        <source>Zum nächsten ganzen Winkel, an dem &quot;Minimum&quot; steht; vor 360° keiner: nichts</source>
        <translation>To the next whole angle where &quot;Minimum&quot; is shown; none before 360°: nothing</translation>
    </message>
    <message>
        <source>Zum vorherigen ganzen Winkel, an dem &quot;Minimum&quot; steht; nach 0° keiner: nichts</source>
        <translation>To the previous whole angle where &quot;Minimum&quot; is shown; none after 0°: nothing</translation>
    </message>
    <message>
        <source>Zum nächsten ganzen Winkel, an dem &quot;Zwischenmaximum&quot; oder &quot;Hauptmaximum&quot; steht</source>
        <translation>To the next whole angle where &quot;Secondary maximum&quot; or &quot;Principal maximum&quot; is shown</translation>
    </message>
    <message>
        <source>Zum vorherigen ganzen Winkel, an dem &quot;Zwischenmaximum&quot; oder &quot;Hauptmaximum&quot; steht</source>
        <translation>To the previous whole angle where &quot;Secondary maximum&quot; or &quot;Principal maximum&quot; is shown</translation>
    </message>
    <message>
        <source>Lässt den Winkel in Schritten von 1° bis 360° laufen; eine Taste am Schieberegler, &quot;Neu&quot; oder F6 hält an</source>
        <translation>Lets the angle run in steps of 1° up to 360°; a key on the slider, &quot;New&quot; or F6 stops it</translation>
    </message>
    <message>
        <source>Die Animation beginnt nach 360° wieder bei 0°</source>
        <translation>After 360° the animation starts again at 0°</translation>
    </message>
    <message>
        <source>Etwa 10° je Sekunde</source>
        <translation>About 10° a second</translation>
    </message>
    <message>
        <source>Etwa 30° je Sekunde</source>
        <translation>About 30° a second</translation>
    </message>
    <message>
        <source>Etwa 90° je Sekunde</source>
        <translation>About 90° a second</translation>
    </message>
    <message>
        <source>Zeigerdiagramm: die Zeiger aneinandergehängt, rot der resultierende Zeiger; &quot;Ansicht → Winkel einzeichnen&quot; markiert an jedem Gelenk den Phasenwinkel φ; &quot;Ansicht → Vollbild&quot; (F11) zeigt alles bildschirmfüllend</source>
        <translation>Phasor diagram: the vectors head to tail, in red the resultant; &quot;View → Mark angles&quot; marks the phase angle φ at every joint; &quot;View → Full screen&quot; (F11) shows everything filling the screen</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>F&amp;ull screen</translation>
    </message>
    <message>
        <source>Das Hauptfenster füllt den Bildschirm ohne Titelleiste, alles so groß, wie es passt — F11 oder Esc kehrt zurück</source>
        <translation>The main window fills the screen without a title bar, everything as large as it fits — F11 or Esc returns</translation>
    </message>
    <message>
        <source>&amp;Beispiele</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>Szene &amp;öffnen...</source>
        <translation>&amp;Open scene...</translation>
    </message>
    <message>
        <source>Szene speic&amp;hern...</source>
        <translation>Sa&amp;ve scene...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Infos...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Logo von Orbisk</source>
        <translation>Logo of Orbisk</translation>
    </message>
</context>
<context>
    <name>TGraphWindow</name>
    <message>
        <source>Großer Graph</source>
        <translation>Large graph</translation>
    </message>
    <message>
        <source>normiert</source>
        <translation>normalised</translation>
    </message>
    <message>
        <source>Jede Kurve als I/Imax ihrer eigenen Anzahl und Länge</source>
        <translation>Each curve as I/Imax of its own number and length</translation>
    </message>
    <message>
        <source>Kurven löschen</source>
        <translation>Clear curves</translation>
    </message>
    <message>
        <source>Löscht die Kurven dieses Fensters; der kleine Graph bleibt</source>
        <translation>Clears the curves of this window; the small graph stays</translation>
    </message>
    <message>
        <source>Klicken oder ziehen: stellt den Winkel ein</source>
        <translation>Click or drag: sets the angle</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>&amp;Bild speichern...</source>
        <translation>Save &amp;picture...</translation>
    </message>
    <message>
        <source>&amp;Daten speichern...</source>
        <translation>Save &amp;data...</translation>
    </message>
    <message>
        <source>Kurven &amp;löschen</source>
        <translation>C&amp;lear curves</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.svg)</source>
        <translation>Pictures (*.png *.svg)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Intensitätskurven</source>
        <translation>Intensity curves</translation>
    </message>
    <message>
        <source>die Grafik kann nicht als SVG geschrieben werden</source>
        <translation>the graphic cannot be written as SVG</translation>
    </message>
    <message>
        <source>unbekanntes Bildformat; gespeichert werden PNG, JPEG, BMP und SVG</source>
        <translation>unknown picture format; pictures are saved as PNG, JPEG, BMP and SVG</translation>
    </message>
</context>
<context>
    <name>orbisk::Accessibility</name>
    <message>
        <source>%1 Grad</source>
        <translation>%1 degrees</translation>
    </message>
</context>
<context>
    <name>orbisk::CommandLine</name>
    <message>
        <source>-h, --help</source>
        <translation>-h, --help</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>-v, --version</source>
        <translation>-v, --version</translation>
    </message>
    <message>
        <source>Zeigt die Version an.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>--zoom PROZENT</source>
        <translation>--zoom PERCENT</translation>
    </message>
    <message>
        <source>Vergrößert das ganze Programm auf PROZENT (100 bis 400);
hat Vorrang vor QT_SCALE_FACTOR.</source>
        <translation>Enlarges the whole program to PERCENT (100 to 400);
takes precedence over QT_SCALE_FACTOR.</translation>
    </message>
    <message>
        <source>--zoom fit</source>
        <translation>--zoom fit</translation>
    </message>
    <message>
        <source>Vergrößert in Schritten von 25 % so weit, wie das
Hauptfenster auf den Bildschirm passt (für den Beamer).</source>
        <translation>Enlarges in steps of 25 % as far as the main window
fits the screen (for the projector).</translation>
    </message>
    <message>
        <source>--sprache de|en</source>
        <translation>--language de|en</translation>
    </message>
    <message>
        <source>Deutsch oder Englisch statt der Sprache des Desktops
(auch --language).</source>
        <translation>German or English instead of the desktop&apos;s language
(also --sprache).</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen] [SZENE.orbisk]
Zeigerdiagramm der Interferenz am Mehrfachspalt.

Optionen:
</source>
        <translation>Usage: %1 [options] [SCENE.orbisk]
Phasor diagram of interference at a multiple slit.

Options:
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert an.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>The value after %1 is missing.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für --zoom: erlaubt sind 100 bis 400 (Prozent) oder „fit“.</source>
        <translation>Invalid value %1 for --zoom: allowed are 100 to 400 (per cent) or “fit”.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für %2: erlaubt sind „de“ und „en“.</source>
        <translation>Invalid value %1 for %2: allowed are “de” and “en”.</translation>
    </message>
    <message>
        <source>--standard</source>
        <translation>--standard</translation>
    </message>
    <message>
        <source>Startet mit den Grundeinstellungen und merkt sich nichts.</source>
        <translation>Starts with the default settings and remembers nothing.</translation>
    </message>
    <message>
        <source>SZENE.orbisk</source>
        <translation>SCENE.orbisk</translation>
    </message>
    <message>
        <source>Öffnet die Szene, sobald „Start“ gedrückt ist.</source>
        <translation>Opens the scene once “Start” is pressed.</translation>
    </message>
</context>
<context>
    <name>orbisk::Display</name>
    <message>
        <source>nicht gesetzt</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>orbisk: Orbisk braucht eine grafische Arbeitsumgebung und findet keine (DISPLAY für X11: %1, WAYLAND_DISPLAY für Wayland: %2). Bitte in einer Desktop-Sitzung starten.
</source>
        <translation>orbisk: Orbisk needs a graphical desktop and finds none (DISPLAY for X11: %1, WAYLAND_DISPLAY for Wayland: %2). Please start it in a desktop session.
</translation>
    </message>
</context>
<context>
    <name>orbisk::Error</name>
    <message>
        <source>%1 ist kein gültiger Fließkommawert</source>
        <translation>%1 is not a valid floating point value</translation>
    </message>
    <message>
        <source>%1 ist kein gültiger Integerwert</source>
        <translation>%1 is not a valid integer value</translation>
    </message>
    <message>
        <source>Fehler bei Fließkommaoperation</source>
        <translation>Error in a floating point operation</translation>
    </message>
    <message>
        <source>%1 ist kein gültiges Dezimaltrennzeichen</source>
        <translation>%1 is not a valid decimal separator</translation>
    </message>
    <message>
        <source>Bitte Geben sie eine Zahl zwischen 1 und 6 ein</source>
        <translation>Please enter a number between 1 and 6</translation>
    </message>
    <message>
        <source>Stream-Read-Fehler</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Bitmap ist ungültig</source>
        <translation>Bitmap is invalid</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gespeichert werden: %2</source>
        <translation>Cannot save file %1: %2</translation>
    </message>
    <message>
        <source>unter diesem Namen gibt es einen Ordner</source>
        <translation>there is a folder of that name</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>der Datenträger ist voll</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>der Speicherplatz ist erschöpft</source>
        <translation>the storage quota is used up</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file would become too large</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>das Bild kann nicht als %1 geschrieben werden</source>
        <translation>the picture cannot be written as %1</translation>
    </message>
    <message>
        <source>unbekanntes Bildformat; gespeichert werden PNG, JPEG und BMP</source>
        <translation>unknown picture format; pictures are saved as PNG, JPEG and BMP</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>length</translation>
    </message>
    <message>
        <source>der Text für %1 passt nicht in eine Szene (höchstens 200 Zeichen, keine Steuerzeichen)</source>
        <translation>the text for the %1 does not fit into a scene (at most 200 characters, no control characters)</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden: %2</source>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>that is no ordinary file</translation>
    </message>
    <message>
        <source>keine Leseberechtigung</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>„Großer Graph“ zeigt %1 Kurven, in eine Szene passen höchstens %2</source>
        <translation>“Large graph” shows %1 curves; a scene holds at most %2</translation>
    </message>
</context>
<context>
    <name>orbisk::Examples</name>
    <message>
        <source>&amp;Doppelspalt: Hauptmaximum (0°)</source>
        <translation>&amp;Double slit: principal maximum (0°)</translation>
    </message>
    <message>
        <source>Doppelspalt: &amp;Minimum (180°)</source>
        <translation>Double slit: &amp;minimum (180°)</translation>
    </message>
    <message>
        <source>D&amp;reifachspalt: Zwischenmaximum (180°)</source>
        <translation>T&amp;riple slit: secondary maximum (180°)</translation>
    </message>
    <message>
        <source>&amp;Vierfachspalt: Minima bei 90°, 180°, 270°</source>
        <translation>&amp;Four slits: minima at 90°, 180°, 270°</translation>
    </message>
    <message>
        <source>&amp;Sechsfachspalt mit Theoriekurve</source>
        <translation>&amp;Six slits with theory curve</translation>
    </message>
</context>
<context>
    <name>orbisk::HelpTexts</name>
    <message>
        <source>Noch nicht übernommen: Strg+F5 oder F5 übernimmt die Eingabe.</source>
        <translation>Not taken over yet: Ctrl+F5 or F5 takes the input over.</translation>
    </message>
    <message>
        <source>Informationen zu &quot;Orbisk&quot;

__________________________________________________________
Diesem Programm liegen die Versuche zur Interferenz
am Doppelspalt und am Mehrfachspalt zugrunde. Die
Schwingungen (Wellen), die durch die Spalte treten,
überlagern sich auf dem Schirm und bilden dort ein
Interferenzmuster. Je nach ihrer Phasendifferenz
verstärken sich die Schwingungen an einer Stelle
(konstruktive Interferenz), oder sie schwächen sich
bis zur Auslöschung ab (destruktive Interferenz); es
entsteht ein Maximum bzw. ein Minimum. Ein Hilfsmittel
zur Darstellung der Phase ist das Zeigerdiagramm:
Jeder Zeiger steht für eine Schwingung, seine Länge
für die Amplitude, sein Winkel für den Phasenwinkel.
Die Anzahl der Zeiger ist gleich der Anzahl der
Spalte; beim Doppelspalt hat man zwei Zeiger, und der
Winkel zwischen ihnen ist die Phasendifferenz. Die
aneinandergehängten Zeiger ergeben den roten
resultierenden Zeiger. Das Quadrat seiner Länge ist
die Intensität: null im Minimum, am größten im Maximum.

Mit &quot;Orbisk&quot; addiert man bis zu sechs Zeiger. Anzahl
und Länge gelten erst nach Strg+F5 oder F5, das ist
&quot;Datei → Aktualisieren&quot;, oder mit dem Schieberegler;
bis dahin ist das geänderte Feld getönt. Der Regler
stellt den Winkel ein: Pfeiltasten 1°, Bild auf/ab 2°,
Pos1/Ende 0° und 360°. &quot;Graph schrittweise zeichnen&quot; lässt
den Graphen wachsen, &quot;Graph sofort zeichnen&quot; zeichnet ihn
mit dem Knopf &quot;Graph zeichnen&quot;, &quot;Graph nicht zeichnen&quot; nie.
&quot;Neu&quot; setzt Anzahl 4, Länge 3 und 0° ein und leert den
Graphen. &quot;Ansicht&quot; schaltet &quot;Theoriekurve&quot;, &quot;Pfeilspitzen&quot;,
&quot;Graph an das Maximum anpassen&quot;, &quot;Zeigerdiagramm einpassen&quot;
und &quot;Bei Eingabe aktualisieren&quot; (sofort, wo es geht). &quot;Bild
kopieren&quot; (Strg+Umschalt+C), &quot;Bild speichern...&quot; (Strg+S) in
&quot;Datei&quot;. orbisk --zoom fit oder --zoom 150 vergrößert &quot;Orbisk&quot;.</source>
        <translation>About &quot;Orbisk&quot;

__________________________________________________________
This program is built on the experiments on interference
at the double slit and at the multiple slit. The
oscillations (waves) that pass through the slits overlap
on the screen and form an interference pattern there.
Depending on their phase difference, the oscillations
reinforce each other at a point (constructive
interference), or they weaken each other down to
cancellation (destructive interference): there is a
maximum or a minimum. The phasor diagram is a way of
showing the phase: each phasor stands for one
oscillation, its length for the amplitude, its angle
for the phase angle. There are as many phasors as
slits; the double slit has two phasors, and the angle
between them is the phase difference. Joined head to
tail, the phasors give the red resultant phasor. The
square of its length is the intensity: zero at a
minimum, greatest at a maximum.

With &quot;Orbisk&quot; you add up to six phasors. Number and
length take effect only after Ctrl+F5 or F5, that is
&quot;File → Refresh&quot;, or with the slider; until then the
changed box is tinted. The slider sets the angle: arrow
keys 1°, Page Up/Down 2°, Home/End 0° and 360°. &quot;Draw
graph step by step&quot; lets the graph grow, &quot;Draw whole
graph at once&quot; draws it with the button &quot;Draw graph&quot;,
&quot;Do not draw graph&quot; never. &quot;New&quot; sets number 4, length
3 and 0° and clears the graph. &quot;View&quot; switches &quot;Theory
curve&quot;, &quot;Arrowheads&quot;, &quot;Fit graph to the maximum&quot;, &quot;Fit
phasor diagram&quot; and &quot;Refresh while typing&quot; (at once,
where it can). &quot;Copy picture&quot; (Ctrl+Shift+C) and &quot;Save
picture...&quot; (Ctrl+S) are in &quot;File&quot;. orbisk --zoom fit
or --zoom 150 enlarges &quot;Orbisk&quot;.</translation>
    </message>
    <message>
        <source>Infos zu                         

            &quot;Orbisk&quot;            

 V%1

 Lizenz: GPL-3.0-or-later

 Über Rückmeldung freue ich mich,
     bitte an info@example.org     </source>
        <translation>About                            

            &quot;Orbisk&quot;            

 V%1

 Licence: GPL-3.0-or-later

 Feedback is very welcome,       
     please write to info@example.org</translation>
    </message>
    <message>
        <source>Tastatur: F1 ist &quot;Hilfe → Hilfe&quot;, F10 öffnet &quot;Datei&quot;,
Alt mit dem unterstrichenen Buchstaben jedes Menü und
jeden Befehl darin. &quot;Datei → Graph löschen&quot; leert nur
den Graphen; Anzahl, Länge, Winkel und Zeigerdiagramm
bleiben. &quot;Datei → Winkel eingeben...&quot; (Strg+E) setzt
den Winkel, wie der Schieberegler ihn setzt. &quot;Ansicht →
Winkel einzeichnen&quot; markiert an jedem Gelenk der Kette
den Phasenwinkel φ. Im Menü &quot;Winkel&quot; springt &quot;Nächstes
Minimum&quot; (Strg+→) zum nächsten Winkel, an dem &quot;Minimum&quot;
steht, &quot;Vorheriges Minimum&quot; (Strg+←) zurück; &quot;Nächstes
Maximum&quot; (Strg+↑) und &quot;Vorheriges Maximum&quot; (Strg+↓)
ebenso zum Maximum. &quot;Winkel → Animation&quot; (F6) lässt den
Winkel in Schritten von 1° bis 360° laufen, mit
&quot;Wiederholen&quot; immer wieder ab 0°, &quot;Langsam&quot;, &quot;Mittel&quot;
oder &quot;Schnell&quot;; eine Taste am Regler, &quot;Neu&quot; oder F6
hält sie an. &quot;Ansicht → Vollbild&quot; (F11) zeigt das
Hauptfenster bildschirmfüllend und so groß, wie es passt;
F11 oder Esc kehrt zurück.</source>
        <translation>Keyboard: F1 is &quot;Help → Help&quot;, F10 opens &quot;File&quot;, Alt
with the underlined letter every menu and every
command in it. &quot;File → Clear graph&quot; clears only the
graph; number, length, angle and phasor diagram stay.
&quot;File → Enter angle...&quot; (Ctrl+E) sets the angle as the
slider sets it. &quot;View → Mark angles&quot; marks the phase
angle φ at every joint of the chain. In the menu
&quot;Angle&quot;, &quot;Next minimum&quot; (Ctrl+→) jumps to the next
angle where &quot;Minimum&quot; shows, &quot;Previous minimum&quot;
(Ctrl+←) back; &quot;Next maximum&quot; (Ctrl+↑) and &quot;Previous
maximum&quot; (Ctrl+↓) do the same for the maximum. &quot;Angle →
Animation&quot; (F6) lets the angle run in steps of 1° up to
360°, with &quot;Repeat&quot; again and again from 0°, &quot;Slow&quot;,
&quot;Medium&quot; or &quot;Fast&quot;; a key on the slider, &quot;New&quot; or F6
stops it. &quot;View → Full screen&quot; (F11) shows
the main window filling the screen, as large as it fits;
F11 or Esc returns.</translation>
    </message>
</context>
<context>
    <name>orbisk::ImageFile</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>orbisk::IntensityGraph</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>orbisk::PhasorDiagram</name>
    <message>
        <source>Maßstab: 1 = %1 px</source>
        <translation>Scale: 1 = %1 px</translation>
    </message>
</context>
<context>
    <name>orbisk::Picture</name>
    <message>
        <source>Anzahl %1</source>
        <translation>Count %1</translation>
    </message>
    <message>
        <source>Länge %1</source>
        <translation>Length %1</translation>
    </message>
    <message>
        <source>Winkel %1°</source>
        <translation>Angle %1°</translation>
    </message>
    <message>
        <source>Betrag %1</source>
        <translation>Magnitude %1</translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>phasor-diagram</translation>
    </message>
    <message>
        <source>%1 Zeiger der Länge %2, Phasenwinkel %3°</source>
        <translation>%1 phasors of length %2, phase angle %3°</translation>
    </message>
    <message>
        <source>, Resultierende %1</source>
        <translation>, resultant %1</translation>
    </message>
    <message>
        <source>Punkte im Graphen: %1</source>
        <translation>Points in the graph: %1</translation>
    </message>
    <message>
        <source>; Intensität bei %1°: %2</source>
        <translation>; intensity at %1°: %2</translation>
    </message>
</context>
<context>
    <name>orbisk::Scene</name>
    <message>
        <source>die Datei ist größer als 64 KiB</source>
        <translation>the file is larger than 64 KiB</translation>
    </message>
    <message>
        <source>die Datei ist kein UTF-8-Text</source>
        <translation>the file is no UTF-8 text</translation>
    </message>
    <message>
        <source>die Datei ist beschädigt (sie enthält Steuerzeichen)</source>
        <translation>the file is damaged (it holds control characters)</translation>
    </message>
    <message>
        <source>die Datei ist keine Orbisk-Szene</source>
        <translation>the file is no Orbisk scene</translation>
    </message>
    <message>
        <source>die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)</source>
        <translation>the file is incomplete (the last line “Ende” is missing)</translation>
    </message>
    <message>
        <source>Zeile %1: nach „Ende“ steht noch etwas</source>
        <translation>line %1: something follows “Ende”</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ hat nicht die Form Name=Wert</source>
        <translation>line %1: “%2” is not of the form name=value</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist kein gültiger Wert für %3</source>
        <translation>line %1: “%2” is no valid value for %3</translation>
    </message>
    <message>
        <source>Zeile %1: unbekannte Angabe „%2“</source>
        <translation>line %1: unknown entry “%2”</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ steht zum zweiten Mal da</source>
        <translation>line %1: “%2” appears a second time</translation>
    </message>
    <message>
        <source>Zeile %1: der Text für %2 ist länger als 200 Zeichen</source>
        <translation>line %1: the text for %2 is longer than 200 characters</translation>
    </message>
    <message>
        <source>die Angabe „%1“ fehlt</source>
        <translation>the entry “%1” is missing</translation>
    </message>
    <message>
        <source>die Szene hat die Version „%1“, gelesen werden die Versionen 1 und 2</source>
        <translation>the scene has version “%1”; versions 1 and 2 are read</translation>
    </message>
    <message>
        <source>Zeile %1: die Kurve für Anzahl „%2“ und Länge „%3“ steht zum zweiten Mal da</source>
        <translation>line %1: the curve for count “%2” and length “%3” appears a second time</translation>
    </message>
    <message>
        <source>Zeile %1: eine Szene hat höchstens %2 Kurven</source>
        <translation>line %1: a scene holds at most %2 curves</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige</source>
        <translation>line %1: “%2” does not fit whole angles from 0 to 360, each greater than the one before</translation>
    </message>
</context>
<context>
    <name>orbisk::SceneFile</name>
    <message>
        <source>Szene speichern</source>
        <translation>Save scene</translation>
    </message>
    <message>
        <source>Szene öffnen</source>
        <translation>Open scene</translation>
    </message>
    <message>
        <source>Szenen (*.orbisk)</source>
        <translation>Scenes (*.orbisk)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>orbisk::TForm1</name>
    <message>
        <source>Der Betrag der Resultierenden ist:</source>
        <translation>The magnitude of the resultant is:</translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Angle: </translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Winkel eingeben</source>
        <translation>Enter angle</translation>
    </message>
    <message>
        <source>Winkel zwischen benachbarten Zeigern, 0° bis 360°:</source>
        <translation>Angle between neighbouring vectors, 0° to 360°:</translation>
    </message>
</context>
<context>
    <name>orbisk::TForm4</name>
    <message>
        <source>Version v%1</source>
        <translation>Version v%1</translation>
    </message>
</context>
<context>
    <name>orbisk::Verdict</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Zwischenmaximum</source>
        <translation>Secondary maximum</translation>
    </message>
    <message>
        <source>Hauptmaximum</source>
        <translation>Principal maximum</translation>
    </message>
</context>
</TS>
