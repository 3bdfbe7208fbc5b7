// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/Error.h"
#include "model/Scene.h"

namespace orbisk {
namespace {

const std::string Plain = "Orbisk-Szene=1\n"
                          "Anzahl=4\n"
                          "Länge=3\n"
                          "Winkel=0\n"
                          "Graph=schrittweise\n"
                          "Resultierende=an\n"
                          "Ende\n";

// The text is a null pointer when there is nothing to report; the empty string keeps FillIn from
// being handed null.
std::string Message(const SceneProblem& problem) { return FillIn(problem.text ? problem.text : "", problem.arguments); }

// Writes and rereads four scenes, which between them use all three graph modes, both ends of the
// angle range and lists with and without view switches.
TEST(SceneFile, EveryFieldRoundTrips)
{
    Scene full;
    full.CountText = "6";
    full.LengthText = "2,5";
    full.Angle = 149;
    full.GraphMode = 1;
    full.Resultant = false;
    full.ViewItems = {{"Theoriekurve1", true}, {"Anpassen1", false}, {"Pfeilspitzen1", true}};
    Scene typed = full;
    typed.CountText = " 8x";       // as typed, blanks and all
    typed.LengthText = "";         // empty stays empty
    typed.Angle = 360;
    typed.GraphMode = 2;
    typed.ViewItems.clear();
    Scene unicode = full;
    unicode.CountText = "vier ½";
    // The line reads "Länge==3 # kein Kommentar": only the first equals sign separates name and
    // value, and a hash inside a value starts no comment.
    unicode.LengthText = "=3 # kein Kommentar";
    unicode.Angle = 0;
    unicode.GraphMode = 0;
    for (const Scene& scene : {full, typed, unicode, Scene{}}) {
        const std::string file = WriteScene(scene);
        const SceneReading read = ReadScene(file);
        // Must be an ASSERT, since the next line dereferences the scene.
        ASSERT_TRUE(read.scene) << file << Message(read.problem);
        EXPECT_EQ(*read.scene, scene) << file;
    }
    // The round trip alone would still pass if writer and reader changed together; the exact text
    // holds the file format itself.
    EXPECT_EQ(WriteScene(full), "Orbisk-Szene=1\nAnzahl=6\nLänge=2,5\nWinkel=149\nGraph=sofort\nResultierende=aus\n"
                                "Ansicht.Theoriekurve1=an\nAnsicht.Anpassen1=aus\nAnsicht.Pfeilspitzen1=an\nEnde\n");
}

// The reader takes a byte order mark, CR LF line ends, comments, blank lines and entries in
// another order than the writer's. Blank lines and comments may also follow Ende.
TEST(SceneFile, WhatAHandEditedFileMayHold)
{
    const std::string file = "\xEF\xBB\xBFOrbisk-Szene=1\r\n"
                             "# Sechsfachspalt bei 149°\r\n"
                             "\r\n"
                             "Winkel=149\r\n"
                             "Ansicht.Theoriekurve1=an\r\n"
                             "Graph=keiner\r\nResultierende=an\r\nLänge=3\r\nAnzahl=6\r\n"
                             "Ende\r\n\r\n# fertig\r\n";
    const SceneReading read = ReadScene(file);
    ASSERT_TRUE(read.scene) << Message(read.problem);
    EXPECT_EQ(read.scene->CountText, "6");
    EXPECT_EQ(read.scene->Angle, 149);
    EXPECT_EQ(read.scene->GraphMode, 2);
    EXPECT_EQ(read.scene->ViewItems, (std::vector<std::pair<std::string, bool>>{{"Theoriekurve1", true}}));
    // Without the last line's end too.
    EXPECT_TRUE(ReadScene(Plain.substr(0, Plain.size() - 1)).scene);
}

TEST(SceneFile, BadFilesNameTheirFault)
{
    // Replaces the first match only. The text must occur in Plain: otherwise find returns npos and
    // replace throws. The search minds case, so "Ende" finds the last line and not the end of
    // Resultierende.
    const auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = Plain;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        // A std::string, so that a case can hold a NUL byte; such cases give the length
        // explicitly.
        std::string bytes;
        std::string message;
    };
    // Some cases also fix which fault is named first: the PNG bytes hold control characters too,
    // but the UTF-8 fault is reported. Cutting three bytes leaves "En", which counts as a missing
    // end and not as a bad entry. Quoted names are limited to 40 bytes: 39 x and a two-byte ä
    // would make 41, so the cut falls back to 39 and no character is split.
    const Case cases[] = {
        {"empty", "", "die Datei ist keine Orbisk-Szene"},
        {"another file", "\x89PNG\r\n\x1a\n", "die Datei ist kein UTF-8-Text"},
        {"a picture's bytes", std::string("BM\x36\x00\x00\x00", 6), "die Datei ist beschädigt (sie enthält Steuerzeichen)"},
        {"other text", "Hallo\nEnde\n", "die Datei ist keine Orbisk-Szene"},
        {"a later version", replaced("Szene=1", "Szene=2"), "die Szene hat die Version „2“, gelesen wird Version 1"},
        {"no version", replaced("Szene=1", "Szene="), "die Szene hat die Version „“, gelesen wird Version 1"},
        {"cut after a line", Plain.substr(0, Plain.find("Graph")), "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"},
        {"cut in the last line", Plain.substr(0, Plain.size() - 3), "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"},
        {"too large", Plain + std::string(MaxSceneBytes, '#'), "die Datei ist größer als 64 KiB"},
        {"a tab", replaced("=4", "=4\t"), "die Datei ist beschädigt (sie enthält Steuerzeichen)"},
        {"a NUL", replaced("=4", std::string("=4\0", 3)), "die Datei ist beschädigt (sie enthält Steuerzeichen)"},
        {"a lone carriage return", replaced("=4\n", "=4\r"), "die Datei ist beschädigt (sie enthält Steuerzeichen)"},
        {"Latin-1", replaced("Länge", "L\xE4nge"), "die Datei ist kein UTF-8-Text"},
        {"an overlong form", replaced("=4", "=\xC0\xB4"), "die Datei ist kein UTF-8-Text"},
        {"a surrogate", replaced("=4", "=\xED\xA0\x80"), "die Datei ist kein UTF-8-Text"},
        {"an unknown entry", replaced("Winkel=0", "Farbe=rot"), "Zeile 4: unbekannte Angabe „Farbe“"},
        {"no entry", replaced("Winkel=0", "Winkel 0"), "Zeile 4: „Winkel 0“ hat nicht die Form Name=Wert"},
        {"twice", replaced("Winkel=0", "Winkel=0\nWinkel=90"), "Zeile 5: „Winkel“ steht zum zweiten Mal da"},
        {"an angle too large", replaced("Winkel=0", "Winkel=361"), "Zeile 4: „361“ ist kein gültiger Wert für Winkel"},
        {"a negative angle", replaced("Winkel=0", "Winkel=-1"), "Zeile 4: „-1“ ist kein gültiger Wert für Winkel"},
        {"an angle with blanks", replaced("Winkel=0", "Winkel= 90"), "Zeile 4: „ 90“ ist kein gültiger Wert für Winkel"},
        {"a broken angle", replaced("Winkel=0", "Winkel=9999999999999"), "Zeile 4: „9999999999999“ ist kein gültiger Wert für Winkel"},
        {"an unknown mode", replaced("schrittweise", "bunt"), "Zeile 5: „bunt“ ist kein gültiger Wert für Graph"},
        {"yes for on", replaced("Resultierende=an", "Resultierende=ja"), "Zeile 6: „ja“ ist kein gültiger Wert für Resultierende"},
        {"a switch badly set", replaced("Ende", "Ansicht.Theoriekurve1=1\nEnde"), "Zeile 7: „1“ ist kein gültiger Wert für Ansicht.Theoriekurve1"},
        {"a switch twice", replaced("Ende", "Ansicht.A=an\nAnsicht.A=aus\nEnde"), "Zeile 8: „Ansicht.A“ steht zum zweiten Mal da"},
        {"a switch without a name", replaced("Ende", "Ansicht.=an\nEnde"), "Zeile 7: unbekannte Angabe „Ansicht.“"},
        {"a switch named oddly", replaced("Ende", "Ansicht.a b=an\nEnde"), "Zeile 7: unbekannte Angabe „Ansicht.a b“"},
        {"a missing angle", replaced("Winkel=0\n", ""), "die Angabe „Winkel“ fehlt"},
        {"a missing count", replaced("Anzahl=4\n", ""), "die Angabe „Anzahl“ fehlt"},
        {"something after the end", replaced("Ende", "Ende\nWinkel=3\nEnde"), "Zeile 8: nach „Ende“ steht noch etwas"},
        {"a long count", replaced("=4", "=" + std::string(MaxSceneText + 1, '4')), "Zeile 2: der Text für Anzahl ist länger als 200 Zeichen"},
        {"a long name quoted shortly", replaced("Winkel=0", std::string(50, 'x') + "ä=0"),
         "Zeile 4: unbekannte Angabe „" + std::string(40, 'x') + "…“"},
        {"a name cut between the bytes of a character", replaced("Winkel=0", std::string(39, 'x') + "äää=0"),
         "Zeile 4: unbekannte Angabe „" + std::string(39, 'x') + "…“"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneReading read = ReadScene(c.bytes);
        EXPECT_FALSE(read.scene);
        // Compares the whole message with its arguments filled in, so a wrong line number or
        // quotation fails as well.
        EXPECT_EQ(Message(read.problem), c.message);
    }
    // Filled up with line ends, which are allowed after Ende, so that only the size is tested: the
    // limit itself still counts as fitting.
    EXPECT_TRUE(ReadScene(Plain + std::string(MaxSceneBytes - Plain.size(), '\n')).scene) << "64 KiB exactly";
}

// The same limits as in ReadScene: at most MaxSceneText characters, no control characters, valid
// UTF-8. The number needn't make sense, and an empty text fits.
TEST(SceneFile, TextsThatFitAScene)
{
    EXPECT_TRUE(FitsScene(""));
    EXPECT_TRUE(FitsScene("2,5"));
    EXPECT_TRUE(FitsScene("Länge ½"));
    EXPECT_TRUE(FitsScene(std::string(MaxSceneText, '1')));
    // One character over the limit, like the long count that ReadScene refuses above.
    EXPECT_FALSE(FitsScene(std::string(MaxSceneText + 1, '1')));
    // A line end inside a value would split its entry into two lines of the file.
    EXPECT_FALSE(FitsScene("4\n"));
    EXPECT_FALSE(FitsScene("4\t"));
    EXPECT_FALSE(FitsScene("L\xE4nge"));
}

} // namespace
} // namespace orbisk
