// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "drawing/PhasorDiagram.h"
#include "model/PhasorChain.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// The diagram box as the main window lays it out, and inside its frame.
const QSize Box(705, 505);
const QRect InsideFrame(1, 1, 700, 503);

// Every angle of one count and length drawn over each other, with heads and
// the resultant, at the fitted scale: the union of what the slider can show.
TEST(FittedDiagram, EveryChainStaysInsideTheFrameWithADotToSpareAtEveryAngle)
{
    // A dot covers its tip's pixel -3 .. +2 in x and y; six pixels stay free.
    const QRect dotsWithin = InsideFrame.adjusted(6, 6, -6, -6);
    PaintBox box;
    box.resize(Box);
    for (const Extended length : {0.05L, 0.1L, 1.0L, 3.0L, 7.0L, 10.0L, -3.0L}) {
        for (std::size_t count = 1; count <= 6; ++count) {
            SCOPED_TRACE(::testing::Message() << "count " << count << ", length " << double(length));
            const DiagramScale scale = FittedDiagramScale(count, length, Box);
            box.erase();
            Canvas& canvas = box.canvas();
            std::optional<QPoint> firstTip;
            int straight = 0;
            for (int angle = 0; angle <= 360; ++angle) {
                const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
                const DiagramPixels pixels = ComputeDiagramPixels(chain, scale);
                for (std::size_t k = 0; k < pixels.TipCount; ++k) {
                    const QRect dot(pixels.Tips[k] - QPoint(3, 3), QSize(6, 6));
                    ASSERT_TRUE(dotsWithin.contains(dot)) << "angle " << angle << ", tip " << k;
                }
                ASSERT_TRUE(dotsWithin.contains(pixels.Resultant)) << "angle " << angle;
                // The first vector always lies along the x axis: its dot
                // stands still while the slider moves.
                if (!firstTip)
                    firstTip = pixels.Tips[0];
                ASSERT_EQ(pixels.Tips[0], *firstTip) << "angle " << angle;
                if (angle == 0)
                    straight = std::abs(pixels.Tips[count - 1].x() - scale.Origin.x());

                DrawPhasorChain(canvas, pixels);
                DrawChainArrowheads(canvas, chain, pixels);
                DrawResultant(canvas, pixels, true);
                DrawResultantArrowhead(canvas, chain, pixels, true);
            }
            // Nothing on the frame's line or beyond it, nor next to it.
            const QImage& image = box.image();
            const QRgb background = box.backgroundColor().rgb();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!dotsWithin.contains(x, y)) {
                        ASSERT_EQ(image.pixel(x, y), background) << x << ", " << y;
                    }

            // Short vectors grow as long ones do: laid straight, the chain
            // takes nearly the whole room from the origin to the frame.
            EXPECT_GE(straight, 238);
            EXPECT_LE(straight, 241);
        }
    }
}

TEST(FittedDiagram, ScaleDependsOnCountAndLengthAndIsSaidInTheNote)
{
    struct Case {
        std::size_t count;
        Extended length;
        const char* note;
    };
    // 241 pixels from the origin to the last place a tip may take, over the
    // chain's reach: whole pixels for one vector, then over its length.
    const Case cases[] = {
        {4, 3, "Maßstab: 1 = 20 px"},     {6, 3, "Maßstab: 1 = 13,3 px"},   {4, -3, "Maßstab: 1 = 20 px"},
        {6, 10, "Maßstab: 1 = 4 px"},     {1, 0.05L, "Maßstab: 1 = 4800 px"}, {1, 10, "Maßstab: 1 = 24 px"},
        {6, 0.1L, "Maßstab: 1 = 400 px"}, {5, 7, "Maßstab: 1 = 6,86 px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const DiagramScale scale = FittedDiagramScale(c.count, c.length, Box);
        EXPECT_EQ(ScaleNoteText(scale), QString::fromUtf8(c.note));
        // The circle the chain stays in touches the frame's right, top and
        // bottom, away from the labels at the left.
        EXPECT_EQ(scale.Origin, QPoint(449, 252));
    }
    // With nothing reaching out of the origin, the fixed diagram's scale.
    EXPECT_EQ(FittedDiagramScale(0, 3, Box).PixelsPerUnit, 30);
    EXPECT_EQ(FittedDiagramScale(4, 0, Box).PixelsPerUnit, 30);
}

TEST(FittedDiagram, PixelsTellTheScaleAndOneVectorsDrawnLength)
{
    const PhasorChain chain = EvaluatePhasorChain(4, -3, 40);
    const DiagramScale scale = FittedDiagramScale(4, -3, Box);
    const DiagramPixels pixels = ComputeDiagramPixels(chain, scale);
    EXPECT_EQ(pixels.Scale.Origin, scale.Origin);
    EXPECT_EQ(pixels.Scale.PixelsPerUnit, 20);
    EXPECT_EQ(pixels.VectorPixels, 60);
    EXPECT_EQ(pixels.Tips[0], QPoint(389, 252));

    // The fixed diagram's as before.
    const DiagramPixels plain = ComputeDiagramPixels(chain);
    EXPECT_EQ(plain.Scale.Origin, DiagramOrigin);
    EXPECT_EQ(plain.VectorPixels, 90);
    EXPECT_EQ(plain.Tips[0], QPoint(60, 280));
}

TEST(FittedDiagram, AnyLengthIsDrawnUntilItsSumsLeaveTheNumbersRange)
{
    // Far too long for the fixed diagram's 32-bit pixels, not for the fitted one.
    const Extended length = -StrToFloat("1e4932");
    const DiagramScale scale = FittedDiagramScale(4, length, Box);
    const DiagramPixels bent = ComputeDiagramPixels(EvaluatePhasorChain(4, length, 180), scale);
    EXPECT_EQ(bent.Tips[0], QPoint(389, 252));
    EXPECT_EQ(bent.Tips[1], scale.Origin);
    EXPECT_THROW(ComputeDiagramPixels(EvaluatePhasorChain(4, length, 180)), Error);

    // So short that the scale would leave the range: the largest one there
    // is, and the chain stays inside the frame.
    for (const char* text : {"-5e-4932", "1e-4940"}) {
        SCOPED_TRACE(text);
        const Extended tiny = StrToFloat(text);
        const DiagramScale fine = FittedDiagramScale(6, tiny, Box);
        EXPECT_EQ(fine.PixelsPerUnit, std::numeric_limits<Extended>::max());
        for (int angle : {0, 30, 180}) {
            const DiagramPixels pixels = ComputeDiagramPixels(EvaluatePhasorChain(6, tiny, angle), fine);
            for (std::size_t k = 0; k < pixels.TipCount; ++k)
                EXPECT_TRUE(InsideFrame.contains(pixels.Tips[k])) << angle;
        }
    }

    // Laid straight, its sums overflow.
    try {
        ComputeDiagramPixels(EvaluatePhasorChain(4, length, 0), scale);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Fehler bei Fließkommaoperation");
    }
}

} // namespace
} // namespace orbisk
