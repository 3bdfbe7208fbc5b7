<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Orbisk V2.001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Vektoren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge der Vektoren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag der Resultierenden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph schrittweise zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph sofort zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph nicht zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultierende zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graph löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild &amp;speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Theoriekurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph an das &amp;Maximum anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pfeilspitzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei &amp;Eingabe aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Infos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Orbisk V2.001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version v2.001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::CommandLine</name>
    <message>
        <source>-h, --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-v, --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Version an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom PROZENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößert das ganze Programm auf PROZENT (100 bis 400);
hat Vorrang vor QT_SCALE_FACTOR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößert in Schritten von 25 % so weit, wie das
Hauptfenster auf den Bildschirm passt (für den Beamer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sprache de|en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch oder Englisch statt der Sprache des Desktops
(auch --language).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]
Zeigerdiagramm der Interferenz am Mehrfachspalt.

Optionen:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwartetes Argument %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für --zoom: erlaubt sind 100 bis 400 (Prozent) oder „fit“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für %2: erlaubt sind „de“ und „en“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::Error</name>
    <message>
        <source>%1 ist kein gültiger Fließkommawert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist kein gültiger Integerwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Fließkommaoperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist kein gültiges Dezimaltrennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geben sie eine Zahl zwischen 1 und 6 ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream-Read-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap ist ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unter diesem Namen gibt es einen Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Datenträger ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Speicherplatz ist erschöpft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekanntes Bildformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Bild kann nicht als %1 geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::HelpTexts</name>
    <message>
        <source>Tastatur: F1 ist &quot;Hilfe → Hilfe&quot;, F10 öffnet &quot;Datei&quot;,<byte value="xd"/>Alt mit dem unterstrichenen Buchstaben jedes Menü und<byte value="xd"/>jeden Befehl darin. &quot;Datei → Graph löschen&quot; leert nur<byte value="xd"/>den Graphen; Anzahl, Länge, Winkel und Zeigerdiagramm<byte value="xd"/>bleiben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::ImageFile</name>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::Picture</name>
    <message>
        <source>Anzahl %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::TForm1</name>
    <message>
        <source> — leeren mit &quot;Datei → Graph löschen&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag der Resultierenden ist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbisk::Verdict</name>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischenmaximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptmaximum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
