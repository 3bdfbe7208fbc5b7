// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "BuildInfo.h"
#include "app/CommandLine.h"
#include "MainWindowControls.h"
#include "app/Zoom.h"
#include "forms/LayoutFit.h"

namespace orbisk {
namespace {

using Action = CommandLine::Action;

// Builds the list as a program receives it: the program's name comes first, so the arguments in
// the cases below start at the second entry.
CommandLine Parse(std::initializer_list<const char*> arguments)
{
    QStringList list{QStringLiteral("orbisk")};
    for (const char* argument : arguments)
        list.push_back(QString::fromUtf8(argument));
    return ParseCommandLine(list);
}

// Covers the lines that let the program start, and that zoom stays empty unless --zoom was given,
// so "not asked for" differs from an explicit 100.
TEST(CommandLine, ZoomAndQtsOwnOptionsRun)
{
    struct Case {
        // An initializer_list only refers to its elements. They live as long as the cases array
        // because the braces initialise it directly; a Case copied to something that outlives the
        // array would be left with dangling arguments.
        std::initializer_list<const char*> arguments;
        std::optional<int> zoom;
    };
    // One dash or two, and a value after a space or "=", read the same. 100 and 400 are both still
    // allowed, a trailing percent sign is dropped, and of two zooms the last wins: 300 then 200
    // gives 200.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--zoom", "200"}, 200},
        {{"--zoom=150"}, 150},
        {{"-zoom", "125"}, 125},
        {{"--zoom", "100"}, 100},
        {{"--zoom", "400"}, 400},
        {{"--zoom", "175%"}, 175},
        {{"--zoom", "fit"}, FitZoom},
        {{"--zoom", "300", "--zoom", "200"}, 200},
        {{"-platform", "offscreen", "-style=Fusion", "-reverse"}, std::nullopt},
        {{"-display", ":3", "--zoom", "250"}, 250},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        // Turned into strings first, because PrintToString would add the addresses of plain char
        // pointers to the trace.
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
        EXPECT_EQ(line.action, Action::Run) << line.text.toStdString();
        EXPECT_EQ(line.zoom, c.zoom);
    }
}

TEST(CommandLine, UsageErrorsNameTheFaultAndShowTheUsage)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* message; // or the bad zoom value
    };
    // The number must be plain digits, so a leading plus or space is refused, and "fit" is
    // case-sensitive. In "--zoom 200 300 400" the option takes 200, 300 becomes the scene and 400
    // is one too many. After "--" even "--zoom" is a scene name, which makes "x" the surplus
    // argument.
    const Case cases[] = {
        {{"--zoom", "abc"}, "abc"},
        {{"--zoom", "50"}, "50"},
        {{"--zoom", "1000"}, "1000"},
        {{"--zoom", "99"}, "99"},
        {{"--zoom", "401"}, "401"},
        {{"--zoom", "150.5"}, "150.5"},
        {{"--zoom", "+200"}, "+200"},
        {{"--zoom", " 200"}, " 200"},
        {{"--zoom="}, ""},
        {{"--zoom", "Fit"}, "Fit"},
        {{"--zoom", "200", "--zoom", "abc"}, "abc"},
        {{"--zoom"}, "orbisk: Nach „--zoom“ fehlt der Wert."},
        {{"--bunt"}, "orbisk: Unbekannte Option „--bunt“."},
        {{"-x"}, "orbisk: Unbekannte Option „-x“."},
        {{"--help=ja"}, "orbisk: Die Option „--help“ nimmt keinen Wert an."},
        {{"--zoom=200", "-reverse=1"}, "orbisk: Die Option „-reverse“ nimmt keinen Wert an."},
        {{"a.orbisk", "b.orbisk"}, "orbisk: Unerwartetes Argument „b.orbisk“."},
        {{"--zoom", "200", "300", "400"}, "orbisk: Unerwartetes Argument „400“."},
        {{"--", "--zoom", "x"}, "orbisk: Unerwartetes Argument „x“."},
        {{"--standard=ja"}, "orbisk: Die Option „--standard“ nimmt keinen Wert an."},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
        EXPECT_EQ(line.action, Action::UsageError);
        // A bad zoom names the value and the allowed ones.
        const QString message = QString::fromUtf8(c.message).startsWith(QLatin1String("orbisk: "))
                                    ? QString::fromUtf8(c.message)
                                    : QStringLiteral("orbisk: Ungültiger Wert „%1“ für --zoom: erlaubt sind 100 bis 400 (Prozent) oder „fit“.")
                                          .arg(QString::fromUtf8(c.message));
        // The newline in the comparison pins the message as the complete first line, with the
        // usage somewhere after it.
        EXPECT_TRUE(line.text.startsWith(message + u'\n')) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QStringLiteral("Aufruf: orbisk [Optionen] [SZENE.orbisk]"))) << "the usage";
        // Holds even for "--zoom 200 --zoom abc": the valid 200 read earlier must not survive the
        // error.
        EXPECT_FALSE(line.zoom);
    }
}

TEST(CommandLine, OneSceneFileToOpen)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* scene;
    };
    // The name is taken as given, whatever its extension, and may stand before or after the
    // options. "--standard" takes no value, so it does not swallow a name.
    const Case cases[] = {
        {{}, ""},
        {{"stunde.orbisk"}, "stunde.orbisk"},
        {{"--zoom", "150", "/tmp/Doppelspalt 2.orbisk"}, "/tmp/Doppelspalt 2.orbisk"},
        {{"logo.bmp", "--standard"}, "logo.bmp"},
        {{"--", "--zoom"}, "--zoom"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Run) << line.text.toStdString();
        EXPECT_EQ(line.scene, QString::fromUtf8(c.scene));
    }
}

TEST(CommandLine, HelpAndVersion)
{
    for (const char* option : {"--help", "-h"}) {
        // The bad zoom after the help option must not turn the answer into a usage error.
        const CommandLine line = Parse({option, "--zoom", "abc"});
        EXPECT_EQ(line.action, Action::Help) << option;
        for (const char* text : {"Aufruf: orbisk [Optionen] [SZENE.orbisk]", "-h, --help", "Zeigt diese Hilfe an.", "-v, --version",
                                 "Zeigt die Version an.", "--zoom PROZENT", "(100 bis 400)", "--zoom fit", "Schritten von 25 %"})
            EXPECT_TRUE(line.text.contains(QString::fromUtf8(text))) << text;
    }
    for (const char* option : {"--version", "-v"}) {
        const CommandLine line = Parse({option});
        EXPECT_EQ(line.action, Action::Version) << option;
        EXPECT_EQ(line.text, QString::fromUtf8(build::VersionLine) + u'\n');
    }
}

TEST(CommandLine, FitTakesTheLargestStepThatFitsTheAvailableArea)
{
    struct Case {
        QSize available;
        qreal ratio;
        int percent;
    };
    // The area is in logical pixels and the percentage comes on top of the desktop's ratio. The
    // same 3840 x 2160 device pixels therefore give 300 at ratio 1, but 150 at ratio 2, since 2 *
    // 1.5 is again 3.
    const Case cases[] = {
        {{1920, 1080}, 1, 150},   // the usual projector, without a panel
        {{1920, 1040}, 1, 125},   // with a panel of 40 pixels
        {{1280, 1024}, 1, 125},
        {{3840, 2160}, 1, 300},
        {{1024, 768}, 1, 100},
        {{800, 600}, 1, 100},     // too small even at 100: the window scrolls
        {{7680, 4320}, 1, 400},   // never beyond 400
        {{960, 540}, 2, 100},     // 1920 x 1080 at a desktop ratio of 2
        {{1920, 1080}, 2, 150},   // the frame counts half in logical pixels
        {{2560, 1400}, 1.5, 200}, // 3840 x 2160 at 150 %, with a panel
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitZoomPercent(c.available, c.ratio), c.percent) << c.available.width() << "x" << c.available.height() << " at " << c.ratio;

    // At each answer the window fits, one step more it does not.
    const QSize layout(MainLayoutSize.width(), MainLayoutSize.height() + MenuBarAllowance);
    // The smallest area that still holds 150 %. The frame is added after the multiplication
    // because the zoom does not enlarge it.
    const QSize needed = layout * 1.5 + FrameAllowance;
    EXPECT_EQ(FitZoomPercent(needed, 1), 150);
    // One pixel less in either direction alone must cost a whole step, from 150 to 125.
    EXPECT_EQ(FitZoomPercent(needed - QSize(0, 1), 1), 125);
    EXPECT_EQ(FitZoomPercent(needed - QSize(1, 0), 1), 125);
}

// Ties the constants the fit calculates with to the real window. If the form's layout or menu bar
// outgrows them, the fit would choose a zoom at which the window no longer fits.
TEST(CommandLine, TheFitMeasuresTheMainWindowAsBuilt)
{
    testing::ShownMainWindow shown;
    const QWidget* layout = testing::Find<QWidget>(shown.form.get(), "ClientArea");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->size(), MainLayoutSize);
    const QMenuBar* menu = shown.form->findChild<QMenuBar*>();
    ASSERT_TRUE(menu);
    // The allowance is an upper bound, as the menu bar's height depends on font and style.
    EXPECT_LE(menu->sizeHint().height(), MenuBarAllowance);
}

// The fit's zoom is set on the application object that asked the screen:
// the screens and every window made afterwards take it, as from
// QT_SCALE_FACTOR at the start, and 100 gives the screen's own ratio back.
TEST(CommandLine, TheFitsZoomScalesTheApplicationThatAskedTheScreen)
{
    const QByteArray saved = qgetenv("QT_SCALE_FACTOR");
    // Kept separately because qgetenv returns an empty array for an unset variable as well as for
    // an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const std::optional<ScreenArea> before = PrimaryScreenArea();
    ASSERT_TRUE(before);
    // Each factor is measured against the ratio before the loop, so 150 after 200 must give 1.5
    // and not 3. 100 comes last to leave the shared application unscaled; the code after the loop
    // restores only the environment variable.
    for (int percent : {200, 150, 100}) {
        const qreal factor = percent / 100.0;
        ApplyZoomToApplication(percent);
        const std::optional<ScreenArea> area = PrimaryScreenArea();
        ASSERT_TRUE(area);
        EXPECT_EQ(area->devicePixelRatio, before->devicePixelRatio * factor) << percent;
        // Logical space shrinks as the zoom grows: 1920 x 1080 at 200 becomes 960 x 540.
        EXPECT_EQ(area->available, (QSizeF(before->available) / factor).toSize()) << percent;
        QWidget window;
        window.show();
        EXPECT_EQ(window.devicePixelRatioF(), before->devicePixelRatio * factor) << percent;
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR").toDouble(), factor) << percent;
    }
    if (wasSet)
        qputenv("QT_SCALE_FACTOR", saved);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

TEST(CommandLine, TheZoomTakesThePlaceOfTheDesktopsScaleFactor)
{
    const QByteArray saved = qgetenv("QT_SCALE_FACTOR");
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    struct Case {
        const char* desktop; // nullptr: not set
        int percent;
        const char* result;
    };
    // The zoom replaces the desktop's factor instead of multiplying it: 1.5 with 200 gives "2",
    // not "3". An unreadable value is overwritten too. The results are compared as text, so "2.0"
    // would fail.
    const Case cases[] = {{nullptr, 200, "2"}, {nullptr, 125, "1.25"}, {"1.5", 200, "2"}, {"3", 100, "1"}, {"kaputt", 175, "1.75"}};
    for (const Case& c : cases) {
        // Set afresh for each case, since ApplyZoom leaves its own result in the variable.
        if (c.desktop)
            qputenv("QT_SCALE_FACTOR", c.desktop);
        else
            qunsetenv("QT_SCALE_FACTOR");
        ApplyZoom(c.percent);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.result)) << (c.desktop ? c.desktop : "unset") << " " << c.percent;
    }
    if (wasSet)
        qputenv("QT_SCALE_FACTOR", saved);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
} // namespace orbisk
