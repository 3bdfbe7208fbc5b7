// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "MainWindowControls.h"
#include "platform/ImageBox.h"
#include "WindowTesting.h"

// These run on screens of other device pixel ratios, configured by
// tests/screens/ratios.json (see tests/CMakeLists.txt).

namespace orbisk {
namespace {

using testing::MoveToRatio;
using testing::Settle;

// Checks that drawing through a PaintBox's Canvas in logical units fills the right device pixels
// on screens with 2 or 1.5 device pixels per logical one. The fixture places a 50 by 40 box on a
// screen of the wanted ratio and converts logical positions and widths to device pixels; the tests
// draw, then read the box's image pixel by pixel. The set of colours found shows whether edges
// were smoothed, and bounding rectangles show where something landed. Later tests carry a picture
// from one ratio to another, draw the whole main window and scale a picture in an ImageBox.
std::set<QRgb> Colours(const QImage& image)
{
    std::set<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}

// The smallest rectangle holding every pixel of the colour.
QRect Bounds(const QImage& image, QRgb colour)
{
    // Starts as a null rectangle, which leaves the first united pixel unchanged. A colour that
    // does not occur gives back this null rectangle, of width and height 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The parameter is the device pixel ratio. A failed assertion in SetUp keeps the test body from
// running, so the tests can rely on the box having that ratio.
class HighDpiCanvas : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        window.resize(50, 40);
        box = new PaintBox(&window);
        box->setGeometry(0, 0, 50, 40);
        ASSERT_TRUE(MoveToRatio(window, ratio));
        ASSERT_EQ(box->image().devicePixelRatio(), ratio);
    }

    // Where logical pixel v begins in device pixels, and a width in whole
    // device pixels.
    int at(int v) const { return static_cast<int>(std::floor(v * ratio + 0.5)); }
    // Positions and widths round separately, so a width does not depend on where it starts. At 1.5
    // the positions 0, 1, 2, 3 begin at device pixels 0, 2, 3, 5, making blocks 2, 1 and 2 wide,
    // while a width of 1 is 2 device pixels everywhere.
    int across(int w) const { return static_cast<int>(std::lround(w * ratio)); }
    // The device pixels of logical pixel p.
    QRect block(QPoint p) const { return QRect(QPoint(at(p.x()), at(p.y())), QPoint(at(p.x() + 1) - 1, at(p.y() + 1) - 1)); }

    QRgb device(int x, int y) { return box->image().pixel(x, y); }
    // Both corners of the area are included, as QRect's right() and bottom() name the last column
    // and row inside it.
    int count(QRect area, QRgb colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += device(x, y) == colour ? 1 : 0;
        return n;
    }
    std::set<QRgb> colours() { return Colours(box->image()); }
    QRgb background() const { return box->backgroundColor().rgb(); }
    Canvas& canvas() { return box->canvas(); }

    const qreal ratio = GetParam();
    QWidget window;
    // Owned by the window as its child, so it is never deleted here.
    PaintBox* box = nullptr;
    const QRgb red = QColor(Qt::red).rgb();
    const QRgb yellow = QColor(Qt::yellow).rgb();
    const QRgb black = QColor(Qt::black).rgb();
};

// The expected ink is worked out from the blocks of the two end points and the scaled pen width,
// so the same table serves both ratios. Each direction occurs with its reverse or a slanted
// variant, because the end left out depends on the drawing direction.
TEST_P(HighDpiCanvas, LinesScaleTheirWidthAndKeepTheEndPointRule)
{
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        int width;
    };
    const Case cases[] = {
        {"rightwards", {2, 5}, {20, 5}, 1},     {"leftwards", {20, 5}, {2, 5}, 1},   {"downwards", {5, 2}, {5, 30}, 1},
        {"upwards", {5, 30}, {5, 2}, 1},        {"diagonal", {2, 2}, {14, 14}, 1},   {"shallow", {3, 4}, {40, 11}, 1},
        {"steep, upwards", {12, 33}, {4, 3}, 1}, {"wide, rightwards", {4, 8}, {30, 8}, 2},
        {"wide, upwards", {9, 30}, {9, 4}, 2},  {"wide, diagonal", {3, 3}, {20, 18}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->erase();
        canvas().setPenColor(Qt::red);
        canvas().setPenWidth(c.width);
        canvas().moveTo(c.from.x(), c.from.y());
        canvas().lineTo(c.to.x(), c.to.y());

        const QRect start = block(c.from), end = block(c.to);
        EXPECT_EQ(count(start, red), start.width() * start.height()) << "the start point is painted whole";
        if (c.width == 1)
            EXPECT_EQ(count(end, red), 0) << "a thin line leaves out its end point";
        else
            EXPECT_EQ(count(end, red), end.width() * end.height()) << "a wide line has caps";
        // A third colour would be a blend of red and background, that is, a smoothed edge.
        EXPECT_EQ(colours(), (std::set<QRgb>{background(), red}));

        // Every device row or column the line crosses holds at least the
        // scaled width; a straight one exactly that.
        const bool xMajor = std::abs(c.to.x() - c.from.x()) >= std::abs(c.to.y() - c.from.y());
        const int first = std::min(xMajor ? start.left() : start.top(), xMajor ? end.left() : end.top());
        const int last = std::max(xMajor ? start.right() : start.bottom(), xMajor ? end.right() : end.bottom());
        const QImage& image = box->image();
        // Both ends are skipped by one pen width, since caps and the omitted end point change the
        // ink there. For "rightwards" at 1.5 the blocks span columns 3 to 31 and the pen is 2
        // wide, so columns 5 to 29 are checked; the end point's block begins at 30.
        for (int major = first + across(c.width); major <= last - across(c.width); ++major) {
            const QRect line = xMajor ? QRect(major, 0, 1, image.height()) : QRect(0, major, image.width(), 1);
            const int ink = count(line, red);
            if (c.from.x() == c.to.x() || c.from.y() == c.to.y())
                ASSERT_EQ(ink, across(c.width)) << "at " << major;
            else
                ASSERT_GE(ink, across(c.width)) << "at " << major;
        }
    }
}

// Relies on the canvas's initial pen, black and 1 wide, as only the style is set.
TEST_P(HighDpiCanvas, DashesScaleTheirLengths)
{
    canvas().setPenStyle(Canvas::PenStyle::Dash);
    canvas().moveTo(1, 10);
    // 48 logical pixels hold exactly dash 18, gap 6, dash 18, gap 6, so the third run is not cut
    // short. At 1.5 the runs are 27, 9, 27 and 9 device pixels, together the 72 between at(1) and
    // at(49).
    canvas().lineTo(49, 10);
    // Runs of ink along the line's first device row.
    std::vector<std::pair<bool, int>> runs;
    for (int x = at(1); x < at(49); ++x) {
        const bool ink = device(x, at(10)) == black;
        if (runs.empty() || runs.back().first != ink)
            runs.push_back({ink, 0});
        ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], std::make_pair(true, across(18)));
    EXPECT_EQ(runs[1], std::make_pair(false, across(6)));
    EXPECT_EQ(runs[2], std::make_pair(true, across(18)));
}

// A batch of lines draws what the same lines one by one draw, and leaves
// the position where they leave it.
TEST_P(HighDpiCanvas, LinesInABatchDrawAsOneByOne)
{
    // The reference box lies below the first in the same window, and so has the same ratio and the
    // same image size; otherwise the images could not be compared.
    PaintBox* single = new PaintBox(&window);
    single->setGeometry(0, 0, 50, 40);
    window.resize(50, 80);
    single->move(0, 40);
    ASSERT_EQ(single->image().devicePixelRatio(), ratio);
    struct Case {
        const char* name;
        int width;
        Canvas::PenStyle style;
        bool polyline;
        std::vector<QPoint> points;
    };
    // The repeated point makes a segment of no length, and the last point lies far outside the
    // picture. Seven points also leave one over when they are taken in pairs.
    const std::vector<QPoint> zigzag = {{2, 3}, {20, 9}, {20, 9}, {7, 30}, {45, 33}, {44, 2}, {-300, 5000}};
    const Case cases[] = {
        {"thin chain", 1, Canvas::PenStyle::Solid, true, zigzag},
        {"wide chain", 2, Canvas::PenStyle::Solid, true, zigzag},
        {"dashed chain", 1, Canvas::PenStyle::Dash, true, zigzag},
        {"thin pairs, the last one alone", 1, Canvas::PenStyle::Solid, false, zigzag},
        {"wide pairs", 2, Canvas::PenStyle::Solid, false, {{3, 3}, {40, 20}, {5, 35}, {30, 1}}},
        {"one point", 1, Canvas::PenStyle::Solid, true, {{12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (PaintBox* b : {box, single}) {
            b->erase();
            b->canvas().setPen(Qt::red, c.width, c.style);
            // A common start that belongs to no case: a chain has to begin at its first point and
            // must not be joined to this one.
            b->canvas().moveTo(1, 1);
        }
        if (c.polyline)
            canvas().polyline(c.points);
        else
            canvas().lines(c.points);
        Canvas& one = single->canvas();
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const QPoint p = c.points[k];
            // A chain moves only to its first point, pairs move to every even index. With seven
            // points in pairs, index 6 has no partner and is dropped without a move, so the
            // position stays at (44, 2).
            if (k == 0 || (!c.polyline && k % 2 == 0)) {
                if (!c.polyline && k + 1 == c.points.size())
                    break;
                one.moveTo(p.x(), p.y());
            } else {
                one.lineTo(p.x(), p.y());
            }
        }
        EXPECT_EQ(canvas().penPos(), one.penPos());
        EXPECT_TRUE(box->image() == single->image());
        // Guards against two equally empty pictures passing as equal. A single point has no
        // segment and must leave no ink.
        EXPECT_EQ(count(QRect(QPoint(0, 0), box->image().size()), red) > 0, c.points.size() > 1);
    }
}

TEST_P(HighDpiCanvas, RectanglesCoverUpToTheSecondCornerWithScaledOutlines)
{
    struct Case {
        const char* name;
        int penWidth;
        bool filled;
    };
    const Case cases[] = {{"outline", 1, false}, {"wide outline", 2, false}, {"filled", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->erase();
        canvas().setPenColor(Qt::red);
        canvas().setPenWidth(c.penWidth);
        // The colour is set after the style, so the outline cases also show that giving a clear
        // brush a colour does not make it fill.
        canvas().setBrushStyle(c.filled ? Canvas::BrushStyle::Solid : Canvas::BrushStyle::Clear);
        canvas().setBrushColor(Qt::yellow);
        canvas().rectangle(2, 3, 27, 21);

        // The second corner is exclusive. At 1.5 the rectangle covers columns 3 to 40 and rows 5
        // to 31, and the wide outline takes columns 3 to 5 and 38 to 40 of that, growing inwards
        // only.
        const QRect covered(QPoint(at(2), at(3)), QPoint(at(27) - 1, at(21) - 1));
        const int pen = across(c.penWidth);
        const QRgb inside = c.filled ? yellow : background();
        const QImage& image = box->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb expected = background();
                if (covered.contains(x, y)) {
                    const bool onOutline = x < covered.left() + pen || x > covered.right() - pen ||
                                           y < covered.top() + pen || y > covered.bottom() - pen;
                    expected = onOutline ? red : inside;
                }
                ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
    }
}

// The radius column is the painted one, outline included: the tip's thin pen stays within its
// 6-pixel box, while the 2-pixel pen widens the point's 2-pixel box to radius 2.
TEST_P(HighDpiCanvas, DotsAreDiscsOfTheScaledRadius)
{
    struct Case {
        const char* name;
        int half;
        int penWidth;
        int radius;
    };
    // The diagram's tips and the graph's points, as they are drawn.
    const Case cases[] = {{"tip", 3, 1, 3}, {"intensity point", 1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->erase();
        canvas().setPenColor(Qt::red);
        canvas().setPenWidth(c.penWidth);
        canvas().setBrushStyle(Canvas::BrushStyle::Solid);
        canvas().setBrushColor(Qt::red);
        canvas().ellipse(20 - c.half, 15 - c.half, 20 + c.half, 15 + c.half);

        // The centre comes from the rounded edges and not from scaling 20 itself: at 1.5 the tip's
        // edges 26 and 35 give 30.5, where 20 * 1.5 would give 30.
        const double cx = (at(20 - c.half) + at(20 + c.half)) / 2.0, cy = (at(15 - c.half) + at(15 + c.half)) / 2.0;
        const double radius = c.radius * ratio;
        const QImage& image = box->image();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Distances are measured from pixel centres, hence the added half. Pixels within
                // 0.75 of the rim may go either way, and the area check below bounds how many of
                // them are painted.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                const bool painted = image.pixel(x, y) == red;
                ink += painted ? 1 : 0;
                if (d < radius - 0.75) {
                    ASSERT_TRUE(painted) << x << "," << y;
                }
                if (d > radius + 0.75) {
                    ASSERT_FALSE(painted) << x << "," << y;
                }
            }
        EXPECT_NEAR(ink, std::numbers::pi * radius * radius, 0.15 * std::numbers::pi * radius * radius);
        EXPECT_EQ(colours(), (std::set<QRgb>{background(), red}));
    }
}

TEST_P(HighDpiCanvas, TextStandsAtItsLogicalPlaceAtDeviceResolution)
{
    // The same text at ratio 1, for its size.
    PaintBox plain;
    // This box has no parent and is never moved to another screen; the assertion makes sure that
    // it really serves as the unscaled reference.
    plain.resize(50, 40);
    ASSERT_EQ(plain.image().devicePixelRatio(), 1);
    for (PaintBox* target : {&plain, box}) {
        target->canvas().setBrushStyle(Canvas::BrushStyle::Solid);
        target->canvas().setBrushColor(Qt::yellow);
        target->canvas().setFontColor(Qt::black);
        target->canvas().textOut(5, 4, "Wq");
    }
    // The yellow brush rectangle encloses the text, so its bounds give the text's full extent
    // without knowing the font's metrics.
    const QRect paper = Bounds(plain.image(), yellow);
    ASSERT_EQ(paper.topLeft(), QPoint(5, 4));
    EXPECT_EQ(Bounds(box->image(), yellow),
              QRect(at(5), at(4), across(paper.width()), across(paper.height())))
        << "the brush behind the text at its logical place, scaled";

    const QRect plainInk = Bounds(plain.image(), black);
    const QRect ink = Bounds(box->image(), black);
    EXPECT_NEAR(ink.height(), plainInk.height() * ratio, ratio + 1) << "the same font, scaled";
    EXPECT_NEAR(ink.width(), plainInk.width() * ratio, ratio + 1);
    EXPECT_EQ(colours(), (std::set<QRgb>{background(), yellow, black})) << "no smoothing";

    // Not the small picture stretched: that would repeat every pixel.
    QImage stretched = plain.image().scaled(box->image().size());
    stretched.setDevicePixelRatio(ratio);
    EXPECT_NE(stretched.convertToFormat(QImage::Format_RGB32), box->image().convertToFormat(QImage::Format_RGB32));
}

TEST_P(HighDpiCanvas, APictureMovesToAnotherRatioScaledUntilTheNextDrawing)
{
    QWidget other;
    other.resize(50, 40);
    auto* moved = new PaintBox(&other);
    moved->setGeometry(0, 0, 50, 40);
    ASSERT_TRUE(MoveToRatio(other, 1));
    moved->canvas().setPenColor(Qt::red);
    moved->canvas().moveTo(3, 7);
    moved->canvas().lineTo(13, 7);
    ASSERT_EQ(moved->image().devicePixelRatio(), 1);

    ASSERT_TRUE(MoveToRatio(other, ratio));
    const QImage& image = moved->image();
    ASSERT_EQ(image.devicePixelRatio(), ratio);
    EXPECT_EQ(image.size(), QSize(at(50), at(40)));
    // Drawn at ratio 1, the line fills columns 3 to 12. At 1.5 its edges fall at 4.5 and 19.5,
    // between device pixels, hence the tolerance of one.
    const QRect kept = Bounds(image, red);
    EXPECT_NEAR(kept.left(), 3 * ratio, 1);
    EXPECT_NEAR(kept.right() + 1, 13 * ratio, 1);
    EXPECT_NEAR(kept.height(), ratio, 1);
    EXPECT_EQ(Colours(image), (std::set<QRgb>{moved->backgroundColor().rgb(), red})) << "scaled without smoothing";

    // The pen is not set again: its red has to survive the change of ratio.
    moved->canvas().moveTo(3, 20);
    moved->canvas().lineTo(13, 20);
    // This is the last row of the scaled pen, row 31 at 1.5. A line still one device pixel thick
    // would fill row 30 only.
    EXPECT_EQ(moved->image().pixel(at(3), at(20) + across(1) - 1), red) << "drawn at the new ratio";
}

TEST_P(HighDpiCanvas, TheMainWindowDrawsOnlyItsColours)
{
    testing::ShownMainWindow shown;
    ASSERT_TRUE(MoveToRatio(*shown.form, ratio));
    const testing::MainWindowControls controls(shown.form.get());
    controls.set("6", "2", 37);
    shown.form->Button1click();
    const QRgb ink = controls.graph->palette().color(QPalette::WindowText).rgb();
    for (PaintBox* paintBox : {controls.diagram, controls.graph, controls.marker}) {
        SCOPED_TRACE(paintBox->objectName().toStdString());
        const QImage& image = paintBox->image();
        ASSERT_EQ(image.devicePixelRatio(), ratio);
        std::set<QRgb> found = Colours(image);
        // Erasing a colour that does not occur changes nothing, so it does not matter which box
        // uses which of these, or whether two of them are equal.
        found.erase(paintBox->backgroundColor().rgb());
        found.erase(black);
        found.erase(red);
        found.erase(ink);
        // The message is built only on failure, when the set holds at least one colour, so begin()
        // is not dereferenced on an empty set.
        EXPECT_TRUE(found.empty()) << found.size() << " other colours, such as " << std::hex << *found.begin();
    }
    EXPECT_TRUE(shown.errors.boxes.empty());
}

TEST_P(HighDpiCanvas, TheStartScreenPictureIsSmoothlyScaled)
{
    QImage checks(8, 8, QImage::Format_RGB32);
    // Neighbouring pixels are always opposites, so any blending shows as grey, while picking the
    // nearest pixel would leave only levels 0 and 255.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(checks.save(scratch.filePath("checks.bmp"), "BMP"));
    // On the stack although it has a parent: it is destroyed at the end of the test, before the
    // window, and removes itself from the window's children.
    ImageBox image(&window);
    image.setGeometry(0, 0, 40, 30);
    image.loadFromFile(scratch.filePath("checks.bmp"));
    image.show();
    Settle();
    const QImage shot = image.grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), ratio);
    // The picture's middle: smoothing mixes black and white to grey.
    int grey = 0;
    const QPoint middle(at(20), at(15));
    for (int y = middle.y() - 4; y < middle.y() + 4; ++y)
        for (int x = middle.x() - 4; x < middle.x() + 4; ++x) {
            const int level = qGray(shot.pixel(x, y));
            grey += level > 40 && level < 215 ? 1 : 0;
        }
    // More than a quarter of the 64 pixels sampled; the rest may lie near the middle of a black or
    // white field and keep its level.
    EXPECT_GT(grey, 16);
}

// Test names must be unique, and every ratio other than 2 is named "OneAndAHalf", so a third value
// needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Ratios, HighDpiCanvas, ::testing::Values(2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) { return info.param == 2 ? "Double" : "OneAndAHalf"; });

} // namespace
} // namespace orbisk
