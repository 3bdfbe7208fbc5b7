// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include "drawing/IntensityGraph.h"
#include "drawing/PhasorDiagram.h"
#include "forms/Unit1.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::IsBlack;
using testing::IsRed;
using testing::PixelOf;

// Object names in menu order: the first test compares entry i with the action at position i, so a
// reordered menu needs the same order here and in that test's texts.
const char* const ViewItems[] = {"Theoriekurve1", "Anpassen1", "Einpassen1", "Pfeilspitzen1", "WinkelEinzeichnen1", "Eingabe1"};

// The order of the bases matters. ShownMainWindow is constructed first, so form already exists
// when MainWindowControls is given form.get(). The leading :: on Test is needed because plain
// "testing" finds the project's own orbisk::testing in here.
class ViewMenu : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    ViewMenu() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    QAction* item(const char* name) { return Find<QAction>(form.get(), name); }

    // Sets the items without triggering them, and draws nothing by itself; a test has to refresh
    // or sweep afterwards to see the effect.
    void setAll(bool on)
    {
        for (const char* name : ViewItems)
            item(name)->setChecked(on);
    }

    // Exact match, so a blended shade of the curve's colour doesn't count.
    static bool isTheory(QColor c) { return c == TheoryColor; }

    // Takes one red pixel in the 3 x 3 square around the centre as a hit, which leaves a pixel of
    // rounding in either direction. In these tests an angle lies at x = 20 + angle / 2, and
    // intensity 0 in row 199.
    bool pointAt(QPoint centre)
    {
        return testing::CountPixels(graph, QRect(centre - QPoint(1, 1), QSize(3, 3)), IsRed) > 0;
    }
};

TEST_F(ViewMenu, HasItemsThatAreOffAndRunNothing)
{
    auto* menu = Find<QMenu>(form.get(), "Ansicht1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testing::WithoutAccessKey(menu->title()), "Ansicht");
    const char* const texts[] = {"Theoriekurve", "Graph an das Maximum anpassen", "Zeigerdiagramm einpassen",
                                 "Pfeilspitzen", "Winkel einzeichnen", "Bei Eingabe aktualisieren"};
    // The five further entries are two separators and three actions, checked by position below.
    constexpr int Items = 6;
    // The switches first; after a separator the large graph's window and
    // "Vollbild" (FullScreenTest), after another "Standard wiederherstellen".
    ASSERT_EQ(menu->actions().size(), Items + 5);
    EXPECT_TRUE(menu->actions()[Items]->isSeparator());
    EXPECT_EQ(menu->actions()[Items + 1], item("GrosserGraph1"));
    EXPECT_EQ(menu->actions()[Items + 2], item("Vollbild1"));
    EXPECT_TRUE(menu->actions()[Items + 3]->isSeparator());
    EXPECT_EQ(menu->actions()[Items + 4], item("Standard1"));
    // Spy and picture are both taken before the first trigger, so a redraw caused by any of the
    // six items would show in one of them.
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    const QImage before = diagram->image();
    for (int i = 0; i < Items; ++i) {
        SCOPED_TRACE(texts[i]);
        QAction* action = menu->actions()[i];
        EXPECT_EQ(action, item(ViewItems[i]));
        EXPECT_EQ(testing::WithoutAccessKey(action->text()), texts[i]);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
        action->trigger();
        EXPECT_TRUE(action->isChecked());
    }
    // An item takes effect from the next drawing.
    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(diagram->image(), before);
}

// The same inputs on a window that never had the items on and on one that
// had them all on: once they are off again, every picture and label is the same.
TEST_F(ViewMenu, OffAgainGivesThePlainPictures)
{
    // Names the fixture's own controls like those of the second window, so that one session can
    // drive both.
    testing::MainWindowControls& onceOn = *this;
    testing::ShownMainWindow plainWindow(QSize(1010, 720));
    testing::MainWindowControls plain(plainWindow.form.get());

    // Goes through step-by-step points, a whole sweep and a single refresh in mode 1. The mode is
    // put back first because a session ends in mode 1, and onceOn runs it twice.
    const auto session = [](testing::MainWindowControls& w, TForm1* f) {
        if (w.modes->itemIndex() != 0)
            w.selectMode(0);
        f->Neu1Click();
        for (int angle : {0, 30, 45, 60, 90}) {
            w.set("4", "3", angle);
            f->Button1click();
        }
        w.selectMode(1);
        w.set("6", "3");
        f->Button2Click();
        w.set("3", "2", 100);
        f->Button1click();
    };

    setAll(true);
    session(onceOn, form.get());
    session(plain, plainWindow.form.get());
    // Without this difference the equalities below would prove nothing, since items that never
    // drew would pass them as well.
    EXPECT_NE(diagram->image(), plain.diagram->image()) << "the items showed";
    EXPECT_NE(graph->image(), plain.graph->image());

    setAll(false);
    // Only this window repeats the session; the plain one still shows its single run, which serves
    // as the reference for both comparisons.
    session(onceOn, form.get());
    EXPECT_EQ(diagram->image(), plain.diagram->image());
    EXPECT_EQ(graph->image(), plain.graph->image());
    EXPECT_EQ(marker->image(), plain.marker->image());
    // Pointers to members, so that one loop reads the same label from both windows.
    for (auto label : {&testing::MainWindowControls::label4, &testing::MainWindowControls::label5,
                       &testing::MainWindowControls::label7, &testing::MainWindowControls::label9})
        EXPECT_EQ((onceOn.*label)->text(), (plain.*label)->text());
    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_TRUE(plainWindow.errors.boxes.empty());
}

TEST_F(ViewMenu, FittedGraphPutsSixVectorsOfLengthThreeUnderLine51)
{
    // The greatest intensity is (6 * 3)² = 324, and fitting maps it to 144 pixels: 199 - 144 = row
    // 55, four rows below the line. At 30 degrees 134.4 * 144 / 324 is about 60, hence row 139.
    item("Anpassen1")->setChecked(true);
    selectMode(1);
    set("6", "3");
    form->Button2Click();
    EXPECT_TRUE(IsBlack(PixelOf(graph, 100, 51))) << "maximum line";
    EXPECT_TRUE(pointAt({200, 55})) << "360 degrees, intensity 324";
    EXPECT_TRUE(pointAt({35, 139})) << "30 degrees, intensity 134.4, scaled by 144 / 324";
    EXPECT_TRUE(pointAt({50, 199})) << "the minimum at 60 degrees";
    // The rectangle ends with row 50, so the line itself in row 51 is left out.
    EXPECT_EQ(testing::CountPixels(graph, QRect(0, 0, 249, 51), IsRed), 0) << "nothing above the line";

    // Step by step, and with the theory curve, the same scale.
    item("Theoriekurve1")->setChecked(true);
    selectMode(0);
    set("6", "3", 0);
    // One step at 0 degrees gives a single point at x = 20, while the curve spans the whole turn;
    // x = 200 therefore shows the curve's colour.
    form->Button1click();
    EXPECT_TRUE(IsBlack(PixelOf(graph, 100, 51)));
    EXPECT_TRUE(pointAt({20, 55}));
    EXPECT_TRUE(isTheory(PixelOf(graph, 200, 55)));
    EXPECT_EQ(testing::CountPixels(graph, QRect(0, 0, 249, 51), isTheory), 0);
    EXPECT_TRUE(errors.boxes.empty());
}

// Fitted, a second sweep at another scale replaces the first: the graph
// shows only the curve of length 2, as a window that drew only that one.
TEST_F(ViewMenu, FittedSweepsAtAnotherScaleShowOnlyTheLast)
{
    testing::ShownMainWindow onlyWindow(QSize(1010, 720));
    testing::MainWindowControls only(onlyWindow.form.get());
    item("Anpassen1")->setChecked(true);
    // The reference window is fitted too, otherwise the two scales would differ.
    Find<QAction>(onlyWindow.form.get(), "Anpassen1")->setChecked(true);
    selectMode(1);
    only.selectMode(1);
    set("4", "3");
    form->Button2Click();
    set("4", "2");
    form->Button2Click();
    only.set("4", "2");
    onlyWindow.form->Button2Click();
    EXPECT_EQ(graph->image(), only.graph->image());
    // (4 * 2)² = 64 is scaled by 144 / 64 to the full 144 pixels, which again ends in row 55.
    EXPECT_TRUE(pointAt({200, 55})) << "the greatest intensity, 64, on the fitted scale";
    EXPECT_TRUE(errors.boxes.empty());
}

// Step by step over the whole turn, with the theory curve and without it:
// the same red points.
TEST_F(ViewMenu, TheoryCurveCoversNoPointStepByStep)
{
    testing::ShownMainWindow plainWindow(QSize(1010, 720));
    testing::MainWindowControls plain(plainWindow.form.get());
    item("Theoriekurve1")->setChecked(true);
    form->Neu1Click();
    plainWindow.form->Neu1Click();
    for (int angle = 0; angle <= 360; ++angle) {
        set("4", "3", angle);
        form->Button1click();
        plain.set("4", "3", angle);
        plainWindow.form->Button1click();
    }
    int red = 0;
    for (int y = 0; y < graph->height(); ++y)
        for (int x = 0; x < graph->width(); ++x) {
            // Compares only whether a pixel is red, because the curve's own pixels differ between
            // the windows by design.
            ASSERT_EQ(IsRed(PixelOf(graph, x, y)), IsRed(PixelOf(plain.graph, x, y))) << x << ", " << y;
            red += IsRed(PixelOf(graph, x, y));
        }
    // Two empty graphs would agree as well, so points and curve must both really be there.
    EXPECT_GT(red, 1000);
    EXPECT_GT(testing::CountPixels(graph, graph->rect(), isTheory), 0);
}

TEST_F(ViewMenu, TheoryCurveLiesUnderThePointsAndComesWithEachSweep)
{
    item("Theoriekurve1")->setChecked(true);
    set("4", "3", 60);
    form->Neu1Click();
    set("4", "3", 60);
    form->Button1click();
    // Unfitted, one unit of intensity is one pixel here: 27 at 60 degrees gives 199 - 27 = row
    // 172, and 9 at 120 degrees gives row 190.
    EXPECT_TRUE(IsRed(PixelOf(graph, 50, 172))) << "the point over the curve";
    EXPECT_TRUE(isTheory(PixelOf(graph, 65, 199))) << "the curve at 90 degrees";
    EXPECT_TRUE(isTheory(PixelOf(graph, 80, 190))) << "the curve at 120 degrees";

    selectMode(1);
    EXPECT_EQ(testing::CountPixels(graph, graph->rect(), isTheory), 0) << "cleared with the graph";
    form->Button1click();
    EXPECT_EQ(testing::CountPixels(graph, graph->rect(), isTheory), 0) << "a refresh in mode 1 draws none";
    set("2", "3");
    form->Button2Click();
    // Intensity 18 at 90 degrees belongs to curve and points alike, so either colour may be on
    // top.
    EXPECT_TRUE(isTheory(PixelOf(graph, 65, 181)) || IsRed(PixelOf(graph, 65, 181)));
    // The minimum itself lies in row 199; the pixel tested is three rows higher, where the curve
    // doesn't run.
    EXPECT_TRUE(isTheory(PixelOf(graph, 110, 196))) << "the mark of the minimum at 180 degrees";
}

TEST_F(ViewMenu, ArrowheadsFollowTheItemAndTheCheckBox)
{
    const QRect tips(228, 180, 20, 110);
    const QRect resultantTip(226, 186, 12, 16);
    set("2", "3", 90);
    check->setChecked(false);
    form->Button1click();
    // Baselines with the item off: black without the resultant, red with it. Each is compared
    // later under the same check box state, so the surplus comes from the heads alone.
    const int plainBlack = testing::CountPixels(diagram, tips, IsBlack);
    check->setChecked(true);
    form->Button1click();
    const int plainRed = testing::CountPixels(diagram, resultantTip, IsRed);

    item("Pfeilspitzen1")->setChecked(true);
    form->Button1click();
    EXPECT_GT(testing::CountPixels(diagram, resultantTip, IsRed), plainRed + 6);
    check->setChecked(false);
    form->Button1click();
    EXPECT_GT(testing::CountPixels(diagram, tips, IsBlack), plainBlack + 16);
    EXPECT_EQ(testing::CountPixels(diagram, diagram->rect(), IsRed), 0) << "no resultant, no red head";
}

TEST_F(ViewMenu, PhaseAnglesFollowTheItemFromTheNextRefresh)
{
    const auto isArc = [](QColor c) { return c == PhaseAngleColor; };
    set("4", "3", 40);
    form->Button1click();
    // Kept to show that switching the item off leaves no trace after the next refresh.
    const QImage plain = diagram->image();
    EXPECT_EQ(testing::CountPixels(diagram, diagram->rect(), isArc), 0);

    QAction* angles = item("WinkelEinzeichnen1");
    EXPECT_FALSE(angles->toolTip().isEmpty());
    angles->setChecked(true);
    form->Button1click();
    // Three joints, each with its arc and dashes.
    EXPECT_GT(testing::CountPixels(diagram, diagram->rect(), isArc), 3 * 20);
    angles->setChecked(false);
    form->Button1click();
    EXPECT_EQ(diagram->image(), plain);
}

TEST_F(ViewMenu, FittedDiagramKeepsOneScaleOverTheAnglesAndSaysIt)
{
    // Four vectors of length 3: 60 pixels each from the origin (449, 252);
    // no red line over the dots.
    check->setChecked(false);
    const QRect note(560, 470, 135, 28);
    // Returns copies of the texts, so the plain values outlast the fitted refresh they are
    // compared with.
    const auto labels = [this] {
        return QStringList{label4->text(), label7->text(), label9->text()};
    };
    for (int angle : {0, 30, 90, 132, 200, 360}) {
        SCOPED_TRACE(angle);
        // From the second angle on the item is still checked from the previous pass, and the plain
        // reference needs it off.
        item("Einpassen1")->setChecked(false);
        set("4", "3", angle);
        form->Button1click();
        const QStringList plain = labels();
        EXPECT_EQ(testing::CountPixels(diagram, note, IsBlack), 0);

        item("Einpassen1")->setChecked(true);
        form->Button1click();
        // The first vector points the same way at every angle, so its dot stays at 449 + 60 = 509;
        // a scale that changed with the angle would move it.
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 509, 252))) << "the first dot";
        EXPECT_EQ(labels(), plain) << "labels and magnitude from the numbers";
        EXPECT_GT(testing::CountPixels(diagram, note, IsBlack), 20) << "the scale note";
    }
    // The loop ends at 360 degrees, where all four vectors lie in one line: 449 + 4 * 60 = 689.
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 689, 252))) << "the fourth dot at 360 degrees";
    EXPECT_TRUE(errors.boxes.empty());
}

} // namespace
} // namespace orbisk
