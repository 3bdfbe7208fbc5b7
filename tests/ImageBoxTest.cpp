// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <memory>

#include "core/Error.h"
#include "platform/ImageBox.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// Each pixel tells where it came from; blue 200 keeps it off the white.
QImage Pattern(int width, int height)
{
    // RGB32 pixels read back with full alpha, so they can be compared with qRgb values directly.
    // Red and green wrap at 256: in a picture 300 pixels wide, column 256 has red 0 again.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 200));
    return image;
}

// The window is the box's parent and deletes it, so the fixture never does. Most tests leave the
// window hidden and judge a grabbed image; only the focus test has to show and activate it.
class ImageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(scratch.isValid());
        box = new ImageBox(&window);
        box->setObjectName("DBImage1");
        // If the border is 2 pixels wide, these measures leave a client area of 229 x 85, which
        // one entry in the drawing test's size table then fills exactly.
        box->setGeometry(48, 16, 233, 89);
        window.resize(339, 291);
    }

    QString file(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    QString write(const char* name, const QByteArray& bytes)
    {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes are flushed when the local file object is destroyed on return, so the caller
        // can load the path at once.
        out.write(bytes);
        return out.fileName();
    }

    // A 24-bit bitmap file.
    QString writeBitmap(const char* name, const QImage& image)
    {
        EXPECT_TRUE(image.save(file(name), "BMP"));
        QFile in(file(name));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        // The BMP file header takes 14 bytes and the bit count stands 14 bytes into the header
        // after it. Byte 28 is the low byte of that little-endian field.
        EXPECT_EQ(in.readAll().at(28), 24) << "bits per pixel";
        return file(name);
    }

    // Grabbing also works on a hidden widget and includes the border. The tests use widget
    // coordinates as image coordinates, which holds at a device pixel ratio of 1.
    QImage shot() const { return box->grab().toImage(); }
    QRgb white() const { return box->palette().color(QPalette::Base).rgb(); }

    QTemporaryDir scratch;
    QWidget window;
    ImageBox* box = nullptr;
};

TEST_F(ImageBoxTest, HasASunkenBorderAndTakesTheFocus)
{
    EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    const int border = box->frameWidth();
    ASSERT_GE(border, 1);
    EXPECT_EQ(box->contentsRect(), box->rect().adjusted(border, border, -border, -border));
    // Sunken: dark above and left, light below and right.
    const QImage image = shot();
    // The samples are taken at the middle of each edge, away from the corners where the dark and
    // light sides meet.
    const int w = image.width(), h = image.height();
    EXPECT_LT(QColor(image.pixel(0, h / 2)).lightness(), QColor(image.pixel(w - 1, h / 2)).lightness());
    EXPECT_LT(QColor(image.pixel(w / 2, 0)).lightness(), QColor(image.pixel(w / 2, h - 1)).lightness());
    // A null picture alone does not mean that nothing was loaded, since an empty file gives one
    // too; hence the separate flag.
    EXPECT_TRUE(box->picture().isNull());
    EXPECT_FALSE(box->hasLoaded());
}

TEST_F(ImageBoxTest, UntilLoadedShowsItsNameCentred)
{
    for (const char* name : {"DBImage1", "Bild", "EinLangerName"}) {
        SCOPED_TRACE(name);
        box->setObjectName(QString::fromLatin1(name));
        const QImage image = shot();
        QRect ink;
        // The box of all black pixels is collected inside the client area only, so that dark
        // border pixels do not widen it. Uniting with the initial null rectangle gives the first
        // pixel's own rectangle.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (testing::IsBlack(QColor(image.pixel(x, y))) && box->contentsRect().contains(x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        // The placeholder is the object name in parentheses. Inked pixels and the advance differ
        // by the blank space beside the outer glyphs, so a few pixels are allowed.
        const int advance = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("(%1)").arg(name));
        EXPECT_NEAR(ink.width(), advance, 3);
        const QPoint middle = box->contentsRect().center();
        EXPECT_NEAR(ink.center().x(), middle.x(), 2);
        EXPECT_NEAR(ink.center().y(), middle.y(), 3);
    }
}

TEST_F(ImageBoxTest, DrawsThePictureAtItsSizeCentredAndClipped)
{
    // Taken before any load for its border pixels; the placeholder inside the client area is never
    // compared.
    const QImage empty = shot();
    // Odd and even sizes test the rounding. The last three are an exact fit for a client area of
    // 229 x 85, a picture too large both ways, and one too wide by a single pixel.
    const QSize sizes[] = {{21, 11}, {20, 10}, {1, 1}, {229, 85}, {300, 100}, {230, 40}};
    for (QSize size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        box->loadFromFile(writeBitmap("pattern.bmp", Pattern(size.width(), size.height())));
        EXPECT_EQ(box->picture().size(), size);
        const QImage image = shot();
        // For a client area 229 wide, a width of 20 gives an offset of 209 / 2 = 104, a width of
        // 230 gives -1 / 2 = 0 and not -1, and a width of 300 gives -71 / 2 = -35.
        const QRect client = box->contentsRect();
        // Halves truncated toward zero, as for a larger picture too.
        const QPoint origin = client.topLeft() +
                              QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2);
        // Mismatches are counted, so that a misplaced picture reports one failure per size and not
        // thousands.
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb expected = empty.pixel(x, y); // the border
                if (client.contains(x, y)) {
                    // Position within the picture. With an offset of -35 the leftmost client
                    // column shows picture column 35, so clipping takes from both sides.
                    const QPoint p = QPoint(x, y) - origin;
                    expected = QRect(QPoint(), size).contains(p) ? qRgb(p.x() & 0xFF, p.y() & 0xFF, 200) : white();
                }
                wrong += image.pixel(x, y) != expected ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ImageBoxTest, AFailedLoadKeepsWhatTheBoxHad)
{
    const QString good = writeBitmap("good.bmp", Pattern(8, 4));
    struct Case {
        const char* name;
        QString file;
        QString message;
    };
    // The first two files cannot be opened. The text lacks the BM mark at its start; the last file
    // has the mark but ends inside the header, which is reported as a read error.
    const Case cases[] = {
        {"missing", file("fehlt.bmp"), "Datei " + file("fehlt.bmp") + " kann nicht geöffnet werden"},
        {"a folder", scratch.path(), "Datei " + scratch.path() + " kann nicht geöffnet werden"},
        {"text", write("text.bmp", "Dies ist kein Bitmap, nur Text.\n"), "Bitmap ist ungültig"},
        {"five bytes", write("short.bmp", "BM\x10\x00\x00"), "Stream-Read-Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Never loaded: the placeholder stays.
        ImageBox fresh(&window);
        // This box lives on the stack although the window is its parent. Destroyed at the end of
        // each pass, it leaves the parent's list of children, so the window does not delete it
        // again.
        fresh.setObjectName("Frisch");
        const QImage before = fresh.grab().toImage();
        // The message matters here, so the exception is caught by hand; EXPECT_THROW below checks
        // the type alone.
        try {
            fresh.loadFromFile(c.file);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        EXPECT_FALSE(fresh.hasLoaded());
        EXPECT_EQ(fresh.grab().toImage(), before);

        // Loaded: the picture stays.
        box->loadFromFile(good);
        // The good picture is loaded again in each pass, so every case starts from the same loaded
        // state.
        const QImage picture = box->picture();
        EXPECT_THROW(box->loadFromFile(c.file), Error);
        EXPECT_TRUE(box->hasLoaded());
        EXPECT_EQ(box->picture(), picture);
    }
}

TEST_F(ImageBoxTest, AnEmptyFileLeavesTheBoxBlank)
{
    // With a picture already in place, the empty file has to clear it; a fresh box would have a
    // null picture anyway.
    box->loadFromFile(writeBitmap("good.bmp", Pattern(8, 4)));
    box->loadFromFile(write("empty.bmp", {}));
    EXPECT_TRUE(box->hasLoaded());
    EXPECT_TRUE(box->picture().isNull());
    const QImage image = shot();
    const QRect client = box->contentsRect();
    int other = 0;
    // QRect's bottom and right are the last coordinates inside it, hence the comparisons with <=.
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            other += image.pixel(x, y) != white() ? 1 : 0;
    EXPECT_EQ(other, 0) << "neither picture nor placeholder";
}

TEST_F(ImageBoxTest, TheFocusFrameRunsJustInsideTheBorder)
{
    // The empty file removes the placeholder, so the client area is plain white apart from the
    // focus frame.
    box->loadFromFile(write("empty.bmp", {}));
    window.show();
    testing::Settle();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    testing::Settle();
    // Without real focus no frame can be expected, so the test stops here before it judges pixels.
    ASSERT_TRUE(box->hasFocus());

    const QRect client = box->contentsRect();
    const QRgb frame = box->palette().color(QPalette::WindowText).rgb();
    // Pixels of the ring just inside the border, and of the one inside that.
    auto ring = [&](const QImage& image, QRect r, QRgb colour) {
        // Both loops visit the corners, so a wrong corner counts twice. Only a result of zero has
        // a meaning: the whole ring has the colour.
        int wrong = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            wrong += (image.pixel(x, r.top()) != colour) + (image.pixel(x, r.bottom()) != colour);
        for (int y = r.top(); y <= r.bottom(); ++y)
            wrong += (image.pixel(r.left(), y) != colour) + (image.pixel(r.right(), y) != colour);
        return wrong;
    };
    const QImage focused = shot();
    EXPECT_EQ(ring(focused, client, frame), 0);
    // The next ring must still be white, which limits the frame to a thickness of one pixel.
    EXPECT_EQ(ring(focused, client.adjusted(1, 1, -1, -1), white()), 0);

    box->clearFocus();
    testing::Settle();
    EXPECT_EQ(ring(shot(), client, white()), 0);
}

} // namespace
} // namespace orbisk
