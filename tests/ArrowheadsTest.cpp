// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "drawing/PhasorDiagram.h"
#include "model/PhasorChain.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::CountPixels;
using testing::IsBlack;
using testing::IsRed;

// The diagram box as the main window lays it out.
class Arrowheads : public ::testing::Test {
protected:
    Arrowheads()
    {
        plain.resize(705, 505);
        headed.resize(705, 505);
    }

    // The chain and resultant on both boxes, with heads on the second.
    void draw(Extended count, Extended angle, bool resultant, Extended length = 3)
    {
        const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
        const DiagramPixels pixels = ComputeDiagramPixels(chain);
        for (PaintBox* box : {&plain, &headed}) {
            box->erase();
            Canvas& canvas = box->canvas();
            DrawPhasorChain(canvas, pixels);
            if (box == &headed)
                DrawChainArrowheads(canvas, chain, pixels);
            DrawResultant(canvas, pixels, resultant);
            if (box == &headed)
                DrawResultantArrowhead(canvas, chain, pixels, resultant);
        }
    }

    // Pixels that the heads changed, near a tip (a head's reach) or farther.
    int changed(std::initializer_list<QPoint> tips, bool near)
    {
        const QImage& a = plain.image();
        const QImage& b = headed.image();
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                bool close = false;
                for (QPoint tip : tips)
                    close = close || (QPoint(x, y) - tip).manhattanLength() <= 15;
                count += close == near ? 1 : 0;
            }
        return count;
    }

    PaintBox plain;
    PaintBox headed;
};

TEST_F(Arrowheads, StandAtEveryTipPointingAlongItsVector)
{
    // Two vectors at 90 degrees: right to (240, 280), then up to (240, 190).
    draw(2, 90, false);
    EXPECT_GT(CountPixels(&headed, QRect(229, 273, 7, 6), IsBlack), 0) << "above the first vector";
    EXPECT_GT(CountPixels(&headed, QRect(229, 282, 7, 6), IsBlack), 0) << "below it";
    EXPECT_GT(CountPixels(&headed, QRect(233, 194, 6, 7), IsBlack), 0) << "left of the second";
    EXPECT_GT(CountPixels(&headed, QRect(242, 194, 6, 7), IsBlack), 0) << "right of it";
    // Strokes near the tips only; the dots and lines stay as they were.
    EXPECT_GT(changed({{240, 280}, {240, 190}}, true), 16) << "four strokes reaching past the dots";
    EXPECT_EQ(changed({{240, 280}, {240, 190}}, false), 0);
    EXPECT_EQ(CountPixels(&headed, QRect(237, 277, 6, 6), IsBlack), CountPixels(&plain, QRect(237, 277, 6, 6), IsBlack));
}

TEST_F(Arrowheads, SeparateVectorsThatLieOnEachOther)
{
    // Four vectors at 180 degrees run back and forth between 150 and 240.
    draw(4, 180, false);
    EXPECT_GT(CountPixels(&headed, QRect(153, 274, 6, 5), IsBlack), 0) << "head at 150, pointing left";
    EXPECT_GT(CountPixels(&headed, QRect(232, 274, 6, 5), IsBlack), 0) << "head at 240, pointing right";
}

TEST_F(Arrowheads, TheResultantGetsARedOneOnlyWhenDrawn)
{
    draw(2, 90, true);
    // The resultant runs from (150, 280) up to (240, 190) at 45 degrees.
    const QRect head(226, 186, 12, 16);
    EXPECT_GT(CountPixels(&headed, head, IsRed), CountPixels(&plain, head, IsRed) + 6);

    draw(2, 90, false);
    EXPECT_EQ(CountPixels(&headed, headed.rect(), IsRed), 0);
}

TEST_F(Arrowheads, NoneOnAStrokeShorterThanADotAndShortOnesShrink)
{
    struct Case {
        Extended length; // one vector at 0 degrees, 30 pixels a unit
        int drawn;       // its stroke in pixels
    };
    const Case cases[] = {{0.01L, 0}, {0.1L, 3}, {0.15L, 4}, {0.5L, 15}, {3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        draw(1, 0, true, c.length);
        const QPoint tip(150 + c.drawn, 280);
        const int anywhere = changed({tip}, true) + changed({tip}, false);
        if (c.drawn < 6) {
            EXPECT_EQ(anywhere, 0);
            continue;
        }
        EXPECT_GT(anywhere, 0);
        // Nothing of the head beyond 40 % of the stroke, or 10 pixels, from
        // its tip (plus the red pen's second pixel).
        const double reach = std::min(10.0, 0.4 * c.drawn) + 1.5;
        for (int y = 0; y < plain.image().height(); ++y) {
            for (int x = 0; x < plain.image().width(); ++x) {
                if (plain.image().pixel(x, y) != headed.image().pixel(x, y)) {
                    ASSERT_LE(std::hypot(x - tip.x(), y - tip.y()), reach) << x << ", " << y;
                }
            }
        }
    }
}

TEST(ArrowheadEnds, ReachTenPixelsOrFortyPercentOfTheStroke)
{
    struct Case {
        int drawn;
        double head; // 0: no head
    };
    const Case cases[] = {{0, 0}, {5, 0}, {6, 2.4}, {15, 6}, {25, 10}, {90, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        const QPoint tip(100 + c.drawn, 50);
        const auto ends = ArrowheadEnds({100, 50}, tip, 1, 0);
        ASSERT_EQ(ends.has_value(), c.head > 0);
        if (!ends)
            continue;
        for (const QPointF& end : *ends) {
            EXPECT_NEAR(std::hypot(end.x() - tip.x(), end.y() - tip.y()), c.head, 1e-9);
            EXPECT_LT(end.x(), tip.x()) << "pointing back";
        }
        EXPECT_NEAR((*ends)[0].y() - tip.y(), -((*ends)[1].y() - tip.y()), 1e-9) << "either side alike";
    }
    EXPECT_FALSE(ArrowheadEnds({0, 0}, {50, 0}, 0, 0)) << "no direction, no head";
}

// Short resultants, where the rounded pixels point several degrees off.
TEST(ArrowheadEnds, PointBackAlongTheNumbersNotTheRoundedPixels)
{
    struct Case {
        Extended count, length, angle;
    };
    const Case cases[] = {{3, 3, 123}, {2, 1, 169}, {4, 1, 84}, {4, 3, 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.angle));
        const PhasorChain chain = EvaluatePhasorChain(c.count, c.length, c.angle);
        const DiagramPixels pixels = ComputeDiagramPixels(chain);
        const QPoint stroke = pixels.Resultant - DiagramOrigin;
        const double numbers = std::atan2(double(chain.ResultantY), double(chain.ResultantX));
        const double rounded = std::atan2(-stroke.y(), stroke.x());
        ASSERT_GT(std::abs(std::remainder(numbers - rounded, 2 * std::numbers::pi)), 2 * std::numbers::pi / 180);

        const auto ends = ArrowheadEnds(DiagramOrigin, pixels.Resultant, chain.ResultantX, chain.ResultantY);
        ASSERT_TRUE(ends);
        // The middle of the two ends lies straight back from the tip.
        const QPointF back = ((*ends)[0] + (*ends)[1]) / 2 - QPointF(pixels.Resultant);
        const double axis = std::atan2(back.y(), -back.x());
        EXPECT_NEAR(std::remainder(axis - numbers, 2 * std::numbers::pi), 0, 1e-9);
    }
}

} // namespace
} // namespace orbisk
