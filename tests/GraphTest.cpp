// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

#include "drawing/IntensityGraph.h"
#include "forms/Unit1.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "platform/Controls.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::IsBlack;
using testing::IsBlank;
using testing::IsRed;
using testing::PixelOf;

// The main window large enough to show the whole layout, so clicks land on
// the controls themselves.
class GraphWindow : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    GraphWindow() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    int redPixels(PaintBox* box, QRect area) { return testing::CountPixels(box, area, IsRed); }

    // A point is red around its centre; axes and ticks drawn after it may
    // cover the centre itself.
    bool pointAt(QPoint centre) { return redPixels(graph, QRect(centre - QPoint(1, 1), QSize(3, 3))) > 0; }

};

TEST_F(GraphWindow, SweepPlotsTheWholeCurve)
{
    set("4", "3");
    form->Neu1Click();
    form->Button2Click();
    // The point for 1 degree, at (20, 55), is covered again by the number of
    // the next angle's maximum line, which stands at (0, 51) on its own
    // background.
    const QPoint points[] = {{42, 138}, {50, 172}, {80, 190}, {110, 199}, {200, 55}, {22, 55}};
    for (QPoint point : points)
        EXPECT_TRUE(pointAt(point)) << point.x() << "," << point.y();
    EXPECT_TRUE(IsBlack(PixelOf(graph, 50, 51))) << "maximum line";
    EXPECT_TRUE(errors.boxes.empty());
    // The sweep touches neither the marker nor the slider nor the labels.
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(label5->text(), "Winkel:");
    EXPECT_EQ(graph->canvas().penColor(), QColor(Qt::black));
    EXPECT_EQ(graph->canvas().penWidth(), 1);
}

// The sweep's frame (axes and maximum line) and its scale go over every
// point before them, so drawn where they are needed they give the same
// picture as the rule's frame and scale at every angle, with the graph
// fitted and the theory curve under it too.
TEST_F(GraphWindow, SweepDrawsAsWithTheFrameAndScaleAtEveryAngle)
{
    struct Case {
        const char* count;
        const char* length;
        int vectors;
        Extended value;
        bool fitted;
        bool theory;
    };
    const Case cases[] = {{"4", "3", 4, 3, false, false},    {"6", "10", 6, 10, false, false},
                          {"0", "3", 0, 3, false, false},    {"1", "12", 1, 12, false, false},
                          {"3", "2,5", 3, 2.5L, false, false}, {"5", "1,5", 5, 1.5L, true, false},
                          {"4", "3", 4, 3, false, true},     {"2", "4", 2, 4, true, true},
                          // Every point on the angle axis, with the 2-pixel pen.
                          {"4", "0", 4, 0, false, false}};
    QAction* fitted = Find<QAction>(form.get(), "Anpassen1");
    QAction* theory = Find<QAction>(form.get(), "Theoriekurve1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " x " + c.length + (c.fitted ? ", fitted" : "") + (c.theory ? ", theory" : ""));
        fitted->setChecked(c.fitted);
        theory->setChecked(c.theory);
        form->Neu1Click();
        set(c.count, c.length);
        form->Button2Click();
        const QImage swept = graph->image().copy();
        Canvas& canvas = graph->canvas();
        // What the canvas keeps for the next handler.
        const auto state = [&] {
            return std::tuple{canvas.penPos(), canvas.penColor(), canvas.penWidth(), canvas.penStyle(),
                              canvas.brushColor(), canvas.brushStyle()};
        };
        const auto after = state();

        form->Neu1Click();
        const GraphScale scale = IntensityScale(c.fitted, GreatestIntensity(c.vectors, c.value));
        for (int angle = 1; angle <= 360; ++angle) {
            DrawGraphAxes(canvas);
            if (c.theory && angle == 1)
                DrawTheoryCurve(canvas, ComputeTheoryCurve(c.vectors, c.value, scale.perUnit));
            DrawMaximumLine(canvas, c.vectors, c.value, scale);
            PlotIntensityPoint(canvas, angle, EvaluatePhasorChain(c.vectors, c.value, angle).Magnitude, scale);
            DrawGraphScale(canvas);
        }
        EXPECT_EQ(swept, graph->image());
        EXPECT_TRUE(state() == after);
        EXPECT_TRUE(errors.boxes.empty());
    }
    fitted->setChecked(false);
    theory->setChecked(false);
}

// The sweep's reading rules are the inputs' own tests; here only that the
// sweep uses the quiet reading and draws with what it read.
TEST_F(GraphWindow, ACountAboveSixIsCorrectedQuietlyBySweep)
{
    set("4", "3");
    form->Button1click();
    const QString caption = label4->text();
    set("8", "1");
    form->Button2Click();
    EXPECT_EQ(count->currentText(), "6");
    EXPECT_EQ(label4->text(), caption);
    EXPECT_FALSE(IsBlank(diagram)) << "no repaint of the window";
    EXPECT_TRUE(IsBlack(PixelOf(graph, 50, 159))) << "maximum line of six vectors: 195 - 36";
}

TEST_F(GraphWindow, CurvesAccumulate)
{
    set("4", "3");
    form->Neu1Click();
    form->Button2Click();
    length->setText("2");
    form->Button2Click();
    EXPECT_TRUE(IsBlack(PixelOf(graph, 50, 51)));
    EXPECT_TRUE(IsBlack(PixelOf(graph, 50, 131)));
    EXPECT_TRUE(IsRed(PixelOf(graph, 200, 55)));
    EXPECT_TRUE(IsRed(PixelOf(graph, 200, 135)));
}

TEST_F(GraphWindow, SweepErrorsEndAtTheFirstAngle)
{
    struct Case {
        const char* count;
        const char* length;
        const char* message;
        const char* countAfter;
        bool axesDrawn;
    };
    const Case cases[] = {
        {"abc", "3", "'abc' ist kein gültiger Fließkommawert.", "abc", false},
        {"2,5", "3", "'2,5' ist kein gültiger Integerwert.", "2,5", true},
        {"6", "10000", "Fehler bei Fließkommaoperation.", "6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + std::string(" / ") + c.length);
        errors.boxes.clear();
        diagram->erase();
        graph->erase();
        set(c.count, c.length);
        form->Button2Click();
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(count->currentText(), c.countAfter);
        // Only the frame of the diagram is drawn before the reading.
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 0, 100)));
        EXPECT_EQ(testing::CountPixels(diagram, QRect(2, 2, 698, 500), IsBlack), 0);
        EXPECT_EQ(IsBlack(PixelOf(graph, 100, 200)), c.axesDrawn);
        EXPECT_EQ(redPixels(graph, graph->rect()), 0) << "no point";
    }
}

TEST_F(GraphWindow, ACountThatIsNoIntegerStopsTheRefreshAfterTheAxes)
{
    form->Neu1Click();
    set("4", "3", 90);
    form->Button1click();
    graph->erase();
    set("2,5", "3", 180);
    form->Button1click();
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8("'2,5' ist kein gültiger Integerwert."));
    EXPECT_TRUE(IsBlack(PixelOf(graph, 100, 200))) << "axes";
    EXPECT_EQ(testing::CountPixels(graph, QRect(40, 0, 200, 190), IsBlack), 0) << "no maximum line";
    EXPECT_FALSE(IsBlack(PixelOf(graph, 30, 197))) << "no scale";
    EXPECT_EQ(redPixels(graph, graph->rect()), 0) << "no point";
    EXPECT_TRUE(IsRed(PixelOf(marker, 19 + 45, 15))) << "the previous marker stays";
}

TEST_F(GraphWindow, StepByStepRefreshesBuildTheCurveUnderOneMarker)
{
    set("4", "3");
    form->Neu1Click();
    for (int angle = 0; angle <= 10; ++angle) {
        slider->setValue(angle);
        form->Button1click();
    }
    // Angles 3 to 5 share the column 22, 10 is at 25, and each wide point
    // reaches one column right of its centre; the columns 20 and 21 of the
    // first angles lie under the maximum line's number of later passes.
    for (int x : {22, 23, 24, 25})
        EXPECT_TRUE(pointAt({x, 56})) << x;
    EXPECT_EQ(redPixels(graph, QRect(27, 40, 10, 20)), 0);
    // One marker: the shaft at 19 + 5, nothing left of earlier ones.
    EXPECT_TRUE(IsRed(PixelOf(marker, 24, 15)));
    EXPECT_FALSE(IsRed(PixelOf(marker, 19, 15)));
    EXPECT_FALSE(IsRed(PixelOf(marker, 22, 15)));
    EXPECT_EQ(marker->canvas().penColor(), QColor(Qt::red));
}

TEST_F(GraphWindow, RefreshInModeZeroPlotsWithTheWidePen)
{
    set("4", "3");
    form->Neu1Click();
    form->Button1click();
    EXPECT_TRUE(pointAt({20, 55}));
    EXPECT_TRUE(IsRed(PixelOf(graph, 20, 56))) << "wide pen";
    EXPECT_TRUE(IsBlack(PixelOf(graph, 50, 51)));
    EXPECT_EQ(graph->canvas().penWidth(), 1) << "the scale leaves the pen thin";
}

TEST_F(GraphWindow, ModesSwitchOnlyByTheUserAndResetTheGraph)
{
    // Start: mode 0, no sweep, the graph visible.
    EXPECT_EQ(modes->itemIndex(), 0);
    EXPECT_FALSE(sweepButton->isEnabled());
    EXPECT_TRUE(graph->isVisible());

    set("3", "3", 120);
    form->Button1click();
    ASSERT_EQ(label9->text(), "Minimum");
    set("6", "5", 120);

    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    selectMode(1);
    EXPECT_EQ(modes->itemIndex(), 1);
    EXPECT_TRUE(sweepButton->isEnabled());
    EXPECT_EQ(count->currentText(), "4");
    EXPECT_EQ(length->text(), "3");
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(label5->text(), "Winkel:");
    EXPECT_EQ(label4->text(), "Der Betrag der Resultierenden ist:");
    EXPECT_EQ(label9->text(), "Minimum") << "the last verdict stays";
    EXPECT_EQ(testing::CountPixels(diagram, QRect(2, 2, 698, 500), IsBlack), 0) << "only the frame";
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 701, 100)));
    EXPECT_EQ(redPixels(graph, graph->rect()), 0);
    EXPECT_TRUE(IsBlack(PixelOf(graph, 100, 200))) << "empty axes";
    EXPECT_TRUE(IsRed(PixelOf(marker, 20, 15))) << "the reset marker at 0";
    EXPECT_EQ(refreshes.count(), 0) << "the reset runs no refresh";

    // Clicking the selected item again runs nothing.
    form->Button2Click();
    const int curve = redPixels(graph, graph->rect());
    selectMode(1);
    EXPECT_EQ(redPixels(graph, graph->rect()), curve);

    // Mode 1: a refresh redraws marker and scale over the curve, adds no point.
    slider->setValue(90);
    form->Button1click();
    EXPECT_EQ(redPixels(graph, graph->rect()), curve);
    EXPECT_TRUE(IsRed(PixelOf(marker, 19 + 45, 15)));

    // "Neu" in mode 1 keeps the sweep button.
    form->Neu1Click();
    EXPECT_TRUE(sweepButton->isEnabled());

    selectMode(2);
    EXPECT_FALSE(graph->isVisible());
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(Find<QWidget>(form.get(), "Label6")->isVisible());
    EXPECT_FALSE(Find<QWidget>(form.get(), "Label8")->isVisible());
    EXPECT_FALSE(sweepButton->isEnabled());
    count->setEditText("5");
    selectMode(2);
    EXPECT_EQ(count->currentText(), "5") << "mode 2 resets nothing";

    selectMode(0);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_TRUE(Find<QWidget>(form.get(), "Label6")->isVisible());
    EXPECT_FALSE(sweepButton->isEnabled());
    EXPECT_EQ(count->currentText(), "4");
    EXPECT_EQ(redPixels(graph, graph->rect()), 0);
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(GraphWindow, AfterNeuABadCountIsFourAgain)
{
    set("abc", "x", 77);
    form->Button1click();
    ASSERT_EQ(errors.boxes.size(), 1u);
    Find<QAction>(form.get(), "Neu1")->trigger();
    EXPECT_EQ(count->currentText(), "4");
    EXPECT_EQ(length->text(), "3");
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(errors.boxes.size(), 1u);
    for (int x : {240, 330, 420, 510})
        EXPECT_TRUE(IsBlack(PixelOf(diagram, x, 278))) << x;
    EXPECT_EQ(label7->text(), "Hauptmaximum");
}

} // namespace
} // namespace orbisk
