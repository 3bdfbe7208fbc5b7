// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <limits>

#include <QPalette>

#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::CountPixels;
using testing::IsBlack;
using testing::IsBlank;
using testing::IsRed;
using testing::PixelOf;

// GoogleTest builds a new fixture for each test, so pen, brush and picture start afresh. The
// expected counts below rest on the size set here: 40 pixels fill a row, 30 a column.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() { box.resize(40, 30); }
    Canvas& canvas() { return box.canvas(); }
    PaintBox box;
};

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint)
{
    // `painted` is the last pixel before the end, `left` the end itself, which has to stay
    // unpainted.
    struct Case {
        QPoint from;
        QPoint to;
        QPoint painted;
        QPoint left;
    };
    // In the last case the line falls 5 rows over 10 columns, so at x = 3 it is at 2 + 9 * 0.5 =
    // 6.5, and row 7 is expected.
    const Case cases[] = {
        {{2, 5}, {10, 5}, {9, 5}, {10, 5}},  {{10, 5}, {2, 5}, {3, 5}, {2, 5}},
        {{5, 2}, {5, 20}, {5, 19}, {5, 20}}, {{2, 2}, {12, 12}, {11, 11}, {12, 12}},
        {{12, 2}, {2, 7}, {3, 7}, {2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 to %3,%4").arg(c.from.x()).arg(c.from.y()).arg(c.to.x()).arg(c.to.y()).toStdString());
        // The second case runs back over the first one's row and expects (2, 5) unpainted, a pixel
        // the first case has blackened.
        box.erase();
        canvas().moveTo(c.from.x(), c.from.y());
        canvas().lineTo(c.to.x(), c.to.y());
        EXPECT_TRUE(IsBlack(PixelOf(&box, c.from.x(), c.from.y())));
        EXPECT_TRUE(IsBlack(PixelOf(&box, c.painted.x(), c.painted.y())));
        EXPECT_FALSE(IsBlack(PixelOf(&box, c.left.x(), c.left.y())));
        EXPECT_EQ(canvas().penPos(), c.to) << "the end becomes the drawing position";
    }
}

TEST_F(CanvasTest, SetPenChangesColourWidthAndStyleAtOnce)
{
    // A wide solid pen goes first, so that the next call has both a width and a style to change; a
    // width still at 3 would redden row 4.
    canvas().setPen(Qt::red, 3, Canvas::PenStyle::Solid);
    canvas().setPen(Qt::red, 0, Canvas::PenStyle::Dash); // widths below 1 are 1
    EXPECT_EQ(canvas().penWidth(), 1);
    canvas().moveTo(0, 5);
    // The dash starts at x = 0: it still paints column 17, has its gap from 18 and paints again at
    // 24.
    canvas().lineTo(40, 5);
    EXPECT_TRUE(IsRed(PixelOf(&box, 17, 5)));
    EXPECT_FALSE(IsRed(PixelOf(&box, 18, 5))) << "dashed";
    EXPECT_TRUE(IsRed(PixelOf(&box, 24, 5)));
    EXPECT_FALSE(IsRed(PixelOf(&box, 17, 4))) << "one pixel wide";

    canvas().setPen(Qt::black, 3, Canvas::PenStyle::Solid);
    canvas().moveTo(0, 15);
    canvas().lineTo(40, 15);
    // Three pixels centre on row 15. Column 18 lay in the dashed line's gap, so black there also
    // shows that the pen is solid again.
    for (int y : {14, 15, 16})
        EXPECT_TRUE(IsBlack(PixelOf(&box, 18, y))) << y;
}

TEST_F(CanvasTest, LinesTowardsFarPointsAreClipped)
{
    // The span from -Far to Far is twice the largest int, so a plain int difference of the two
    // ends would overflow.
    constexpr int Far = std::numeric_limits<int>::max();
    canvas().moveTo(0, 0);
    canvas().lineTo(Far, Far); // the diagonal through the box
    for (int i = 0; i < 30; i += 7)
        EXPECT_TRUE(IsBlack(PixelOf(&box, i, i))) << i;
    // The diagonal leaves through the bottom at (29, 29), one pixel in each of the 30 rows.
    EXPECT_EQ(CountPixels(&box, box.rect(), IsBlack), 30);

    box.erase();
    canvas().moveTo(-Far, 15);
    canvas().lineTo(Far, 15);
    EXPECT_EQ(CountPixels(&box, box.rect(), IsBlack), 40);

    box.erase();
    canvas().moveTo(-Far, -Far);
    // This line crosses the box's rows but stays within five columns of -Far, so no part of it may
    // show up.
    canvas().lineTo(-Far + 5, Far);
    EXPECT_TRUE(IsBlank(&box));
}

TEST_F(CanvasTest, RectanglesAndEllipsesCoverUpToTheirSecondCorner)
{
    canvas().setBrushStyle(Canvas::BrushStyle::Clear);
    // The second corner is exclusive: columns 2 to 11 and rows 3 to 8 are covered.
    canvas().rectangle(2, 3, 12, 9);
    EXPECT_TRUE(IsBlack(PixelOf(&box, 2, 3)));
    EXPECT_TRUE(IsBlack(PixelOf(&box, 11, 8)));
    EXPECT_FALSE(IsBlack(PixelOf(&box, 12, 8)));
    EXPECT_FALSE(IsBlack(PixelOf(&box, 11, 9)));
    EXPECT_FALSE(IsBlack(PixelOf(&box, 5, 5))) << "no fill with a clear brush";

    box.erase();
    canvas().setBrushStyle(Canvas::BrushStyle::Solid);
    canvas().setBrushColor(Qt::black);
    canvas().ellipse(10, 10, 16, 16);
    // Equal counts mean no black outside columns and rows 10 to 15. Two zeros would be equal too,
    // hence the pixel checks that follow.
    EXPECT_EQ(CountPixels(&box, QRect(10, 10, 6, 6), IsBlack), CountPixels(&box, box.rect(), IsBlack));
    EXPECT_TRUE(IsBlack(PixelOf(&box, 13, 13)));
    EXPECT_TRUE(IsBlack(PixelOf(&box, 10, 13)));
    EXPECT_FALSE(IsBlack(PixelOf(&box, 10, 10))) << "a disc, not a square";
}

TEST_F(CanvasTest, TextStandsByItsTopLeftCornerOnTheBrush)
{
    canvas().setBrushStyle(Canvas::BrushStyle::Solid);
    canvas().setBrushColor(Qt::yellow);
    canvas().textOut(5, 4, "Wq");
    EXPECT_EQ(QColor(box.image().pixel(5, 4)), QColor(Qt::yellow));
    EXPECT_NE(QColor(box.image().pixel(4, 4)), QColor(Qt::yellow));
    EXPECT_NE(QColor(box.image().pixel(5, 3)), QColor(Qt::yellow));
    // A loose lower bound shows that glyphs were drawn without tying the test to the shapes of one
    // font.
    EXPECT_GT(CountPixels(&box, QRect(5, 4, 30, 20), IsBlack), 5);
    // The extent is exactly the background the text covers.
    const QSize extent = canvas().textExtent("Wq");
    // A null rectangle united with another gives the other, so the first differing pixel starts
    // the bounds. The text has to fit into the box, or the bounds would be cut short of the
    // extent.
    QRect covered;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (box.image().pixel(x, y) != box.backgroundColor().rgb())
                covered |= QRect(x, y, 1, 1);
    EXPECT_EQ(covered, QRect(QPoint(5, 4), extent));
    EXPECT_EQ(canvas().textExtent(""), QSize());

    box.erase();
    // The brush colour is still yellow, so a fill painted despite the clear style would show at
    // (5, 4).
    canvas().setBrushStyle(Canvas::BrushStyle::Clear);
    canvas().textOut(5, 4, "Wq");
    EXPECT_NE(QColor(box.image().pixel(5, 4)), QColor(Qt::yellow)) << "a clear brush paints no background";
    EXPECT_GT(CountPixels(&box, QRect(5, 4, 30, 20), IsBlack), 5);
}

TEST_F(CanvasTest, ThePictureIsKeptUntilErased)
{
    box.show();
    canvas().moveTo(0, 10);
    canvas().lineTo(40, 10);
    box.hide();
    // The line was drawn while the box was 40 wide; after growing to 60 it must still count 40
    // pixels, neither lost nor stretched.
    box.resize(60, 40);
    box.show();
    testing::Settle();
    EXPECT_EQ(CountPixels(&box, box.rect(), IsBlack), 40);
    // grab() renders the widget itself, so this covers its painting as well as the stored picture.
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 10), QColor(Qt::black)) << "what the screen shows";
    box.erase();
    EXPECT_TRUE(IsBlank(&box));
}

// Every kind of stroke, far out of the box too, then an erase; at every
// ratio, under a palette changed in between, beside columns outside the
// picture, and after more strokes than the box keeps apart.
class EraseHighDpi : public ::testing::TestWithParam<qreal> {};

// One box serves all cases in order, and nothing restores the palette, the columns outside or the
// size. The cases after the palette change therefore run under the dark colour too.
TEST_P(EraseHighDpi, LeavesNothingOfWhatWasDrawn)
{
    QWidget window;
    window.resize(60, 50);
    PaintBox* box = new PaintBox(&window);
    // At a ratio of 1.5 the width comes to 85.5 device pixels, so the right edge falls inside a
    // device pixel.
    box->setGeometry(0, 0, 57, 50);
    ASSERT_TRUE(testing::MoveToRatio(window, GetParam()));
    Canvas& canvas = box->canvas();
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // The drawing is held as a function so that it runs in the loop, after the pen has been reset,
    // and not while the table is built.
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"thin diagonal", [&] { line(3, 4, 40, 30); }},
        {"wide, upwards", [&] { canvas.setPenWidth(2); line(50, 45, 10, 2); }},
        {"dashed", [&] { canvas.setPenStyle(Canvas::PenStyle::Dash); line(0, 20, 56, 20); }},
        {"towards a far point", [&] { line(20, 20, 3000000, -2000000); }},
        {"from a far point", [&] { canvas.setPenWidth(2); line(-400000, 10, 30, 49); }},
        {"at the edges", [&] { line(56, 0, 56, 49); line(0, 49, 56, 49); }},
        {"filled rectangle", [&] { canvas.setBrushStyle(Canvas::BrushStyle::Solid); canvas.rectangle(5, 5, 30, 25); }},
        {"outlined rectangle", [&] { canvas.setBrushStyle(Canvas::BrushStyle::Clear); canvas.setPenWidth(2); canvas.rectangle(-3, 2, 70, 48); }},
        {"wide ellipse", [&] { canvas.setPenWidth(2); canvas.ellipse(40, 40, 60, 60); }},
        {"opaque text", [&] { canvas.setBrushStyle(Canvas::BrushStyle::Solid); canvas.textOut(30, 30, "360°"); }},
        {"clear text, partly outside", [&] { canvas.setBrushStyle(Canvas::BrushStyle::Clear); canvas.textOut(-5, -3, "Wq"); }},
        {"more strokes than kept apart",
         [&] {
             // The remainders keep both ends within the 57 by 50 box while spreading the strokes:
             // i = 10 goes from (10, 20) to (16, 30).
             for (int i = 0; i < 300; ++i)
                 line(i % 57, (i * 7) % 50, (i * 13) % 57, (i * 3) % 50);
         }},
        {"under another palette",
         [&] {
             line(0, 0, 56, 49);
             QPalette dark = box->palette();
             dark.setColor(QPalette::Window, QColor(30, 30, 40));
             box->setPalette(dark);
         }},
        {"with columns outside the picture", [&] { line(0, 10, 56, 12); box->setColumnsOutside(3); }},
        {"after a change of size", [&] { line(0, 10, 56, 30); box->resize(55, 50); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the width or dash a case has left behind. The brush style is not reset: the wide
        // ellipse, for one, gets the clear brush of the outlined rectangle before it.
        canvas.setPen(Qt::red, 1, Canvas::PenStyle::Solid);
        canvas.setBrushColor(Qt::yellow);
        c.draw();
        EXPECT_TRUE(testing::ErasesAsWhole(*box));
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, EraseHighDpi, ::testing::Values(1.0, 2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) {
                             // Test names can't contain a dot, so the ratios are spelled out. Any
                             // further ratio would also become "OneAndAHalf" and clash, so it
                             // needs a name of its own here.
                             return info.param == 1 ? "Single" : info.param == 2 ? "Double" : "OneAndAHalf";
                         });

} // namespace
} // namespace orbisk
