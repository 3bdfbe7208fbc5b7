// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/Error.h"
#include "model/PhasorChain.h"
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

// Gives the text a user would read, with the arguments filled in. A problem may carry no text, and
// the empty string then stands in so that no null pointer is passed on.
std::string Message(const SceneProblem& problem) { return FillIn(problem.text ? problem.text : "", problem.arguments); }

// The scenes cover what was typed as well as what is valid: the count and length are kept as raw
// text, so nonsense such as " 8x" must survive unchanged. The written text is then pinned
// literally too, because a round trip alone would not notice a change made to writer and reader
// alike.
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
    // Written out, this line reads "Länge==3 # kein Kommentar". It comes back whole only if the
    // reader splits at the first equals sign and takes a # for a comment at the start of a line,
    // not inside a value.
    unicode.LengthText = "=3 # kein Kommentar";
    unicode.Angle = 0;
    unicode.GraphMode = 0;
    Scene curves = full;
    // Three or more angles in a row are written as a run, two stay a list: 0,1,2,3 becomes 0-3,
    // while 90,91 stays as it is. The lengths try the number text: 2.5 takes a point although
    // typed texts use the comma, 1/3 needs 20 digits to come back exactly, -0 keeps its sign, and
    // -1e-4950 lies below the normal range of the 80-bit format.
    curves.Curves = {{4, 3, {0, 1, 2, 3, 90, 91, 200, 202, 358, 359, 360}},
                     {6, 2.5L, {360}},
                     {-0.0L, 1 / 3.0L, {1, 2}},
                     {1, -1e-4950L, {0}}};
    for (const Scene& scene : {full, typed, unicode, curves, Scene{}}) {
        const std::string file = WriteScene(scene);
        const SceneReading read = ReadScene(file);
        // Must stop the test on failure, since the next line dereferences the scene.
        ASSERT_TRUE(read.scene) << file << Message(read.problem);
        EXPECT_EQ(*read.scene, scene) << file;
    }
    // The 5 subtracted from the size further down is the length of "Ende" with its line end. The
    // two files differ before that point only in the version digit, so the cut lands exactly where
    // the curve lines begin.
    EXPECT_EQ(WriteScene(full), "Orbisk-Szene=1\nAnzahl=6\nLänge=2,5\nWinkel=149\nGraph=sofort\nResultierende=aus\n"
                                "Ansicht.Theoriekurve1=an\nAnsicht.Anpassen1=aus\nAnsicht.Pfeilspitzen1=an\nEnde\n");
    // Only a scene with curves needs the version that reads them.
    EXPECT_EQ(WriteScene(curves).substr(WriteScene(full).size() - 5),
              "Kurve=4;3;0-3,90,91,200,202,358-360\nKurve=6;2.5;360\nKurve=-0;0.33333333333333333334;1,2\n"
              "Kurve=1;-1e-4950;0\nEnde\n");
    EXPECT_TRUE(WriteScene(curves).starts_with("Orbisk-Szene=2\n"));
}

// Allowed are a byte order mark, CRLF line ends, blank and comment lines even after Ende, and
// entries in another order than the writer's.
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

// Where a file has several faults, the message shows which check comes first. The PNG bytes also
// hold a control character but are reported as not UTF-8, and the BM bytes are reported for their
// control characters before the missing header is.
TEST(SceneFile, BadFilesNameTheirFault)
{
    // Replaces the first occurrence only, and the searched text must occur, or
    // std::string::replace throws for the position npos. Searching "Ende" with its capital letter
    // passes over the end of "Resultierende".
    const auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = Plain;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        // A std::string rather than a C string, because some cases hold NUL bytes. These are built
        // with an explicit length, as a plain literal would end at the first NUL.
        std::string bytes;
        std::string message;
    };
    // The oversized case appends only # characters after Ende, which would pass as a comment, so
    // size alone can refuse it. The last two cases fix how long names are quoted: at most 40
    // bytes, never splitting a character. After 39 x the two-byte ä would end at byte 41, so the
    // quote stops at 39.
    const Case cases[] = {
        {"empty", "", "die Datei ist keine Orbisk-Szene"},
        {"another file", "\x89PNG\r\n\x1a\n", "die Datei ist kein UTF-8-Text"},
        {"a picture's bytes", std::string("BM\x36\x00\x00\x00", 6), "die Datei ist beschädigt (sie enthält Steuerzeichen)"},
        {"other text", "Hallo\nEnde\n", "die Datei ist keine Orbisk-Szene"},
        {"a later version", replaced("Szene=1", "Szene=3"), "die Szene hat die Version „3“, gelesen werden die Versionen 1 und 2"},
        {"no version", replaced("Szene=1", "Szene="), "die Szene hat die Version „“, gelesen werden die Versionen 1 und 2"},
        {"a curve in version 1", replaced("Ende", "Kurve=4;3;0-360\nEnde"), "Zeile 7: unbekannte Angabe „Kurve“"},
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
        EXPECT_EQ(Message(read.problem), c.message);
    }
    // The limit is inclusive: blank lines after Ende are allowed, so they can pad the file to the
    // last permitted byte.
    EXPECT_TRUE(ReadScene(Plain + std::string(MaxSceneBytes - Plain.size(), '\n')).scene) << "64 KiB exactly";
}

TEST(SceneFile, BadCurvesNameTheirFault)
{
    const auto withCurves = [](const std::string& curves) {
        std::string text = Plain;
        text.replace(text.find("Szene=1"), 7, "Szene=2");
        text.replace(text.find("Ende"), 4, curves + "Ende");
        return text;
    };
    std::string tooMany;
    // Runs one past the limit. Each curve gets its own length, as a repeated pair of count and
    // length would be refused as a duplicate first.
    for (std::size_t i = 0; i <= MaxSceneCurves; ++i)
        tooMany += "Kurve=4;" + std::to_string(i + 1) + ";0\n";
    struct Case {
        const char* what;
        std::string curves;
        std::string message;
    };
    const Case cases[] = {
        {"two fields", "Kurve=4;3\n", "Zeile 7: „4;3“ ist kein gültiger Wert für Kurve"},
        {"four fields", "Kurve=4;3;0;1\n", "Zeile 7: „4;3;0;1“ ist kein gültiger Wert für Kurve"},
        {"a decimal comma", "Kurve=4;2,5;0\n", "Zeile 7: „4;2,5;0“ ist kein gültiger Wert für Kurve"},
        {"a length beyond the range", "Kurve=4;1e99999;0\n", "Zeile 7: „4;1e99999;0“ ist kein gültiger Wert für Kurve"},
        {"no number", "Kurve=4;inf;0\n", "Zeile 7: „4;inf;0“ ist kein gültiger Wert für Kurve"},
        {"a count above 6", "Kurve=7;3;0\n", "Zeile 7: „7;3;0“ ist kein gültiger Wert für Kurve"},
        {"a broken count", "Kurve=2.5;3;0\n", "Zeile 7: „2.5;3;0“ ist kein gültiger Wert für Kurve"},
        {"a count beyond 32 bits", "Kurve=-2147483649;3;0\n", "Zeile 7: „-2147483649;3;0“ ist kein gültiger Wert für Kurve"},
        {"no angles", "Kurve=4;3;\n", "Zeile 7: „“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"an angle above 360", "Kurve=4;3;0-90,361\n", "Zeile 7: „361“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"angles going back", "Kurve=4;3;0-90,80\n", "Zeile 7: „80“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"an angle twice", "Kurve=4;3;5,5\n", "Zeile 7: „5“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a run backwards", "Kurve=4;3;9-3\n", "Zeile 7: „9-3“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a run of one", "Kurve=4;3;3-3\n", "Zeile 7: „3-3“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a fraction of a degree", "Kurve=4;3;1.5\n", "Zeile 7: „1.5“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a negative angle", "Kurve=4;3;-1\n", "Zeile 7: „-1“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a blank in the list", "Kurve=4;3;1, 2\n", "Zeile 7: „ 2“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"},
        {"a curve twice", "Kurve=4;3;0\nKurve=4;3.0;5\n", "Zeile 8: die Kurve für Anzahl „4“ und Länge „3.0“ steht zum zweiten Mal da"},
        {"zero twice, signed", "Kurve=4;0;0\nKurve=4;-0;5\n", "Zeile 8: die Kurve für Anzahl „4“ und Länge „-0“ steht zum zweiten Mal da"},
        {"too many curves", tooMany, "Zeile " + std::to_string(7 + MaxSceneCurves) + ": eine Szene hat höchstens 64 Kurven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneReading read = ReadScene(withCurves(c.curves));
        EXPECT_FALSE(read.scene);
        EXPECT_EQ(Message(read.problem), c.message);
    }
    // Cutting at the last "Kurve" drops the surplus line, which leaves exactly the permitted
    // number.
    const SceneReading most = ReadScene(withCurves(tooMany.substr(0, tooMany.rfind("Kurve"))));
    ASSERT_TRUE(most.scene) << Message(most.problem);
    EXPECT_EQ(most.scene->Curves.size(), MaxSceneCurves);
}

// The worst a window can give: as many curves as a scene takes, each of
// the longest count and length, with the angles that take the most text
// (two in a row, then one left out), beside the longest texts.
TEST(SceneFile, AFullSetOfCurvesFitsIntoAScene)
{
    Scene full;
    full.CountText = std::string(MaxSceneText, '4');
    full.LengthText = std::string(MaxSceneText, '3');
    full.Angle = 360;
    full.Resultant = false;
    for (const char* name : {"Theoriekurve1", "Anpassen1", "Einpassen1", "Pfeilspitzen1", "WinkelEinzeichnen1", "Eingabe1"})
        full.ViewItems.emplace_back(name, true);
    std::vector<int> angles;
    // Leaves out 2, 5, 8 and so on, so no three angles are adjacent and none can be shortened to a
    // run. That gives 241 angles: 7 of one digit, 60 of two and 174 of three, with commas 889
    // bytes. For 64 curves this is 56,896 of the 65,536 bytes, so raising either limit or
    // lengthening the format must be weighed against this sum.
    for (int angle = 0; angle <= 360; ++angle)
        if (angle % 3 != 2)
            angles.push_back(angle);
    // The index goes into the length to keep the curves distinct; the reader refuses equal pairs.
    // The count is the lowest the reader takes, one less is refused.
    for (std::size_t i = 0; i < MaxSceneCurves; ++i)
        full.Curves.push_back({-2147483648.0L, -(1 + static_cast<Extended>(i)) / 3.0L * 1e-4930L, angles});
    const std::string file = WriteScene(full);
    EXPECT_LE(file.size(), MaxSceneBytes);
    const SceneReading read = ReadScene(file);
    ASSERT_TRUE(read.scene) << Message(read.problem);
    EXPECT_EQ(*read.scene, full);
}

// Compares the 10 bytes that hold an x87 extended value and leaves out the padding after them,
// whose content is unspecified. The operator == would not do here, as it takes -0 for 0.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The scene keeps no intensities: the evaluation gives them again, exactly
// as the refresh (a whole angle) and the sweep (angle + 1, step by step)
// plotted them, for the odd counts and lengths a user can type too.
TEST(SceneCurves, ComeBackBitForBitAsPlotted)
{
    const std::pair<Extended, Extended> keys[] = {
        {4, 3}, {6, 2.5L}, {3, 0.1L}, {2, -1.5L}, {0, 3}, {-0.0L, 3}, {1, 1e-4950L}, {5, 1e300L}, {-7, 2}};
    IntensityCurves plotted;
    // Single angles are added first and out of order, then the sweep passes most of them again.
    // The saved list must still come out rising and without repeats, or ReadScene would refuse it.
    for (const auto& [count, length] : keys) {
        for (int angle : {149, 0, 360, 45, 90, 91, 92, 306, 330})
            plotted.add([&] {
                const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
                return PlottedPoint{{chain.Count, chain.Length, chain.VectorCount}, chain.AngleDegrees, chain.Magnitude};
            }());
        // Starts at 0 but plots after adding, so it covers 1 to 360; angle 0 comes from the list
        // above. Whole numbers of this size are exact, so both ways reach the same bits for an
        // angle.
        for (Extended angle = 0; angle < 360;) {
            angle = angle + 1;
            const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
            plotted.add({{chain.Count, chain.Length, chain.VectorCount}, angle, chain.Magnitude});
        }
    }
    Scene scene;
    scene.Curves = SceneCurves(plotted);
    const SceneReading read = ReadScene(WriteScene(scene));
    ASSERT_TRUE(read.scene) << Message(read.problem);
    const IntensityCurves rebuilt = RebuiltCurves(read.scene->Curves);
    ASSERT_EQ(rebuilt.curves().size(), plotted.curves().size());
    // Pairs the curves by position, so their order has to survive the file as well.
    for (std::size_t i = 0; i < plotted.curves().size(); ++i) {
        const IntensityCurve& a = plotted.curves()[i];
        const IntensityCurve& b = rebuilt.curves()[i];
        SCOPED_TRACE(ExactText(a.Key.Count) + ";" + ExactText(a.Key.Length));
        EXPECT_TRUE(SameBits(a.Key.Count, b.Key.Count));
        EXPECT_TRUE(SameBits(a.Key.Length, b.Key.Length));
        // The file holds only count, length and angles, so the number of vectors has to be derived
        // again.
        EXPECT_EQ(a.Key.Vectors, b.Key.Vectors);
        ASSERT_EQ(a.Points.size(), b.Points.size());
        for (std::size_t k = 0; k < a.Points.size(); ++k) {
            EXPECT_TRUE(SameBits(a.Points[k].AngleDegrees, b.Points[k].AngleDegrees)) << k;
            EXPECT_TRUE(SameBits(a.Points[k].Magnitude, b.Points[k].Magnitude)) << k;
        }
    }
}

// FitsScene has to agree with ReadScene: the line ends, tabs, Latin-1 bytes and overlong texts
// refused here would make a written scene unreadable. The length limit itself still fits.
TEST(SceneFile, TextsThatFitAScene)
{
    EXPECT_TRUE(FitsScene(""));
    EXPECT_TRUE(FitsScene("2,5"));
    EXPECT_TRUE(FitsScene("Länge ½"));
    EXPECT_TRUE(FitsScene(std::string(MaxSceneText, '1')));
    EXPECT_FALSE(FitsScene(std::string(MaxSceneText + 1, '1')));
    EXPECT_FALSE(FitsScene("4\n"));
    EXPECT_FALSE(FitsScene("4\t"));
    EXPECT_FALSE(FitsScene("L\xE4nge"));
}

} // namespace
} // namespace orbisk
