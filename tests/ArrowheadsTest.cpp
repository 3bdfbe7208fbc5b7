#include <QImage>

#include <initializer_list>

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
    void draw(Extended count, Extended angle, bool resultant)
    {
        const DiagramPixels pixels = ComputeDiagramPixels(EvaluatePhasorChain(count, 3, angle));
        for (PaintBox* box : {&plain, &headed}) {
            box->erase();
            Canvas& canvas = box->canvas();
            DrawPhasorChain(canvas, pixels);
            if (box == &headed)
                DrawChainArrowheads(canvas, pixels);
            DrawResultant(canvas, pixels, resultant);
            if (box == &headed)
                DrawResultantArrowhead(canvas, pixels, resultant);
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

TEST_F(Arrowheads, NoneForAVectorShorterThanAPixel)
{
    const DiagramPixels pixels = ComputeDiagramPixels(EvaluatePhasorChain(1, 0.01L, 0));
    DrawChainArrowheads(headed.canvas(), pixels);
    DrawResultantArrowhead(headed.canvas(), pixels, true);
    EXPECT_TRUE(testing::IsBlank(&headed));
}

} // namespace
} // namespace orbisk
