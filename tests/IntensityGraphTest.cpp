// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "drawing/IntensityGraph.h"
#include "core/Error.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "ExpectError.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::IsBlack;
using testing::IsRed;
using testing::PixelOf;

// The graph box and the marker box as the main window lays them out.
class Graph : public ::testing::Test {
protected:
    Graph()
    {
        graph.resize(249, 241);
        graph.setFont(QFont("Courier New", 9, QFont::Normal, true));
        marker.resize(249, 81);
        marker.setFont(QFont("MS Sans Serif", 8));
    }

    // Whether the text stands with its top-left corner at (x, y) of the box:
    // the same text written on an empty box of the same font gives the same
    // pixels there.
    static bool HasText(PaintBox& box, int x, int y, const QString& text)
    {
        PaintBox reference;
        reference.resize(box.size());
        reference.setFont(box.font());
        // The text is written on a filled ground. Filling it in the box's own background colour
        // keeps that ground from counting as ink in the loop below.
        reference.canvas().setBrushColor(reference.backgroundColor());
        reference.canvas().textOut(x, y, text);
        const QImage& expected = reference.image();
        const QImage& actual = box.image();
        bool inked = false;
        for (int row = 0; row < expected.height(); ++row)
            for (int column = 0; column < expected.width(); ++column) {
                // Just the strokes of the text are compared, so a line or tick running between the
                // letters does not spoil the match.
                if (expected.pixel(column, row) == reference.backgroundColor().rgb())
                    continue;
                inked = true;
                if (actual.pixel(column, row) != expected.pixel(column, row))
                    return false;
            }
        // A text without a visible pixel, such as an empty one or one outside the box, counts as
        // not found instead of matching trivially.
        return inked;
    }

    // The fixture is built anew for each test, but the cases inside a test share these boxes, so
    // they erase them before drawing.
    PaintBox graph;
    PaintBox marker;
};

TEST_F(Graph, AxesEndOnePixelShortOfTheirArrowTips)
{
    DrawGraphAxes(graph.canvas());
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 0, 200)));
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 239, 200)));
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 20, 40)));
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 20, 219)));
    // The shaft runs from row 40 up to but not including its end at row 220, just as the other
    // axis stops at column 239.
    EXPECT_FALSE(IsBlack(PixelOf(&graph, 20, 220)));
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 17, 44))); // the arrowhead
    EXPECT_TRUE(IsBlack(PixelOf(&graph, 236, 197)));
}

TEST_F(Graph, MaximumLineStandsFourPixelsAboveTheGreatestIntensity)
{
    struct Case {
        std::int32_t count;
        Extended length;
        int y;
        const char* number;
    };
    // The row is 195 minus the squared product of count and length: 4 * 3 gives 195 - 144 = 51,
    // and 3 * 2.5 gives 195 - 56.25 = 138.75, rounded to 139.
    const Case cases[] = {
        {4, 3, 51, "144"},
        {1, 10, 95, "100"},
        {2, 1, 191, "4"},
        {3, 2.5L, 139, "56,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        graph.erase();
        // The previous case left the pen two wide, so it goes back to the width the axes would
        // leave.
        graph.canvas().setPenWidth(1);
        DrawMaximumLine(graph.canvas(), c.count, c.length);
        // The number, written after the line, covers its start.
        EXPECT_TRUE(IsBlack(PixelOf(&graph, 50, c.y)));
        EXPECT_TRUE(IsBlack(PixelOf(&graph, 37, c.y)));
        EXPECT_FALSE(IsBlack(PixelOf(&graph, 39, c.y))) << "dashed";
        EXPECT_TRUE(HasText(graph, 0, c.y, c.number));
        // The point that follows is drawn with the wide pen.
        EXPECT_EQ(graph.canvas().penWidth(), 2);
        EXPECT_EQ(graph.canvas().penStyle(), Canvas::PenStyle::Solid);
    }
}

TEST_F(Graph, NoMaximumLineForACountOfZeroOrLess)
{
    for (std::int32_t count : {0, -3}) {
        SCOPED_TRACE(count);
        graph.erase();
        graph.canvas().setPenWidth(1);
        DrawMaximumLine(graph.canvas(), count, 3);
        EXPECT_TRUE(testing::IsBlank(&graph));
        // An untouched pen width shows that the call returned before it did anything, not just
        // that its line was invisible.
        EXPECT_EQ(graph.canvas().penWidth(), 1);
    }
    // Far above the box: drawn, clipped, invisible.
    DrawMaximumLine(graph.canvas(), 6, 10);
    // The line would stand in row 195 - 3600 = -3405, which still fits the pixel range and
    // therefore raises no error.
    EXPECT_TRUE(testing::IsBlank(&graph));
}

TEST_F(Graph, MaximumLineErrors)
{
    // A count text that is no integer fails where the caller converts it
    // (the window tests); here only the pixel range can fail.
    struct Case {
        std::int32_t count;
        Extended length;
    };
    // 6 * 10000 squared is 3600000000, more than a 32-bit row can hold, and the negative length
    // squares to the same value. The last case already overflows the floating-point type: 1e4000
    // squared is beyond even 80-bit extended precision.
    const Case cases[] = {{6, 10000}, {6, -10000}, {1, 1e4000L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.length));
        graph.erase();
        testing::ExpectError([&] { DrawMaximumLine(graph.canvas(), c.count, c.length); },
                             "Fehler bei Fließkommaoperation");
        EXPECT_TRUE(testing::IsBlank(&graph)) << "nothing drawn before the error";
    }
    // The last value below the limit still draws (at y = 195 - 2147483647).
    EXPECT_NO_THROW(DrawMaximumLine(graph.canvas(), 1, 46340.950001L));
}

TEST_F(Graph, FittedScalePutsTheGreatestIntensityOnTheMaximumLine)
{
    // Without fitting, one unit is one pixel however great the intensity is.
    EXPECT_EQ(IntensityScale(false, 324), (GraphScale{false, 1}));
    EXPECT_EQ(IntensityScale(true, 0), (GraphScale{true, 1}));
    // Fitting divides 144 by the greatest intensity. Infinity would give a scale of 0 and the
    // smallest denormal an infinite one, so both fall back to 1, as does a greatest intensity of
    // zero.
    EXPECT_EQ(IntensityScale(true, std::numeric_limits<Extended>::infinity()), (GraphScale{true, 1}));
    EXPECT_EQ(IntensityScale(true, std::numeric_limits<Extended>::denorm_min()), (GraphScale{true, 1}));

    struct Case {
        std::int32_t count;
        Extended length;
        const char* number;
    };
    // Six vectors of length 3 would reach y = -129, 10000 beyond the pixel range.
    const Case cases[] = {{6, 3, "324"}, {2, 1, "4"}, {6, 10000, "3600000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        graph.erase();
        graph.canvas().setPen(Qt::black, 1, Canvas::PenStyle::Solid); // as the axes leave it
        // For 6 vectors of length 3 the scale is 144 / 324, for 2 of length 1 it is 36; in both
        // cases the greatest intensity becomes 144 pixels high and the line stands in row 195 -
        // 144 = 51.
        const GraphScale scale = IntensityScale(true, (c.count * c.length) * (c.count * c.length));
        DrawMaximumLine(graph.canvas(), c.count, c.length, scale);
        EXPECT_TRUE(IsBlack(PixelOf(&graph, 100, 51)));
        // Above the line, right of the axis's arrowhead.
        const QSize extent = graph.canvas().textExtent(c.number);
        EXPECT_GT(51 - extent.height(), 0);
        // Fitted, the number stands on the line from column 28 on; unfitted, it hangs below the
        // line from column 0.
        EXPECT_TRUE(HasText(graph, 28, 51 - extent.height(), c.number));
        // The point of the greatest intensity lies four pixels below the line.
        PlotIntensityPoint(graph.canvas(), 360, c.count * c.length, scale);
        // At 360 degrees the point is in column 20 + 180 = 200 and row 199 - 144 = 55.
        EXPECT_TRUE(IsRed(PixelOf(&graph, 200, 55)));
        EXPECT_EQ(testing::CountPixels(&graph, QRect(0, 0, 249, 51), IsRed), 0) << "nothing above the line";
    }
}

// A whole fitted sweep with its theory curve, drawn as the sweep draws each
// angle, and the same without the maximum line: every pixel of a point or of
// the curve is the same in both.
TEST_F(Graph, FittedNumberHidesNoPointAndNoCurve)
{
    const auto isTheory = [](QColor c) { return c == TheoryColor; };
    struct Case {
        std::int32_t count;
        Extended length;
    };
    const Case cases[] = {{4, 10}, {5, 10}, {6, 10}, {6, 3}, {2, 1}, {1, 0.5L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " vectors of length " << static_cast<double>(c.length));
        const Extended greatest = GreatestIntensity(c.count, c.length);
        const GraphScale scale = IntensityScale(true, greatest);
        // The order matters: the curve goes down once, then axes, maximum line, point and scale
        // are drawn again for each angle, so a number written at a later angle could wipe out
        // points set earlier.
        const auto sweep = [&](PaintBox& box, bool maximumLine) {
            box.erase();
            DrawTheoryCurve(box.canvas(), ComputeTheoryCurve(c.count, c.length, scale.perUnit));
            for (int angle = 1; angle <= 360; ++angle) {
                DrawGraphAxes(box.canvas());
                // The maximum line leaves the pen two wide. The sweep without it sets that width
                // itself, or its dots would be smaller and the two pictures could not be compared.
                if (maximumLine)
                    DrawMaximumLine(box.canvas(), c.count, c.length, scale);
                else
                    box.canvas().setPenWidth(2);
                PlotIntensityPoint(box.canvas(), angle, EvaluatePhasorChain(c.count, c.length, angle).Magnitude, scale);
                DrawGraphScale(box.canvas());
            }
        };
        // Size and font must match the first box, since the degree labels are written in both and
        // cover the same pixels only then.
        PaintBox without;
        without.resize(graph.size());
        without.setFont(graph.font());
        sweep(graph, true);
        sweep(without, false);
        int pixels = 0;
        for (int y = 0; y < graph.height(); ++y)
            for (int x = 0; x < graph.width(); ++x) {
                const QColor expected = PixelOf(&without, x, y);
                // Other pixels may differ, because the line and its number are missing from the
                // reference box.
                if (!IsRed(expected) && !isTheory(expected))
                    continue;
                ++pixels;
                ASSERT_EQ(PixelOf(&graph, x, y), expected) << "at (" << x << ", " << y << ")";
            }
        // Guards against a comparison that passes because neither picture holds a point or a
        // curve.
        EXPECT_GT(pixels, 500);
    }
}

TEST_F(Graph, TheoryCurveRunsThroughTheExactIntensity)
{
    const auto isTheory = [](QColor c) { return c == TheoryColor; };
    struct Case {
        std::size_t vectors;
        int angle;
        int y;
    };
    // The row is 199 minus the square of 3 * sin(n * a / 2) / sin(a / 2) for n vectors at angle a.
    // Four vectors at 120 degrees give a ratio of -1, so 199 - 9 = 190; at 360 degrees the ratio
    // reaches 4 in size, so 199 - 144 = 55.
    const Case cases[] = {
        {2, 60, 172}, {2, 90, 181}, {2, 180, 199}, {2, 270, 181}, {2, 360, 163},
        {4, 60, 172}, {4, 90, 199}, {4, 120, 190}, {4, 180, 199}, {4, 360, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vectors) + " vectors at " + std::to_string(c.angle));
        graph.erase();
        DrawTheoryCurve(graph.canvas(), ComputeTheoryCurve(c.vectors, 3, 1));
        EXPECT_TRUE(isTheory(PixelOf(&graph, 20 + c.angle / 2, c.y)));
        // One unbroken line from 0 to 360 degrees, in no other column.
        for (int x = 20; x <= 200; ++x)
            ASSERT_GT(testing::CountPixels(&graph, QRect(x, 0, 1, 241), isTheory), 0) << x;
        EXPECT_EQ(testing::CountPixels(&graph, QRect(0, 0, 20, 241), isTheory), 0);
        EXPECT_EQ(testing::CountPixels(&graph, QRect(201, 0, 48, 241), isTheory), 0);
        // The curve has its own colour, so it must put the pen back; otherwise whatever is drawn
        // next would come out in it.
        EXPECT_EQ(graph.canvas().penColor(), QColor(Qt::black)) << "the pen the axes left";
        EXPECT_EQ(graph.canvas().penWidth(), 1);
    }
}

TEST_F(Graph, TheoryCurveMarksEveryMinimumOnTheAngleAxis)
{
    const auto isTheory = [](QColor c) { return c == TheoryColor; };
    struct Case {
        std::size_t vectors;
        std::vector<int> columns;
    };
    // Minima of n vectors lie at k * 360 / n degrees for k from 1 to n - 1, so in column 20 + k *
    // 180 / n: four vectors give 65, 110 and 155. One vector has none.
    const Case cases[] = {
        {1, {}}, {2, {110}}, {3, {80, 140}}, {4, {65, 110, 155}}, {6, {50, 80, 110, 140, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vectors);
        graph.erase();
        DrawTheoryCurve(graph.canvas(), ComputeTheoryCurve(c.vectors, 3, 1));
        // At a minimum the curve itself touches row 199 only; the mark stands
        // six pixels high on the axis.
        int marked = 0;
        for (int x = 21; x <= 200; ++x) {
            // Four filled rows from 194 to 197 along with row 199 tell a mark from the curve,
            // which may pass through some of these rows beside a minimum. Row 200 belongs to the
            // axis and must stay free of the mark.
            const bool mark = testing::CountPixels(&graph, QRect(x, 194, 1, 4), isTheory) == 4 &&
                              isTheory(PixelOf(&graph, x, 199)) && !isTheory(PixelOf(&graph, x, 200));
            if (mark) {
                ++marked;
                EXPECT_NE(std::find(c.columns.begin(), c.columns.end(), x), c.columns.end()) << x;
            }
        }
        // Together with the lookup in the loop this proves the exact set: no mark stands in a
        // wrong column, and none is missing.
        EXPECT_EQ(marked, static_cast<int>(c.columns.size()));
    }
}

TEST_F(Graph, TheoryCurveBeyondThePixelRangeFailsBeforeItIsDrawn)
{
    DrawTheoryCurve(graph.canvas(), ComputeTheoryCurve(6, 10, 1)); // up to 3600: clipped
    EXPECT_FALSE(testing::IsBlank(&graph));
    // The computation fails on 3600000000 before a canvas is involved, so a failing curve cannot
    // leave half a line behind.
    testing::ExpectError([&] { ComputeTheoryCurve(6, 10000, 1); }, "Fehler bei Fließkommaoperation");
    TheoryCurves curves;
    testing::ExpectError([&] { curves.curve(6, 10000, 1); }, "Fehler bei Fließkommaoperation");
}

TEST(TheoryCurves, GiveEachCurveAsComputed)
{
    TheoryCurves curves;
    struct Key {
        std::size_t vectors;
        Extended length;
        Extended perUnit;
    };
    // Back and forth, and more keys than it keeps.
    const Key keys[] = {{4, 3, 1}, {6, 3, 1}, {4, 3, 1},    {4, 3, 0.5L}, {4, 2, 1}, {1, 3, 1}, {2, 3, 1},
                        {3, 3, 1}, {5, 3, 1}, {6, 10, 1.44L}, {4, 3, 1},  {6, 3, 1}, {4, -3, 1}};
    for (const Key& k : keys) {
        SCOPED_TRACE(::testing::Message() << k.vectors << " " << static_cast<double>(k.length) << " "
                                          << static_cast<double>(k.perUnit));
        // The reference is used up before the next call to curve(), which may need the room for
        // another key.
        const TheoryCurve& cached = curves.curve(k.vectors, k.length, k.perUnit);
        const TheoryCurve computed = ComputeTheoryCurve(k.vectors, k.length, k.perUnit);
        EXPECT_EQ(cached.vectors, k.vectors);
        EXPECT_EQ(cached.rows, computed.rows);
    }
    // A curve that cannot be drawn is not kept, and the others still are.
    testing::ExpectError([&] { curves.curve(6, 10000, 1); }, "Fehler bei Fließkommaoperation");
    // The failed request must leave the object usable and must not pass its own rows off as those
    // of 6 vectors.
    EXPECT_EQ(curves.curve(6, 3, 1).rows, ComputeTheoryCurve(6, 3, 1).rows);
}

// The points lie where the phasor chain puts them; in each point's column the
// curve must pass within a device pixel of it, fitted or not, at every ratio.
class TheoryCurveHighDpi : public ::testing::TestWithParam<qreal> {
protected:
    // Gives the first device pixel of a logical one, with halves rounded up: at a ratio of 1.5, 20
    // becomes 30 and 21 becomes 32, so logical column 20 covers two device columns and column 21
    // just one.
    int at(int v) const { return static_cast<int>(std::floor(v * GetParam() + 0.5)); }
};

TEST_P(TheoryCurveHighDpi, PassesWithinADevicePixelOfEveryPoint)
{
    QWidget window;
    window.resize(249, 241);
    // The window owns the box as its parent and deletes it at the end of the test.
    PaintBox* graph = new PaintBox(&window);
    graph->setGeometry(0, 0, 249, 241);
    ASSERT_TRUE(testing::MoveToRatio(window, GetParam()));
    const auto isTheory = [](QColor c) { return c == TheoryColor; };
    int checked = 0;
    for (const Extended length : {0.5L, 1.0L, 2.5L, 3.0L, 10.0L})
        for (std::size_t vectors = 1; vectors <= 6; ++vectors)
            for (const bool fitted : {false, true}) {
                const Extended greatest = (vectors * length) * (vectors * length);
                // The same fitting as on screen, worked out here by hand so that the test does not
                // depend on IntensityScale.
                const Extended perUnit = fitted ? 144 / greatest : 1;
                graph->erase();
                DrawTheoryCurve(graph->canvas(), ComputeTheoryCurve(vectors, length, perUnit));
                const QImage& image = graph->image();
                for (int angle = 0; angle <= 360; ++angle) {
                    const Extended magnitude = EvaluatePhasorChain(vectors, length, angle).Magnitude;
                    const int x = 20 + Round(angle * 0.5L);
                    const int y = 199 - Round(magnitude * magnitude * perUnit);
                    // Unfitted, the point can lie above the box, as with 4 vectors of length 10,
                    // which reach 1600 at 0 degrees; there is no pixel to look at then.
                    if (y < 0)
                        continue;
                    // In the point's own column, its pixel and a device
                    // pixel above and below.
                    const QRect near(QPoint(at(x), at(y) - 1), QPoint(at(x + 1) - 1, at(y + 1)));
                    bool found = false;
                    for (int dy = near.top(); dy <= near.bottom() && !found; ++dy)
                        for (int dx = near.left(); dx <= near.right() && !found; ++dx)
                            found = image.rect().contains(dx, dy) && isTheory(QColor(image.pixel(dx, dy)));
                    ++checked;
                    ASSERT_TRUE(found) << vectors << " vectors of length " << static_cast<double>(length)
                                       << (fitted ? ", fitted" : "") << ", " << angle << " degrees at (" << x << ", "
                                       << y << ")";
                }
            }
    // Five lengths, six counts, two scales and 361 angles make 21660 points at most; the bound
    // makes sure that the skipped ones are the smaller part.
    EXPECT_GT(checked, 15000);
}

INSTANTIATE_TEST_SUITE_P(Ratios, TheoryCurveHighDpi, ::testing::Values(1.0, 2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) {
                             // The names are spelled out because a test name must not contain the
                             // decimal point of 1.5.
                             return info.param == 1 ? "Single" : info.param == 2 ? "Double" : "OneAndAHalf";
                         });

TEST_F(Graph, ScaleHasItsTicksAndDegreeLabels)
{
    DrawGraphScale(graph.canvas());
    const int shortTicks[] = {30, 41, 52, 64, 75, 86, 98, 109, 120, 131, 142, 154, 165, 176, 188, 199, 210, 221};
    // The long ticks stand 45 columns apart, which is 90 degrees at half a pixel per degree; the
    // short ones between them follow at steps of 11 or 12 columns.
    const auto isLong = [](int x) { return x == 64 || x == 109 || x == 154 || x == 199; };
    // The degree labels are written after the ticks and cover their lower
    // halves where they stand, so the ticks are probed above the axis.
    for (int x : shortTicks) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(IsBlack(PixelOf(&graph, x, 197)));
        EXPECT_TRUE(IsBlack(PixelOf(&graph, x, 199)));
        EXPECT_EQ(IsBlack(PixelOf(&graph, x, 196)), isLong(x));
    }
    for (int x : {64, 109, 154, 199}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(IsBlack(PixelOf(&graph, x, 194)));
        EXPECT_FALSE(IsBlack(PixelOf(&graph, x, 193)));
    }
    EXPECT_FALSE(IsBlack(PixelOf(&graph, 232, 197))) << "no tick past 221";
    const int intensityTicks[] = {190, 179, 168, 156, 145, 134, 122, 111, 100, 89, 78, 66, 55};
    for (int y : intensityTicks) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(IsBlack(PixelOf(&graph, 17, y)));
        EXPECT_TRUE(IsBlack(PixelOf(&graph, 22, y)));
        EXPECT_FALSE(IsBlack(PixelOf(&graph, 16, y)));
    }
    // The arrowhead of the axis would blacken this pixel, but no axes are drawn in this test, so
    // ink here could come just from a fourteenth tick.
    EXPECT_FALSE(IsBlack(PixelOf(&graph, 17, 44))) << "no tick above 55";
    EXPECT_TRUE(HasText(graph, 190, 201, QString::fromUtf8("360°")));
    EXPECT_TRUE(HasText(graph, 95, 201, QString::fromUtf8("180°")));
    EXPECT_TRUE(HasText(graph, 140, 201, QString::fromUtf8("270°")));
    EXPECT_TRUE(HasText(graph, 50, 201, QString::fromUtf8("90°")));
}

TEST_F(Graph, MarkerStandsHalfAPixelPerDegree)
{
    struct Case {
        int position;
        MarkerVariant variant;
        int shaft;
        QPoint caption;
        const char* text;
    };
    // The shaft stands at 19 plus half the position, with ties going to the even number: 1 gives
    // 0.5 and so 0, while 3 and 5 give 1.5 and 2.5 and both end at 2, hence 21. Reset moves shaft
    // and caption one pixel to the right and leaves out the colon.
    const Case cases[] = {
        {0, MarkerVariant::Refresh, 19, {2, 35}, "Position:"},
        {0, MarkerVariant::Reset, 20, {3, 35}, "Position"},
        {1, MarkerVariant::Refresh, 19, {2, 35}, "Position:"},
        {3, MarkerVariant::Refresh, 21, {4, 35}, "Position:"},
        {5, MarkerVariant::Refresh, 21, {4, 35}, "Position:"},
        {360, MarkerVariant::Refresh, 199, {182, 35}, "Position:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        marker.erase();
        DrawPositionMarker(marker.canvas(), c.position, c.variant);
        for (int y = 1; y <= 30; ++y)
            ASSERT_TRUE(IsRed(PixelOf(&marker, c.shaft, y))) << y;
        EXPECT_FALSE(IsRed(PixelOf(&marker, c.shaft + 1, 20)));
        EXPECT_TRUE(IsRed(PixelOf(&marker, c.shaft - 3, 30))) << "base";
        EXPECT_TRUE(IsRed(PixelOf(&marker, c.shaft + 3, 30))) << "base";
        EXPECT_TRUE(IsRed(PixelOf(&marker, c.shaft - 5, 8))) << "head";
        EXPECT_TRUE(HasText(marker, c.caption.x(), c.caption.y(), c.text));
        // Takes the extra pixel of Reset off again, because the number below the caption stays
        // where Refresh writes it.
        const int p = c.shaft - 19 - (c.variant == MarkerVariant::Reset ? 1 : 0);
        EXPECT_TRUE(HasText(marker, p + 8, 48, QString::number(c.position) + QChar(0x00B0)));
        EXPECT_EQ(marker.canvas().penColor(), QColor(Qt::red));
    }
}

TEST_F(Graph, PointIsARedDotOfRadiusOneAndWiderWithTheWidePen)
{
    // Half of 45 is 22.5 and goes to the even 22, so the column is 42; the row is 199 - 12 = 187.
    // Without a scale argument one unit is one pixel.
    PlotIntensityPoint(graph.canvas(), 45, 3.5L); // I = 12.25
    EXPECT_TRUE(IsRed(PixelOf(&graph, 42, 187)));
    EXPECT_TRUE(IsRed(PixelOf(&graph, 41, 186)));
    // The dot's box spans columns 41 to 43 but leaves out its right edge, so it is two pixels wide
    // with the thin pen.
    EXPECT_FALSE(IsRed(PixelOf(&graph, 43, 187)));

    graph.erase();
    graph.canvas().setPenWidth(2);
    PlotIntensityPoint(graph.canvas(), 45, 3.5L);
    EXPECT_TRUE(IsRed(PixelOf(&graph, 42, 187)));
    EXPECT_TRUE(IsRed(PixelOf(&graph, 43, 187))) << "the wide pen reaches beyond the box";
}

} // namespace
} // namespace orbisk
