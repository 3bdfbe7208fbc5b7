// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "BuildInfo.h"
#include "forms/Unit1.h"
#include "platform/Controls.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::CountPixels;
using testing::Find;
using testing::IsBlack;
using testing::IsBlank;
using testing::IsRed;
using testing::PixelOf;

// Shows a real main window for each test, feeds its fields or sends it keys, and then reads back
// pixels, labels, recorded error boxes and the number of refreshes. A fixture brings the window up
// first and then looks up its controls, so a test body starts on a window that has already been
// laid out and painted. Tests of the drawing set count, length and angle and run one pass
// directly. Tests of what triggers a pass listen to the refreshing signal instead, and empty the
// counter between steps so that each step is judged alone. The desktop test stands outside the
// fixture because its windows must be created after the environment has been changed.
class MainWindow : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    // ShownMainWindow stands first in the base list, so form exists and has been shown before the
    // controls are searched in it. With the bases swapped, form.get() would be read before form
    // was constructed.
    MainWindow() : MainWindowControls(form.get()) {}

    // Fills the three inputs and runs exactly one pass by calling the slot itself, so the result
    // depends on no focus, shortcut or timer. Moving the slider from code starts no pass of its
    // own, as the slider test below checks.
    void refreshWith(const char* countText, const char* lengthText, int angle)
    {
        set(countText, lengthText, angle);
        form->Button1click();
    }

};

// Positions are relative to each control's parent. A size of 0 x 0 in the table means that just
// the position is checked, which suits labels whose size follows their text and font.
TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem)
{
    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Label1", {24, 40, 0, 0}},       {"Label3", {24, 72, 0, 0}},   {"PaintBox1", {8, 152, 705, 505}},
        {"PaintBox2", {736, 208, 249, 241}}, {"PaintBox3", {736, 432, 249, 81}}, {"Edit3", {184, 72, 105, 24}},
        {"TrackBar1", {16, 0, 969, 25}},  {"ComboBox1", {184, 40, 105, 21}}, {"RadioGroup1", {768, 64, 169, 113}},
        {"Button2", {824, 528, 89, 33}},  {"CheckBox1", {56, 616, 137, 17}}, {"Label6", {744, 232, 0, 0}},
        {"Label8", {968, 408, 0, 0}},     {"Label7", {72, 184, 0, 0}},  {"Label9", {72, 568, 0, 0}},
        {"Label4", {408, 88, 0, 0}},      {"Label5", {411, 40, 0, 0}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* widget = Find<QWidget>(form.get(), place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), place.geometry.topLeft());
        if (!place.geometry.size().isEmpty()) {
            EXPECT_EQ(widget->size(), place.geometry.size());
        }
    }
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(build::Caption));
    EXPECT_EQ(Find<QLabel>(form.get(), "Label1")->text(), "Anzahl der Vektoren:");
    EXPECT_EQ(Find<QLabel>(form.get(), "Label3")->text(), QString::fromUtf8("Länge der Vektoren:"));
    EXPECT_EQ(Find<RadioGroup>(form.get(), "RadioGroup1")->itemIndex(), 0);
    EXPECT_EQ(Find<RadioGroup>(form.get(), "RadioGroup1")->items(),
              QStringList({"Graph schrittweise zeichnen", "Graph sofort zeichnen", "Graph nicht zeichnen"}));
    // The window starts in mode 0, the step-by-step graph, and the sweep button is disabled there.
    EXPECT_FALSE(Find<QPushButton>(form.get(), "Button2")->isEnabled());
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(count->count(), 6);
    EXPECT_EQ(count->itemText(5), "6");
    EXPECT_EQ(slider->maximum(), 360);
    EXPECT_EQ(slider->pageStep(), 2);
    // The whole layout scrolls inside a window smaller than it.
    auto* scroll = Find<QScrollArea>(form.get(), "ScrollBox1");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->widget(), Find<QWidget>(form.get(), "ClientArea"));
    // The bounds are the far edges of the outermost controls in the table: PaintBox2 ends at 736 +
    // 249 = 985 and PaintBox1 at 152 + 505 = 657. A smaller client area would cut them off even
    // when scrolled to the end.
    EXPECT_GE(scroll->widget()->width(), 985);
    EXPECT_GE(scroll->widget()->height(), 657);
}

TEST_F(MainWindow, EveryShortcutTheDescriptionNamesIsTaken)
{
    // Counts the actions that carry a "keys" property. Without the check at the end, the test
    // would pass with nothing tested if the property were renamed or missing.
    int named = 0;
    for (QAction* action : form->findChildren<QAction*>()) {
        const QString keys = action->property("keys").toString();
        if (keys.isEmpty())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        ++named;
        // A misspelt key name gives no shortcut at all.
        ASSERT_FALSE(action->shortcut().isEmpty()) << keys.toStdString();
        // Portable text does not depend on the language, so a key name that parses to something
        // else than was written shows up as a difference here.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), keys);
    }
    EXPECT_GT(named, 0) << "the description names the menu's shortcuts as keys";
}

// Native text is the translated form the menu displays, so the expected "Strg" and "Umschalt" also
// prove that the German key names are in effect. An empty shortcut in the table demands that the
// action has none.
TEST_F(MainWindow, MenuCarriesItsCommandsAndGermanShortcuts)
{
    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    const Item items[] = {
        {"Zeichne", "Aktualisieren", "Strg+F5"}, {"Neu1", "Neu", ""}, {"WinkelEingeben1", "Winkel eingeben...", "Strg+E"}, {"Ende1", "Ende", "Strg+Q"},
        {"BildKopieren1", "Bild kopieren", "Strg+Umschalt+C"}, {"BildSpeichern1", "Bild speichern...", "Strg+S"},
        {"Hilfe2", "Hilfe", "F1"}, {"Copyright1", "Info...", ""},
        {"SzeneOeffnen1", "Szene öffnen...", "Strg+O"}, {"SzeneSpeichern1", "Szene speichern...", ""},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = Find<QAction>(form.get(), item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(testing::WithoutAccessKey(action->text()), item.text);
        EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText), item.shortcut);
        if (*item.shortcut) {
            // An application shortcut also fires while another window of the program is active;
            // Qt's default context would tie it to the action's own window.
            EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
        }
    }
    auto* bar = Find<QMenuBar>(form.get(), "MainMenu1");
    ASSERT_NE(bar, nullptr);
    // Asserted rather than expected, because the lines below index four entries.
    ASSERT_EQ(bar->actions().size(), 4);
    EXPECT_EQ(testing::WithoutAccessKey(bar->actions()[0]->text()), "Datei");
    EXPECT_EQ(testing::WithoutAccessKey(bar->actions()[1]->text()), "Ansicht");
    EXPECT_EQ(testing::WithoutAccessKey(bar->actions()[2]->text()), "Winkel");
    EXPECT_EQ(testing::WithoutAccessKey(bar->actions()[3]->text()), "Hilfe");
}

// Xfce's default shortcuts take Strg+F5, so there the menu shows F5; both
// keys refresh on every desktop.
TEST(MainWindowDesktop, RefreshShowsTheShortcutThatWorksOnTheDesktop)
{
    struct Case {
        const char* desktop; // nullptr: not set
        const char* shown;
    };
    // The variable is a colon-separated list. One entry must equal XFCE as a whole, in either
    // case: "X-Generic:XFCE" matches, "XFCE4" does not.
    const Case cases[] = {
        {"XFCE", "F5"},         {"xfce", "F5"},           {"X-Generic:XFCE", "F5"}, {nullptr, "Strg+F5"},
        {"", "Strg+F5"},        {"GNOME", "Strg+F5"},     {"KDE", "Strg+F5"},       {"XFCE4", "Strg+F5"},
        {"ubuntu:GNOME", "Strg+F5"},
    };
    const QByteArray before = qgetenv("XDG_CURRENT_DESKTOP");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so this flag
    // is needed to restore the right state at the end.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop ? c.desktop : "(unset)");
        if (c.desktop)
            qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
        // A new window for each case, created after the variable is set, so that its menu is built
        // under that desktop.
        testing::ShownMainWindow shown;
        auto* refresh = Find<QAction>(shown.form.get(), "Zeichne");
        ASSERT_NE(refresh, nullptr);
        EXPECT_EQ(refresh->shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(c.shown));
        // The spy starts after the window has been shown, so the refreshes of start-up are not
        // counted. Two are expected in total, one for each of the two refresh keys, whichever of
        // them the menu shows.
        QSignalSpy refreshes(shown.form.get(), &TForm1::refreshing);
        for (const QKeySequence& keys : testing::RefreshKeys())
            QTest::keySequence(shown.form.get(), keys);
        EXPECT_EQ(refreshes.count(), 2);
    }
    if (wasSet)
        qputenv("XDG_CURRENT_DESKTOP", before);
    else
        qunsetenv("XDG_CURRENT_DESKTOP");
}

// The chain starts at (150, 280) and one unit of length is 30 pixels, so vectors of length 3 put
// their tips 90 pixels apart: 240, 330, 420, 510. The resultant ends at the last tip, which is why
// column 520 must not be red.
TEST_F(MainWindow, FourVectorsAtZeroDrawTheStraightChain)
{
    refreshWith("4", "3", 0);
    for (int x : {240, 330, 420, 510}) {
        EXPECT_TRUE(IsBlack(PixelOf(diagram, x, 278))) << "dot at " << x;
        EXPECT_TRUE(IsBlack(PixelOf(diagram, x, 282))) << "dot at " << x;
        EXPECT_FALSE(IsBlack(PixelOf(diagram, x, 283))) << "dot at " << x;
    }
    // The red resultant covers the black chain between the same points.
    EXPECT_TRUE(IsRed(PixelOf(diagram, 300, 280)));
    EXPECT_TRUE(IsRed(PixelOf(diagram, 460, 280)));
    EXPECT_FALSE(IsRed(PixelOf(diagram, 520, 280)));
    EXPECT_EQ(label5->text(), QString::fromUtf8("Winkel: 0°"));
    EXPECT_EQ(label7->text(), "Hauptmaximum");
    EXPECT_EQ(label9->text(), "");
    EXPECT_EQ(label4->text(), "Der Betrag der Resultierenden ist: 12");
    EXPECT_TRUE(errors.boxes.empty());
}

// Each vector is turned by the angle against the one before, and positive angles go up the screen.
// For three vectors at 120°, the second tip is 240 + 90·cos 120° = 195 across and 280 - 90·sin
// 120° = 202 down, and the third returns to the start at (150, 280).
TEST_F(MainWindow, DotsStandAtTheTipsOfTheChain)
{
    struct Case {
        const char* count;
        const char* length;
        int angle;
        std::vector<QPoint> dots;
        const char* maximum;
        const char* minimum;
    };
    // An empty list of dots checks the two labels alone. Where the chain folds back, as with four
    // vectors at 180°, tips coincide and each place is listed once.
    const Case cases[] = {
        {"3", "3", 120, {{240, 280}, {195, 202}, {150, 280}}, "", "Minimum"},
        {"4", "3", 30, {{240, 280}, {318, 235}, {363, 157}, {363, 67}}, "", ""},
        {"3", "3", 180, {{240, 280}, {150, 280}, {240, 280}}, "Zwischenmaximum", ""},
        {"4", "3", 180, {{240, 280}, {150, 280}}, "", "Minimum"},
        {"6", "3", 87, {}, "Zwischenmaximum", ""},
        {"6", "3", 149, {}, "Zwischenmaximum", ""},
        {"6", "3", 144, {}, "", ""},
        {"1", "0,75", 0, {{172, 280}}, "Hauptmaximum", ""},
        {"1", "0,25", 0, {{158, 280}}, "Hauptmaximum", ""},
        // Short but real: not a minimum as well.
        {"1", "0,05", 0, {{152, 280}}, "Hauptmaximum", ""},
        {"4", "-3", 0, {}, "Hauptmaximum", ""},
        {"4", "0,0", 0, {}, "", ""}, // no wave: neither label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("count %1 length %2 angle %3").arg(c.count, c.length).arg(c.angle).toStdString());
        refreshWith(c.count, c.length, c.angle);
        for (QPoint dot : c.dots) {
            // A disc of radius 3 covers 3 pixels left and up of its centre and 2 right and down.
            EXPECT_EQ(CountPixels(diagram, QRect(dot.x() - 2, dot.y() - 2, 4, 4), IsBlack) +
                          CountPixels(diagram, QRect(dot.x() - 2, dot.y() - 2, 4, 4), IsRed),
                      16)
                << "dot at " << dot.x() << "," << dot.y();
        }
        EXPECT_EQ(label7->text(), c.maximum);
        EXPECT_EQ(label9->text(), c.minimum);
    }
}

// The two lengths give 0.75 · 30 = 22.5 and 0.25 · 30 = 7.5 pixels, one half that rounds down and
// one that rounds up. The centres are therefore 172 and 158, with dots covering columns 169 to 174
// and 155 to 160. The pixel just outside each dot tells this from plain rounding up or down.
TEST_F(MainWindow, DotsRoundHalvesToEven)
{
    refreshWith("1", "0,75", 0); // 22.5 rounds to 22
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 169, 278)));
    EXPECT_FALSE(IsBlack(PixelOf(diagram, 175, 278)));
    refreshWith("1", "0,25", 0); // 7.5 rounds to 8
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 155, 278)));
    EXPECT_FALSE(IsBlack(PixelOf(diagram, 154, 278)));
}

TEST_F(MainWindow, TheLastVectorOfThirtyDegreesRunsStraightUp)
{
    refreshWith("4", "3", 30);
    // The fourth vector points at 3 · 30 = 90°, from (363, 157) to (363, 67). Rows 75 to 145 lie
    // between the dots at its ends, so the line itself is tested.
    for (int y = 75; y < 150; y += 5)
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 363, y))) << y;
    EXPECT_GT(CountPixels(diagram, QRect(0, 0, 705, 505), IsRed), 100);
    // The magnitude is shown with two decimals.
    EXPECT_EQ(label4->text(), "Der Betrag der Resultierenden ist: 10,04");
}

// Two separate reasons for no red: three vectors at 120° have no resultant to draw, and the
// unticked box suppresses one of length 12. In the second case the chain underneath shows black at
// a point that is red when the box is ticked.
TEST_F(MainWindow, ClosedChainAndUntickedBoxDrawNoRedLine)
{
    refreshWith("3", "3", 120);
    EXPECT_EQ(CountPixels(diagram, diagram->rect(), IsRed), 0);
    check->setChecked(false);
    refreshWith("4", "3", 0);
    EXPECT_EQ(CountPixels(diagram, diagram->rect(), IsRed), 0);
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 300, 280)));
}

TEST_F(MainWindow, FrameRunsAlongColumnsZeroAnd701AndRowsZeroAnd504)
{
    // A count of 0 leaves the diagram without vectors, so what is black at the sampled points is
    // the frame. The samples next to it, at 1, 702 and 503, hold each line to one pixel.
    refreshWith("0", "3", 0);
    for (int y : {1, 100, 503}) {
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 0, y)));
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 701, y)));
        EXPECT_FALSE(IsBlack(PixelOf(diagram, 702, y)));
        EXPECT_FALSE(IsBlack(PixelOf(diagram, 1, y)));
    }
    for (int x : {1, 350, 700}) {
        EXPECT_TRUE(IsBlack(PixelOf(diagram, x, 0)));
        EXPECT_TRUE(IsBlack(PixelOf(diagram, x, 504)));
        EXPECT_FALSE(IsBlack(PixelOf(diagram, x, 503)));
    }
}

// The rules themselves are the inputs' own tests; here only that the window
// hands its fields to them and shows what they wrote back.
TEST_F(MainWindow, CorrectedInputsAreWrittenBack)
{
    refreshWith("4", "12", 0);
    EXPECT_EQ(length->text(), "10");
    EXPECT_EQ(label4->text(), "Der Betrag der Resultierenden ist: 40");
}

// Which counts are corrected is the input rules' table; here that the
// window does what the rule asks: the whole window repainted at once, the
// message in Label4 and 6 written back. The message stays when the length
// then ends the pass, else the caption takes its place.
TEST_F(MainWindow, ACountAboveSixRepaintsTheWindowAndShowsItsMessage)
{
    struct Case {
        const char* length;
        const char* label4;
        std::size_t errorBoxes;
    };
    // In the first case the unreadable length ends the pass after the count was corrected, so the
    // message survives along with one error box. In the second the pass completes and the caption
    // 6 · 3 = 18 replaces the message. Either way the count is handled before the length.
    const Case cases[] = {
        {"x", "Bitte Geben sie eine Zahl zwischen 1 und 6 ein", 1},
        {"3", "Der Betrag der Resultierenden ist: 18", 0},
    };
    selectMode(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // A whole curve: a refresh in this mode draws no point and keeps it,
        // only the repaint erases it.
        set("4", "3");
        form->Button2Click();
        // Guards the check at the end of the loop: without a curve on the graph first, finding no
        // red afterwards would prove nothing.
        ASSERT_GT(CountPixels(graph, graph->rect(), IsRed), 300);
        errors.boxes.clear();
        refreshWith("7", c.length, 0);
        EXPECT_EQ(count->currentText(), "6");
        EXPECT_EQ(label4->text(), QString::fromUtf8(c.label4));
        EXPECT_EQ(errors.boxes.size(), c.errorBoxes);
        EXPECT_EQ(CountPixels(graph, graph->rect(), IsRed), 0);
    }
}

TEST_F(MainWindow, ACountBelowOneLeavesTheResultLabelsAlone)
{
    refreshWith("3", "3", 120);
    ASSERT_EQ(label9->text(), "Minimum");
    refreshWith("0", "3", 0);
    EXPECT_EQ(label9->text(), "Minimum");
    // The rectangle covers columns 2 to 699 and rows 2 to 501, just inside the frame, so the
    // frame's own black pixels do not count.
    EXPECT_EQ(CountPixels(diagram, QRect(2, 2, 698, 500), IsBlack), 0);
    EXPECT_EQ(label4->text(), "Der Betrag der Resultierenden ist: 0");
}

TEST_F(MainWindow, ErrorsEndThePassAndKeepWhatWasDone)
{
    const QString before = QStringLiteral("Der Betrag der Resultierenden ist: 12");
    struct Case {
        const char* count;
        const char* length;
        const char* message;
        const char* countAfter;
        // Kept means that the pass failed before it wrote the caption, so the text of the good
        // pass is still there. NewCaption means that it failed later, in the graph.
        enum { Kept, NewCaption } label4;
        bool diagramCleared;
    };
    // The rows follow the order of the pass. With -1e8 a single vector already spans 3e9 pixels,
    // beyond the 32-bit limit of 2147483647. With -10000 the six vectors span 1.8 million pixels,
    // which fit, but the graph needs (6 · 10000)² = 3.6e9, which does not. "2,5" is accepted as a
    // number for the diagram and refused when the graph wants a whole count.
    const Case cases[] = {
        {"abc", "3", "'abc' ist kein gültiger Fließkommawert.", "abc", Case::Kept, true},
        {"4", "1e5000", "'1e5000' ist kein gültiger Fließkommawert.", "4", Case::Kept, true},
        // A chain too long for a 32-bit pixel fails before anything is drawn.
        {"6", "-1e8", "Fehler bei Fließkommaoperation.", "6", Case::Kept, true},
        // The maximum line is out of range only after the diagram is complete.
        {"6", "-10000", "Fehler bei Fließkommaoperation.", "6", Case::NewCaption, false},
        {"2,5", "3", "'2,5' ist kein gültiger Integerwert.", "2,5", Case::NewCaption, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + std::string(" / ") + c.length);
        // A known good pass at angle 0 before every case gives the caption 12 and a drawn diagram,
        // so that what the failing pass left or cleared can be told.
        refreshWith("4", "3", 0);
        errors.boxes.clear();
        refreshWith(c.count, c.length, 45);
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].caption, QString::fromUtf8(build::Title));
        EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8(c.message));
        // The angle label shows 45° even where the count cannot be read, so it is written before
        // any input can end the pass.
        EXPECT_EQ(label5->text(), QString::fromUtf8("Winkel: 45°"));
        EXPECT_EQ(count->currentText(), c.countAfter);
        switch (c.label4) {
        case Case::Kept: EXPECT_EQ(label4->text(), before); break;
        case Case::NewCaption:
            EXPECT_TRUE(label4->text().startsWith("Der Betrag der Resultierenden ist: "));
            EXPECT_NE(label4->text(), before);
            break;
        }
        EXPECT_EQ(IsBlank(diagram), c.diagramCleared);
    }
    // The program goes on: the next good pass draws again.
    refreshWith("4", "3", 0);
    EXPECT_EQ(label7->text(), "Hauptmaximum");
}

TEST_F(MainWindow, MessagesAreShownAsPlainText)
{
    refreshWith("<b>x</b>", "3", 0);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, "'<b>x</b>' ist kein gültiger Fließkommawert.");

    // The real box, closed as soon as it shows.
    testing::MessageBoxCloser closer;
    // The refused text still stands in the count box, so the same pass fails again, this time with
    // a message box on the screen. The closer has to exist before this call.
    form->Button1click();
    ASSERT_EQ(closer.shown.size(), 1u);
    EXPECT_EQ(closer.shown[0].text, "'<b>x</b>' ist kein gültiger Fließkommawert.");
    // Qt's default format, AutoText, would take the typed tags for markup and show a bold x
    // instead of what the user entered.
    EXPECT_EQ(closer.shown[0].format, Qt::PlainText);
    EXPECT_EQ(closer.shown[0].caption, QString::fromUtf8(build::Title));
}

TEST_F(MainWindow, CtrlQEndsTheEventLoopWithStatusZeroWhateverElseIsOpen)
{
    Form other; // another window of the program open does not keep it running
    other.show();
    testing::Settle();
    // The zero timer fires once exec() below is running. Sent directly, the key would come before
    // there is an event loop to end.
    QTimer::singleShot(0, form.get(), [this] { QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Q)); });
    QObject scope; // the guard timer must not outlive the test
    // Status 3 differs from the expected 0, so a Strg+Q that does not work fails the test after
    // five seconds instead of hanging it.
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(3); }); // the loop must not run on
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}

// The spy is attached in SetUp, when the window is already shown, so passes made while it was
// being constructed are not in the count.
class Refreshes : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        spy = std::make_unique<QSignalSpy>(form.get(), &TForm1::refreshing);
    }
    // Returns the passes since the last call and resets the counter. Events are settled first, so
    // that a pass still waiting in the event queue is counted for the step that caused it and not
    // for the next one.
    int taken()
    {
        testing::Settle();
        const int n = static_cast<int>(spy->count());
        spy->clear();
        return n;
    }
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(Refreshes, SliderKeysRefreshForTheMoveAndForTheEndOfTheKeyPress)
{
    struct Case {
        Qt::Key key;
        int from;
        int to;
    };
    // The arrow keys move by 1, the page keys by the page step of 2, and Home and End go to the
    // limits 0 and 360.
    const Case cases[] = {
        {Qt::Key_Right, 10, 11}, {Qt::Key_Left, 10, 9}, {Qt::Key_PageUp, 10, 12}, {Qt::Key_PageDown, 10, 8},
        {Qt::Key_Home, 10, 0},   {Qt::Key_End, 10, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        slider->setValue(c.from);
        EXPECT_EQ(taken(), 0) << "a move by the program runs nothing";
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->value(), c.to);
        // One pass comes from the change of value and one from the end of the key press. The spy
        // sees both because the click sends press and release.
        EXPECT_EQ(taken(), 2);
        // The pass read the new position.
        EXPECT_EQ(label5->text(), QStringLiteral("Winkel: %1").arg(c.to) + QChar(0x00B0));
    }
}

TEST_F(Refreshes, ShortcutResizeAndTypingRunWhatTheyShould)
{
    // Drops what is left over from showing the window, so that the loop starts from zero.
    taken();
    for (const QKeySequence& keys : testing::RefreshKeys()) {
        SCOPED_TRACE(keys.toString().toStdString());
        QTest::keySequence(form.get(), keys);
        EXPECT_EQ(taken(), 1);
    }
    Find<QAction>(form.get(), "Zeichne")->trigger();
    EXPECT_EQ(taken(), 1);

    form->resize(600, 500);
    EXPECT_EQ(taken(), 1);

    count->setFocus();
    QTest::keyClicks(count->lineEdit(), "5");
    QTest::keyClicks(length, "7");
    check->click();
    // The option that refreshes on input is not switched on in this test, so neither typed text
    // nor the tick box may start a pass.
    EXPECT_EQ(taken(), 0);
}

TEST_F(Refreshes, ActivationFromAnotherProgramWindowRefreshes)
{
    Form other;
    other.show();
    testing::Settle();
    QApplication::setActiveWindow(&other);
    testing::Settle();
    // Discards the passes caused by showing and activating the other window; the count that
    // follows belongs to the return alone.
    taken();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(taken(), 1);

    // Focus coming back from a window that is no program window (an error
    // box, another application) is no activation.
    QWidget foreign;
    foreign.show();
    testing::Settle();
    QApplication::setActiveWindow(&foreign);
    testing::Settle();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(taken(), 0);
}

} // namespace
} // namespace orbisk
