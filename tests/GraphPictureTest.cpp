// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFont>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "drawing/IntensityGraph.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "ExpectError.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::IsRed;

// One drawing of the intensity: a refresh in step mode at one angle, or a
// sweep over all of them.
struct Drawing {
    int count;
    Extended length;
    bool fitted;
    bool theory;
    int angle; // -1: the sweep, 1 to 360
};

// A graph box as the main window lays it out, with the picture that keeps
// track of it, cleared as "Neu" leaves it.
struct Box {
    Box()
    {
        box.resize(249, 241);
        box.setFont(QFont("Courier New", 9, QFont::Normal, true));
        picture.clear();
        DrawGraphScale(box.canvas());
    }

    // In the order of the refresh and of each angle of the sweep.
    void plot(const Drawing& d, int angle)
    {
        Canvas& canvas = box.canvas();
        DrawGraphAxes(canvas);
        const GraphScale scale = IntensityScale(d.fitted, GreatestIntensity(d.count, d.length));
        std::optional<GraphPicture::Theory> theory;
        if (d.theory)
            theory = GraphPicture::Theory{static_cast<std::size_t>(d.count), d.length};
        picture.prepare(scale, theory);
        DrawMaximumLine(canvas, d.count, d.length, scale);
        PlotIntensityPoint(canvas, angle, EvaluatePhasorChain(d.count, d.length, angle).Magnitude, scale);
        DrawGraphScale(canvas);
    }

    void draw(const Drawing& d)
    {
        if (d.angle >= 0) {
            plot(d, d.angle);
            return;
        }
        for (int angle = 1; angle <= 360; ++angle)
            plot(d, angle);
    }

    void draw(const std::vector<Drawing>& drawings)
    {
        for (const Drawing& d : drawings)
            draw(d);
    }

    const QImage& image() { return box.image(); }

    PaintBox box;
    GraphPicture picture{box};
};

constexpr int Sweep = -1;

// What the graph shows after the drawings, and what it shows when only the
// last ones are drawn on a cleared graph.
struct Case {
    const char* name;
    std::vector<Drawing> drawings;
    std::size_t kept; // how many of the last drawings the picture shows
};

TEST(GraphPicture, AnotherScaleClearsTheGraphAndDrawsItAnew)
{
    const Case cases[] = {
        {"fitted, length 3 then 1", {{4, 3, true, false, 0}, {4, 1, true, false, 0}}, 1},
        {"fitted, length 10 then 2", {{4, 10, true, false, 0}, {4, 2, true, false, 0}}, 1},
        {"fitted sweeps, length 3 then 2", {{4, 3, true, false, Sweep}, {4, 2, true, false, Sweep}}, 1},
        {"fitted step points, then a sweep at another scale",
         {{6, 3, true, false, 30}, {6, 3, true, false, 31}, {4, 3, true, false, Sweep}}, 1},
        {"fitted switched off", {{6, 3, true, false, Sweep}, {6, 3, false, false, Sweep}}, 1},
        {"fitted switched on at the same pixels per unit",
         {{4, 3, false, false, Sweep}, {4, 3, true, false, Sweep}}, 1},
        // The fitted scale of 4 x 3 and of 2 x 6 is the same.
        {"fitted, the same greatest intensity", {{4, 3, true, false, Sweep}, {2, 6, true, false, Sweep}}, 2},
        {"fitted, the same scale, step by step",
         {{4, 3, true, false, 10}, {4, 3, true, false, 20}, {4, 3, true, false, 30}}, 3},
        // One pixel per unit: the sweeps accumulate, each with its line.
        {"not fitted, length 3 then 2", {{4, 3, false, false, Sweep}, {4, 2, false, false, Sweep}}, 2},
        {"not fitted, step points of two counts", {{4, 3, false, false, 40}, {6, 3, false, false, 40}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box box;
        box.draw(c.drawings);
        Box fresh;
        fresh.draw(std::vector<Drawing>(c.drawings.end() - static_cast<std::ptrdiff_t>(c.kept), c.drawings.end()));
        EXPECT_EQ(box.image(), fresh.image());
    }
}

// Step by step over the whole turn: the curve never covers a point, so the
// red pixels are those of the same steps without it.
TEST(GraphPicture, TheTheoryCurveLiesUnderEveryPoint)
{
    const auto isTheory = [](QColor c) { return c == TheoryColor; };
    struct Chain {
        int count;
        Extended length;
        bool fitted;
    };
    for (const Chain& chain : {Chain{4, 3, false}, Chain{4, 3, true}, Chain{6, 10, true}, Chain{2, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << chain.count << " x " << static_cast<double>(chain.length)
                                          << (chain.fitted ? ", fitted" : ""));
        Box with, without;
        for (int angle = 0; angle <= 360; ++angle) {
            with.draw(Drawing{chain.count, chain.length, chain.fitted, true, angle});
            without.draw(Drawing{chain.count, chain.length, chain.fitted, false, angle});
        }
        int red = 0, theory = 0;
        for (int y = 0; y < 241; ++y)
            for (int x = 0; x < 249; ++x) {
                const QColor plain(without.image().pixel(x, y));
                const QColor shown(with.image().pixel(x, y));
                ASSERT_EQ(IsRed(shown), IsRed(plain)) << "at (" << x << ", " << y << ")";
                red += IsRed(shown);
                theory += isTheory(shown);
            }
        EXPECT_GT(red, 300);
        EXPECT_GT(theory, 0) << "the curve shows between the points";
    }
}

// The curve comes with a cleared graph: after "Neu", when the count, the
// length or the scale changes, when it is switched on over points already
// plotted, and after something else erased the box.
TEST(GraphPicture, TheTheoryCurveComesWithTheGraphDrawnAnew)
{
    const Case cases[] = {
        {"a new count", {{4, 3, false, true, 10}, {4, 3, false, true, 20}, {6, 3, false, true, 30}}, 1},
        {"a new length", {{4, 3, false, true, Sweep}, {4, 2, false, true, Sweep}}, 1},
        {"switched on", {{4, 3, false, false, 10}, {4, 3, false, false, 20}, {4, 3, false, true, 30}}, 1},
        {"the same curve, drawn once", {{4, 3, false, true, 10}, {4, 3, false, true, 20}}, 2},
        {"the same curve for a second sweep", {{4, 3, true, true, Sweep}, {4, 3, true, true, Sweep}}, 2},
        // Switched off, the curve stays under the points drawn on it.
        {"switched off", {{4, 3, false, true, 10}, {4, 3, false, false, 20}, {6, 3, false, false, 30}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box box;
        box.draw(c.drawings);
        Box fresh;
        fresh.draw(std::vector<Drawing>(c.drawings.end() - static_cast<std::ptrdiff_t>(c.kept), c.drawings.end()));
        EXPECT_EQ(box.image(), fresh.image());
    }

    SCOPED_TRACE("erased by something else");
    Box box;
    box.draw(Drawing{4, 3, false, true, 10});
    box.box.erase();
    box.draw(Drawing{4, 3, false, true, 20});
    Box fresh;
    fresh.box.erase();
    fresh.draw(Drawing{4, 3, false, true, 20});
    EXPECT_EQ(box.image(), fresh.image());
}

TEST(GraphPicture, ACurveBeyondThePixelRangeLeavesThePictureAsItWas)
{
    Box box;
    box.draw(Drawing{4, 3, false, false, 10});
    const QImage before = box.image();
    testing::ExpectError(
        [&] { box.picture.prepare(GraphScale{}, GraphPicture::Theory{6, 10000}); }, "Fehler bei Fließkommaoperation");
    EXPECT_EQ(box.image(), before);
    // And the picture still knows what it holds.
    box.draw(Drawing{4, 3, false, false, 20});
    Box plain;
    plain.draw({{4, 3, false, false, 10}, {4, 3, false, false, 20}});
    EXPECT_EQ(box.image(), plain.image());
}

} // namespace
} // namespace orbisk
