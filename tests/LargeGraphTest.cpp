// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "drawing/LargeGraph.h"
#include "forms/GraphPlot.h"
#include "forms/GraphWindow.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "FileTesting.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::Settle;

// The numbers are the item indexes of the mode choice and go to selectMode as they stand.
// WholeCurve lets one sweep fill a curve, StepByStep adds a point for each refresh.
enum GraphMode { StepByStep = 0, WholeCurve = 1 };

// The main window with its large graph, joined as start-up joins them.
// Pixels of two pictures of one size that differ by more than antialiasing
// does, in any channel.
int FarApart(const QImage& one, const QImage& other)
{
    int far = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            far += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))}) > 48 ? 1 : 0;
        }
    return far;
}

// The main window with its large graph, joined as start-up joins them.
class LargeGraph : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    // The order of the bases matters: ShownMainWindow creates the form, and MainWindowControls
    // then looks its controls up in it. Members follow the bases, so large already exists when the
    // body joins it to the form.
    LargeGraph() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get())
    {
        form->setGraphWindow(large.get());
        plot = Find<GraphPlot>(large.get(), "GraphPlot1");
    }

    QAction* item() { return Find<QAction>(form.get(), "GrosserGraph1"); }

    // Triggering the item toggles the window, so this may be called only while it is hidden; a
    // second call would close it. The fixed size after showing gives each test the same plot area,
    // and Settle comes last so that the layout is current before a test reads positions.
    void open()
    {
        item()->trigger();
        large->resize(900, 620);
        Settle();
    }

    // Takes the texts as typed into the fields, so a fraction needs the decimal separator in force
    // at the time. The handler is called directly, and the curve can be read as soon as this
    // returns. The tests select WholeCurve first.
    void sweep(const char* count, const char* length)
    {
        set(count, length);
        form->Button2Click();
    }

    // The fixture owns the window and the form gets only a plain pointer. As a member of the
    // derived class it is destroyed before the form, which belongs to a base.
    std::unique_ptr<TGraphWindow> large = std::make_unique<TGraphWindow>();
    GraphPlot* plot = nullptr;
};

TEST_F(LargeGraph, TheItemOpensAndClosesTheWindowAndFollowsIt)
{
    auto* menu = Find<QMenu>(form.get(), "Ansicht1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(item()));
    EXPECT_EQ(item()->text(), QString::fromUtf8("G&roßer Graph"));
    EXPECT_EQ(item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(item()->shortcutContext(), Qt::ApplicationShortcut);
    ASSERT_TRUE(item()->isCheckable());
    EXPECT_FALSE(item()->isChecked());
    EXPECT_FALSE(large->isVisible());

    item()->trigger();
    EXPECT_TRUE(large->isVisible());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(large->windowTitle(), QString::fromUtf8("Großer Graph"));
    item()->trigger();
    EXPECT_FALSE(large->isVisible());
    EXPECT_FALSE(item()->isChecked());

    // Its close button only hides it, and the item says so.
    item()->trigger();
    large->close();
    EXPECT_FALSE(large->isVisible());
    EXPECT_FALSE(item()->isChecked());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LargeGraph, NoAccessKeyOfTheViewMenuIsTakenTwice)
{
    auto* menu = Find<QMenu>(form.get(), "Ansicht1");
    ASSERT_NE(menu, nullptr);
    QList<QKeySequence> keys;
    for (QAction* action : menu->actions()) {
        // For "G&roßer Graph" the mnemonic is Alt+R. Texts without an ampersand, separators among
        // them, give an empty sequence and must be skipped, or two of them would count as a clash.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
        keys.push_back(key);
    }
}

// The points the window holds are those the small graph plots: the same
// angles, the same intensities, whatever mode plots them.
TEST_F(LargeGraph, ItsCurvesAreTheSmallGraphsPoints)
{
    // The texts stay within the input limits, 6 and 10 being the largest that are corrected
    // nowhere, or are a single vector, a zero or a negative length. The last two fields are the
    // numbers the curve's key must hold.
    const struct {
        const char* count;
        const char* length;
        Extended countUsed;
        Extended lengthUsed;
    } cases[] = {{"4", "3", 4, 3}, {"2", "1", 2, 1}, {"6", "10", 6, 10}, {"1", "12", 1, 12}, {"3", "0", 3, 0},
                 {"5", "-2", 5, -2}};
    // Selected once before the loop, because changing the mode empties the curves; the count after
    // the loop relies on all the cases having piled up.
    selectMode(WholeCurve);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " " + c.length);
        sweep(c.count, c.length);
        const std::size_t index = large->curves().find(c.countUsed, c.lengthUsed);
        ASSERT_NE(index, IntensityCurves::None);
        const IntensityCurve& curve = large->curves().curves()[index];
        ASSERT_EQ(curve.Points.size(), 360u);
        for (std::size_t i = 0; i < curve.Points.size(); ++i) {
            // A sweep runs from 1 to 360 degrees and leaves out 0, so index 0 is 1 degree and
            // index 359 is 360 degrees.
            const Extended angle = static_cast<Extended>(i + 1);
            const PhasorChain chain = EvaluatePhasorChain(c.countUsed, c.lengthUsed, angle);
            // Compared without tolerance: the window must keep the full Extended values of the
            // same evaluation, not rounded or recomputed ones.
            ASSERT_EQ(curve.Points[i].AngleDegrees, angle);
            ASSERT_EQ(curve.Points[i].Magnitude, chain.Magnitude) << "at " << static_cast<double>(angle);
            // The small graph has its red point there, where its numbers do
            // not cover it.
            const QPoint centre(20 + Round(angle * 0.5L), 199 - Round(chain.Magnitude * chain.Magnitude));
            if (centre.x() >= 30 && centre.y() > 2 && centre.y() < 190) {
                EXPECT_GT(testing::CountPixels(graph, QRect(centre - QPoint(1, 1), QSize(3, 3)), testing::IsRed), 0);
            }
        }
    }
    EXPECT_EQ(large->curves().curves().size(), std::size(cases));

    // Step by step: one point per refresh, a refresh at the same angle again
    // adds none.
    selectMode(StepByStep);
    // The change of mode alone has emptied the curves, so the single curve found below comes
    // entirely from the steps.
    EXPECT_TRUE(large->curves().empty());
    // Seven refreshes with 2 degrees given twice leave six points. Unlike a sweep, stepping
    // records 0 degrees as well.
    for (int angle : {0, 1, 2, 2, 90, 91, 180}) {
        set("4", "3", angle);
        form->Button1click();
    }
    ASSERT_EQ(large->curves().curves().size(), 1u);
    const IntensityCurve& steps = large->curves().curves()[0];
    ASSERT_EQ(steps.Points.size(), 6u);
    for (const CurvePoint& point : steps.Points)
        EXPECT_EQ(point.Magnitude, EvaluatePhasorChain(4, 3, point.AngleDegrees).Magnitude);
}

// Each curve the window holds, drawn alone: every point is a dot of the
// curve's colour where the graph puts it, at ratios 1 and 2.
TEST_F(LargeGraph, EveryPointIsADotOfItsCurvesColour)
{
    selectMode(WholeCurve);
    sweep("4", "3");
    sweep("2", "3");
    sweep("6", "10");
    const auto& curves = large->curves().curves();
    ASSERT_EQ(curves.size(), 3u);
    for (std::size_t i = 0; i < curves.size(); ++i)
        for (bool normalized : {false, true})
            for (qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(::testing::Message() << "curve " << i << (normalized ? " normiert" : "") << " ratio " << ratio);
                // The copy holds a single curve, which therefore has index 0 and the first colour,
                // whatever its place in the window. Drawing it alone keeps dots of other curves
                // from covering the ones being checked.
                IntensityCurves alone;
                for (const CurvePoint& point : curves[i].Points)
                    alone.add({curves[i].Key, point.AngleDegrees, point.Magnitude});
                LargeGraphContent content;
                content.Curves = &alone;
                content.Normalized = normalized;
                // The layout is in logical units and is the same at both ratios; only the image
                // grows. Positions taken from it must be multiplied by the ratio before they
                // address a pixel.
                const LargeGraphLayout layout = LayOutLargeGraph(QSizeF(900, 560), large->font());
                QImage picture(QSize(900, 560) * ratio, QImage::Format_ARGB32_Premultiplied);
                picture.setDevicePixelRatio(ratio);
                {
                    // The inner block ends the painter before the pixels are read.
                    QPainter painter(&picture);
                    DrawLargeGraph(painter, layout, content);
                }
                // The legend is drawn over the plot and may hide dots, so points under it, with a
                // margin of 4 units, are not counted.
                const QRectF legend = LargeGraphLegend(layout, content).adjusted(-4, -4, 4, 4);
                int expected = 0, seen = 0;
                for (const CurvePoint& point : alone.curves()[0].Points) {
                    const QPointF at = LargeGraphPoint(layout, content, alone.curves()[0], point);
                    if (legend.contains(at))
                        continue;
                    ++expected;
                    // Truncation picks the device pixel that contains the point: x = 100.7 at
                    // ratio 2 is 201.4, which lies in pixel 201.
                    const QPoint centre(int(at.x() * ratio), int(at.y() * ratio));
                    seen += picture.pixelColor(centre) == CurveColor(0) ? 1 : 0;
                }
                // Keeps the next check from passing on nothing: more than 300 of the 360 points
                // must lie clear of the legend.
                EXPECT_GT(expected, 300);
                EXPECT_EQ(seen, expected);
                if (normalized) { // the principal maximum at the top of the axis
                    // The last point is 360 degrees, where all vectors line up and the magnitude
                    // is N times L, so its relative intensity is 1.
                    EXPECT_NEAR(LargeGraphPoint(layout, content, alone.curves()[0], alone.curves()[0].Points.back()).y(),
                                layout.Plot.top(), 0.5);
                }
            }
}

// The theory curve lies where the exact intensity puts it, in its curve's
// paler colour, at every half degree: absolute and normalised, at ratios 1
// and 2. One point at 0 degrees gives the curve and the axis its top.
// (White is 158 away from the paler blue.)
TEST(LargeGraphTheory, TheCurveLiesOnTheExactIntensity)
{
    const struct {
        std::size_t vectors;
        Extended length;
    } cases[] = {{4, 3}, {2, 3}, {6, 2}, {5, -2}, {3, 0.5L}};
    const QSize size(900, 560);
    for (const auto& c : cases)
        for (bool normalized : {false, true})
            for (qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(::testing::Message() << c.vectors << " vectors of " << static_cast<double>(c.length)
                                                  << (normalized ? " normiert" : "") << " ratio " << ratio);
                IntensityCurves curves;
                const CurveKey key{Extended(c.vectors), c.length, c.vectors};
                curves.add({key, 0, EvaluatePhasorChain(key.Count, c.length, 0).Magnitude});
                LargeGraphContent content;
                content.Curves = &curves;
                content.Theory = true;
                content.Normalized = normalized;
                const LargeGraphLayout layout = LayOutLargeGraph(size, QApplication::font());
                QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
                picture.setDevicePixelRatio(ratio);
                {
                    QPainter painter(&picture);
                    DrawLargeGraph(painter, layout, content);
                }
                const QColor color = CurveColor(0);
                const QColor paler((color.red() + 510) / 3, (color.green() + 510) / 3, (color.blue() + 510) / 3);
                const QRectF legend = LargeGraphLegend(layout, content).adjusted(-4, -4, 4, 4);
                int samples = 0, on = 0;
                for (int half = 8; half <= 712; ++half) {
                    const Extended angle = half * 0.5L;
                    const CurvePoint exact{angle, std::sqrt(TheoreticalIntensity(c.vectors, c.length, angle))};
                    const QPointF at = LargeGraphPoint(layout, content, curves.curves()[0], exact) * ratio;
                    // On the angle axis its edge mixes with the axis' black.
                    if (legend.contains(at / ratio) || at.y() / ratio > layout.Plot.bottom() - 2)
                        continue;
                    ++samples;
                    // Covered at least two thirds: a line 1.4 pixels wide
                    // covers no pixel whole where it passes between two.
                    bool found = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QColor pixel = picture.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
                            found = found || std::abs(pixel.red() - paler.red()) + std::abs(pixel.green() - paler.green()) +
                                                     std::abs(pixel.blue() - paler.blue()) <
                                                 50;
                        }
                    on += found ? 1 : 0;
                }
                EXPECT_GT(samples, 450);
                EXPECT_EQ(on, samples);
            }
}

// Curves of several counts and lengths each keep their colour, named in
// the legend in the order they came.
TEST_F(LargeGraph, EachCurveHasItsColourAndLegendLine)
{
    selectMode(WholeCurve);
    SetDecimalSeparator(",");
    sweep("4", "3");
    sweep("4", "2,5");
    sweep("2", "3");
    // Reset before the legends are read, and they are expected with "2.5" although "2,5" was
    // typed: CurveLegend formats the number with the separator in force when it is called. The
    // separator is global, so it must also be put back for later tests.
    SetDecimalSeparator(".");
    const auto& curves = large->curves().curves();
    ASSERT_EQ(curves.size(), 3u);
    const char* const legends[] = {"N = 4, L = 3", "N = 4, L = 2.5", "N = 2, L = 3"};
    for (std::size_t i = 0; i < curves.size(); ++i)
        EXPECT_EQ(CurveLegend(curves[i].Key), QString::fromUtf8(legends[i]));
    for (std::size_t i = 0; i < 7; ++i)
        for (std::size_t j = i + 1; j < 7; ++j)
            EXPECT_NE(CurveColor(i), CurveColor(j));
    // There are seven distinct colours, after which they repeat: the eighth curve looks like the
    // first.
    EXPECT_EQ(CurveColor(7), CurveColor(0));
}

// The screen strip is black where the pattern is dark and white at its
// principal maxima, grey as I/Imax in between.
TEST_F(LargeGraph, TheStripsGreyIsTheRelativeIntensity)
{
    const struct {
        const char* count;
        const char* length;
        std::size_t vectors;
        Extended length_;
    } cases[] = {{"2", "3", 2, 3}, {"4", "3", 4, 3}, {"6", "10", 6, 10}, {"3", "0,5", 3, 0.5L}};
    SetDecimalSeparator(",");
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        set(c.count, c.length, 0);
        form->Button1click();
        const QImage picture = plot->picture();
        const LargeGraphLayout layout = plot->graphLayout();
        const qreal ratio = picture.devicePixelRatio();
        const int y = int(layout.Strip.center().y() * ratio);
        // Starts and stops a column or two inside the strip, so that neither partly covered edge
        // columns nor the neighbours looked at below fall outside it.
        const int left = int(std::ceil(layout.Strip.left() * ratio)) + 1;
        const int right = int(std::floor(layout.Strip.right() * ratio)) - 2;
        const int columns = int(std::lround(layout.Strip.width() * ratio));
        for (int x = left; x <= right; x += 7) {
            // The column's angle, give or take the column beside it.
            int low = 255, high = 0;
            for (int d = -1; d <= 1; ++d) {
                // The angle at the middle of the device column, with the strip's width standing
                // for 360 degrees. With 720 columns, column 0 is 0.25 degrees and column 360 is
                // 180.25. The lowest and highest grey of three adjacent columns then bound the
                // pixel, which matters where the pattern changes steeply.
                const Extended angle = (x - layout.Strip.left() * ratio + d + 0.5L) * 360 / columns;
                const int grey = StripGrey(
                    RelativeIntensity(TheoreticalIntensity(c.vectors, c.length_, angle), c.vectors, c.length_));
                low = std::min(low, grey);
                high = std::max(high, grey);
            }
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(x - layout.xOfAngle(0) * ratio) < 4 * ratio)
                continue; // the marker at 0
            ASSERT_EQ(pixel.red(), pixel.green());
            ASSERT_GE(pixel.red(), low - 1) << "at column " << x;
            ASSERT_LE(pixel.red(), high + 1) << "at column " << x;
        }
    }
    // Two slits of length 3: dark at 180 degrees, half bright at 90.
    EXPECT_EQ(StripGrey(RelativeIntensity(TheoreticalIntensity(2, 3, 180), 2, 3)), 0);
    // The two vectors stand at right angles, so the intensity is 9 + 9 = 18 of a maximum of 36.
    // Half of 255 is 127.5, and the tolerance of 1 allows either rounding.
    EXPECT_NEAR(StripGrey(RelativeIntensity(TheoreticalIntensity(2, 3, 90), 2, 3)), 128, 1);
    SetDecimalSeparator(".");
}

TEST_F(LargeGraph, ClearingItsCurvesLeavesTheSmallGraphAndNeuClearsBoth)
{
    selectMode(WholeCurve);
    sweep("4", "3");
    const QImage small = graph->image();
    ASSERT_FALSE(large->curves().empty());
    Find<QPushButton>(large.get(), "KurvenLoeschen1")->click();
    EXPECT_TRUE(large->curves().empty());
    EXPECT_EQ(graph->image(), small);

    // The curves were just cleared, so a new sweep is needed; without it the check after Neu1
    // would hold even if the action did nothing.
    sweep("4", "3");
    ASSERT_FALSE(large->curves().empty());
    Find<QAction>(form.get(), "Neu1")->trigger();
    EXPECT_TRUE(large->curves().empty());
}

// While the slider steps, the window draws only the new point and the
// marker's columns; what it shows is what a whole new drawing shows.
TEST_F(LargeGraph, StepsDrawnOneByOneShowTheWholePicture)
{
    open();
    Find<QAction>(form.get(), "Theoriekurve1")->setChecked(true);
    for (const char* length : {"3", "2"})
        for (int angle = 0; angle <= 120; angle += angle < 60 ? 1 : 3) {
            set("4", length, angle);
            form->Button1click();
            QApplication::processEvents();
        }
    const QImage shown = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = plot->picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size());
    // Where dots overlap, the order of drawing may differ by an edge pixel.
    EXPECT_LT(FarApart(shown, whole), 200);
}

// Steps and a new chain while the window is hidden: shown again, it has
// the marker and strip where steps made while it was open put them.
TEST_F(LargeGraph, StepsWhileHiddenShowTheWholePictureWhenOpened)
{
    open();
    set("4", "3", 40);
    form->Button1click();
    QApplication::processEvents();
    item()->trigger();
    ASSERT_FALSE(large->isVisible());
    for (int angle = 41; angle <= 90; ++angle) {
        set("4", angle < 80 ? "3" : "2", angle);
        form->Button1click();
    }
    item()->trigger();
    ASSERT_TRUE(large->isVisible());
    Settle();
    const QImage reopened = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int angle : {89, 90}) {
        set("4", "2", angle);
        form->Button1click();
        QApplication::processEvents();
    }
    const QImage stepped = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reopened.size(), stepped.size());
    // A dot drawn twice over its own edge may differ by an edge pixel.
    EXPECT_LT(FarApart(reopened, stepped), 200);
}

// A drag from 0 to 90 degrees moves the slider as the user would: one
// refresh at each whole angle reached, a point for each in step mode, and
// at the end the diagram of 90 degrees.
TEST_F(LargeGraph, ADragSetsTheSliderAsTheUserDoes)
{
    open();
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    const LargeGraphLayout layout = plot->graphLayout();
    const int y = int(layout.Plot.center().y());
    const auto at = [&](int angle) { return QPoint(int(std::lround(layout.xOfAngle(angle))), y); };
    QTest::mousePress(plot, Qt::LeftButton, {}, at(0));
    // The press itself refreshes, even though the slider already stands at 0. The first move of
    // the loop is to 0 again and must add nothing, hence the count starts at 1 and grows only for
    // angles above 0.
    EXPECT_EQ(refreshes.count(), 1);
    int reached = 1;
    for (int angle = 0; angle <= 90; angle += 5) {
        // A move changes no button, so the event's button is NoButton, while the held buttons
        // contain the left one; that is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, at(angle), plot->mapToGlobal(at(angle)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
        reached += angle > 0 ? 1 : 0;
        EXPECT_EQ(slider->value(), angle);
        EXPECT_EQ(refreshes.count(), reached);
    }
    // The same angle again: nothing.
    QMouseEvent again(QEvent::MouseMove, at(90) + QPoint(0, 10), plot->mapToGlobal(at(90)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &again);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, at(90));
    EXPECT_EQ(refreshes.count(), reached);
    EXPECT_EQ(slider->value(), 90);
    EXPECT_EQ(label5->text(), QString::fromUtf8("Winkel: 90°"));
    ASSERT_EQ(large->curves().curves().size(), 1u);
    // One point from the press at 0 and one for each of the 18 steps from 5 to 90.
    EXPECT_EQ(large->curves().curves()[0].Points.size(), 19u);
    EXPECT_EQ(large->content().MarkerAngle, 90);

    // The same pictures as the slider moved to 90 by the user.
    testing::ShownMainWindow other(QSize(1010, 720));
    testing::MainWindowControls keys(other.form.get());
    keys.slider->setFocus();
    // Set to 89 so that the last step to 90 is made by the key. Count and length are untouched in
    // both windows, so the pictures can be compared directly.
    keys.slider->setValue(89);
    QTest::keyClick(keys.slider, Qt::Key_Right);
    ASSERT_EQ(keys.slider->value(), 90);
    EXPECT_EQ(keys.diagram->image(), diagram->image());
    EXPECT_EQ(keys.label4->text(), label4->text());
    EXPECT_EQ(keys.marker->image(), marker->image());

    // Beyond the axis the angle holds to its end.
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(plot->width() - 1, y));
    EXPECT_EQ(slider->value(), 360);
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(0, y));
    EXPECT_EQ(slider->value(), 0);
}

} // namespace
} // namespace orbisk

namespace orbisk {
namespace {

using testing::Find;
using testing::SaveAnswer;

// Hidden entries are included so that a temporary file left behind by a save makes the comparison
// fail.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

double ReadCsvNumber(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

class LargeGraphExport : public LargeGraph {
protected:
    // Leaves two curves of 360 points, N = 4 with L = 3 and N = 2 with L = 2.5, and the window
    // open. The sweeps run while it is still hidden, so it must collect curves in that state too.
    // Tests on this fixture must not call open again.
    LargeGraphExport()
    {
        selectMode(WholeCurve);
        SetDecimalSeparator(",");
        sweep("4", "3");
        sweep("2", "2,5");
        SetDecimalSeparator(".");
        open();
    }

    void trigger(const char* name)
    {
        QAction* action = Find<QAction>(large.get(), name);
        // A fatal assertion only leaves this helper, so the test itself continues after a missing
        // action.
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    QTemporaryDir scratch;
};

TEST_F(LargeGraphExport, DataComeBackNumberForNumber)
{
    // The answer must exist before the action asks for a file name and stay in scope until it has.
    // The name has no suffix; the save adds ".csv".
    const SaveAnswer answer(scratch.filePath("kurven"));
    trigger("DatenSpeichern1");
    EXPECT_TRUE(errors.boxes.empty());
    ASSERT_EQ(answer.offered.size(), 1);
    EXPECT_TRUE(answer.offered[0].endsWith(QString::fromUtf8("Intensitätskurven.csv")));
    EXPECT_EQ(Entries(scratch.path()), QStringList{"kurven.csv"});

    QFile file(scratch.filePath("kurven.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The file begins with the UTF-8 byte order mark, three bytes that are cut off before the
    // header is compared.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.value(0), QString::fromUtf8("Anzahl;Länge;Winkel;Intensität;Betrag"));
    ASSERT_EQ(lines.size(), 1 + 2 * 360);
    int row = 1;
    for (const IntensityCurve& curve : large->curves().curves())
        for (const CurvePoint& point : curve.Points) {
            const QStringList cells = lines[row++].split(u';');
            ASSERT_EQ(cells.size(), 5);
            // These comparisons are exact: the text must carry enough digits to give back the same
            // double.
            EXPECT_EQ(ReadCsvNumber(cells[0]), static_cast<double>(curve.Key.Count));
            EXPECT_EQ(ReadCsvNumber(cells[1]), static_cast<double>(curve.Key.Length));
            EXPECT_EQ(ReadCsvNumber(cells[2]), static_cast<double>(point.AngleDegrees));
            EXPECT_EQ(ReadCsvNumber(cells[3]), static_cast<double>(point.Intensity()));
            EXPECT_EQ(ReadCsvNumber(cells[4]), static_cast<double>(point.Magnitude));
            // No point where a spreadsheet reads a thousands separator.
            EXPECT_FALSE(lines[row - 1].contains(u'.'));
        }
    // Index 0 is the header, so index 720 is the last row and belongs to the second curve. It has
    // a comma although the program's separator is a point by now.
    EXPECT_EQ(lines[2 * 360].section(u';', 0, 1), "2;2,5");
}

TEST_F(LargeGraphExport, DataThatCannotBeWrittenLeaveTheOldFileAndSayWhy)
{
    const QString path = scratch.filePath("kurven.csv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    const struct {
        const char* what;
        QString fileName;
        const char* reason;
        rlim_t limit;
    } cases[] = {
        {"a folder that is missing", scratch.filePath("fehlt/kurven.csv"), "den Ordner gibt es nicht", RLIM_INFINITY},
        // 720 rows are far more than 1 000 bytes.
        {"a disk that fills up", path, "die Datei wird zu groß", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.boxes.clear();
        {
            const SaveAnswer answer(c.fileName);
            // Optional, so that the missing folder is tried without any limit. The block ends the
            // limit and the answer before the results are checked.
            std::optional<testing::FileSizeLimit> limit;
            if (c.limit != RLIM_INFINITY)
                limit.emplace(c.limit);
            trigger("DatenSpeichern1");
        }
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].text,
                  QString::fromUtf8("Datei %1 kann nicht gespeichert werden: %2.").arg(c.fileName, QString::fromUtf8(c.reason)));
        // Nothing but the old file may remain, so a failed save must also remove whatever it had
        // begun to write.
        EXPECT_EQ(Entries(scratch.path()), QStringList{"kurven.csv"});
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "alt");
        old.close();
    }
    // Cancelled: nothing written, no box.
    errors.boxes.clear();
    // A null name stands for a cancelled dialog. The braces are needed: with parentheses the line
    // would declare a function.
    const SaveAnswer cancelled{QString()};
    trigger("DatenSpeichern1");
    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_EQ(Entries(scratch.path()), QStringList{"kurven.csv"});
}

TEST_F(LargeGraphExport, SvgIsValidXmlThatShowsTheCurves)
{
    const SaveAnswer answer(scratch.filePath("kurven.svg"));
    trigger("GraphBildSpeichern1");
    EXPECT_TRUE(errors.boxes.empty());
    ASSERT_EQ(Entries(scratch.path()), QStringList{"kurven.svg"});
    QFile file(scratch.filePath("kurven.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString root;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && root.isEmpty())
            root = xml.name().toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, "svg");
    // And by libxml2's reader, which other programs open it with.
    QProcess lint;
    lint.start("xmllint", {"--noout", scratch.filePath("kurven.svg")});
    ASSERT_TRUE(lint.waitForFinished(20000)) << "xmllint (libxml2-utils) runs";
    EXPECT_EQ(lint.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    QSvgRenderer renderer(scratch.filePath("kurven.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(plot->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    // Both curves' dots, in their colours, where the window draws them.
    const LargeGraphLayout layout = plot->graphLayout();
    const QRectF legend = LargeGraphLegend(layout, large->content()).adjusted(-4, -4, 4, 4);
    const auto& curves = large->curves().curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        int near = 0, points = 0;
        for (const CurvePoint& point : curves[i].Points) {
            const QPointF at = LargeGraphPoint(layout, large->content(), curves[i], point);
            if (legend.contains(at))
                continue;
            ++points;
            const QColor pixel = drawn.pixelColor(at.toPoint());
            const QColor expected = CurveColor(i);
            near += std::abs(pixel.red() - expected.red()) + std::abs(pixel.green() - expected.green()) +
                            std::abs(pixel.blue() - expected.blue()) < 60 ? 1 : 0;
        }
        EXPECT_GT(near, points * 8 / 10) << "curve " << i;
    }
}

TEST_F(LargeGraphExport, CopyAndPngAreThePlotAsShown)
{
    trigger("GraphBildKopieren1");
    // Both sides are converted to RGB32, so the comparison is of colours alone and not of image
    // formats or alpha.
    const QImage shown = plot->picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
    const SaveAnswer answer(scratch.filePath("kurven"));
    trigger("GraphBildSpeichern1");
    // A name without a suffix is saved as PNG, while ".svg" in the name selects the vector format.
    ASSERT_EQ(Entries(scratch.path()), QStringList{"kurven.png"});
    EXPECT_EQ(QImage(scratch.filePath("kurven.png")).convertToFormat(QImage::Format_RGB32), shown);
    // The picture's errors are those of the main window's pictures.
    errors.boxes.clear();
    const SaveAnswer bad(scratch.filePath("fehlt/kurven.svg"));
    trigger("GraphBildSpeichern1");
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8("Datei %1 kann nicht gespeichert werden: den Ordner gibt es nicht.")
                                        .arg(scratch.filePath("fehlt/kurven.svg")));
}

// A picture under an ending the window does not write is refused with the
// formats it writes, SVG among them, and an old file of that name stays;
// each format named is written.
TEST_F(LargeGraphExport, AnotherEndingIsRefusedNamingTheFormatsItWrites)
{
    QFile old(scratch.filePath("kurven.gif"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    for (const char* name : {"kurven.gif", "kurven.txt", "kurven.svgz", "kurven.tiff"}) {
        SCOPED_TRACE(name);
        errors.boxes.clear();
        const SaveAnswer answer(scratch.filePath(name));
        trigger("GraphBildSpeichern1");
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].text,
                  QString::fromUtf8("Datei %1 kann nicht gespeichert werden: unbekanntes Bildformat; gespeichert "
                                    "werden PNG, JPEG, BMP und SVG.")
                      .arg(scratch.filePath(name)));
        EXPECT_EQ(Entries(scratch.path()), QStringList{"kurven.gif"});
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "alt");
        old.close();
    }
    errors.boxes.clear();
    for (const char* name : {"bild.png", "bild.jpg", "bild.bmp", "bild.svg"}) {
        const SaveAnswer answer(scratch.filePath(name));
        trigger("GraphBildSpeichern1");
        EXPECT_GT(QFileInfo(scratch.filePath(name)).size(), 0) << name;
    }
    EXPECT_TRUE(errors.boxes.empty());
}

// At ratio 2 the picture has twice the pixels of the plot, and the strip
// one column per device pixel.
class LargeGraphHighDpi : public LargeGraphExport {};

TEST_F(LargeGraphHighDpi, PicturesAreAtTheWindowsDeviceResolution)
{
    ASSERT_TRUE(testing::MoveToRatio(*large, 2));
    const QImage picture = plot->picture();
    // The size is in device pixels while the plot's is logical. The saved PNG must keep all of
    // them and not be scaled down to the logical size.
    EXPECT_EQ(picture.size(), plot->size() * 2);
    const SaveAnswer answer(scratch.filePath("kurven.png"));
    trigger("GraphBildSpeichern1");
    EXPECT_EQ(QImage(scratch.filePath("kurven.png")).size(), plot->size() * 2);
}

} // namespace
} // namespace orbisk
