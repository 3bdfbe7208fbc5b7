// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPalette>

#include <functional>
#include <vector>

#include "WindowTesting.h"

// A box not yet shown keeps its drawing steps and makes its picture when it
// is first shown whole or read: the picture must be the one drawn at once.
// These run at ratios 1, 1.5 and 2 (tests/screens/ratios.json).

namespace orbisk {
namespace {

using testing::MoveToRatio;
using testing::Settle;

using Stage = std::function<void(PaintBox&)>;

// Every kind of drawing step, and what changes the picture between them:
// an erase, a new size, other colours, columns outside.
std::vector<Stage> Stages()
{
    return {
        [](PaintBox& box) {
            Canvas& c = box.canvas();
            c.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
            c.moveTo(-7, 3);
            c.lineTo(70, 41); // slanted, out of the box at both ends
            c.setPen(Qt::red, 3, Canvas::PenStyle::Solid);
            const QPoint chain[] = {{5, 5}, {20, 9}, {31, 30}, {12, 36}};
            c.polyline(chain);
        },
        [](PaintBox& box) {
            Canvas& c = box.canvas();
            c.setPen(QColor(0x30, 0x7a, 0xd0), 1, Canvas::PenStyle::Dash);
            const QPoint dashes[] = {{0, 20}, {60, 20}, {40, 0}, {40, 44}};
            c.lines(dashes);
            c.setBrushStyle(Canvas::BrushStyle::Clear);
            c.rectangle(2, 2, 50, 40);
        },
        [](PaintBox& box) {
            Canvas& c = box.canvas();
            c.setBrushStyle(Canvas::BrushStyle::Solid);
            c.setBrushColor(Qt::yellow);
            c.setPen(Qt::black, 2, Canvas::PenStyle::Solid);
            c.ellipse(30, 4, 44, 16);
            c.textOut(3, 12, QStringLiteral("Winkel: 90°"));
            c.setBrushStyle(Canvas::BrushStyle::Clear);
            c.setFontColor(Qt::red);
            c.textOut(25, 34, QStringLiteral("φ"));
        },
        [](PaintBox& box) { box.resize(48, 40); },
        [](PaintBox& box) {
            box.canvas().setPen(Qt::black, 1, Canvas::PenStyle::Solid);
            box.canvas().moveTo(0, 39);
            box.canvas().lineTo(48, 0);
        },
        [](PaintBox& box) {
            QPalette palette = box.palette();
            palette.setColor(QPalette::Window, QColor(220, 230, 250));
            box.setPalette(palette);
            box.setColumnsOutside(6);
            box.canvas().setBrushStyle(Canvas::BrushStyle::Solid);
            box.canvas().setBrushColor(QColor());
            box.canvas().textOut(10, 2, QStringLiteral("Minimum"));
        },
        [](PaintBox& box) { box.erase(); },
        [](PaintBox& box) {
            box.canvas().setPen(Qt::red, 1, Canvas::PenStyle::Solid);
            box.canvas().rectangle(8, 8, 30, 20);
            box.resize(56, 44);
            box.canvas().rectangle(40, 30, 55, 43); // where the box has grown
        },
        [](PaintBox& box) {
            // After the picture is made, an erase of only what was drawn.
            box.canvas().moveTo(3, 40);
            box.canvas().lineTo(50, 12);
            box.erase();
            box.canvas().ellipse(10, 10, 20, 30);
        },
    };
}

class KeptPictureHighDpi : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        window.resize(80, 60);
        ASSERT_TRUE(MoveToRatio(window, GetParam()));
        // Hidden, the window keeps its screen: its boxes are not painted.
        window.hide();
        Settle();
    }

    PaintBox* newBox()
    {
        auto* box = new PaintBox(&window);
        box->setGeometry(0, 0, 60, 45);
        return box;
    }

    QWidget window;
};

TEST_P(KeptPictureHighDpi, MadeLaterIsThePictureDrawnAtOnce)
{
    const std::vector<Stage> stages = Stages();
    // Made before the first step, as a shown box is; then made after each
    // stage in turn.
    PaintBox* atOnce = newBox();
    ASSERT_TRUE(atOnce->image().devicePixelRatio() == GetParam());
    std::vector<QImage> expected;
    for (const Stage& stage : stages) {
        stage(*atOnce);
        expected.push_back(atOnce->image().copy());
    }
    for (std::size_t made = 0; made < stages.size(); ++made) {
        SCOPED_TRACE(::testing::Message() << "made after stage " << made);
        PaintBox* kept = newBox();
        for (std::size_t k = 0; k < stages.size(); ++k) {
            stages[k](*kept);
            if (k < made) {
                ASSERT_FALSE(kept->pictureMade()) << "made by stage " << k;
            } else {
                ASSERT_EQ(kept->image(), expected[k]) << "after stage " << k;
            }
        }
        delete kept;
    }
}

TEST_P(KeptPictureHighDpi, ASmallPartPaintsWithoutMakingThePicture)
{
    const std::vector<Stage> stages = Stages();
    PaintBox* kept = newBox();
    PaintBox* atOnce = newBox();
    atOnce->image();
    for (std::size_t k = 0; k < 3; ++k) {
        stages[k](*kept);
        stages[k](*atOnce);
    }
    const qreal ratio = GetParam();
    // What a window shrunk to a corner of the box shows of it.
    const auto part = [ratio](PaintBox& box, const QRect& area) {
        QImage shown((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::green);
        box.render(&shown, QPoint(), QRegion(area));
        return shown;
    };
    for (const QRect& area : {QRect(0, 0, 12, 10), QRect(0, 0, 28, 22), QRect(0, 0, 1, 1)}) {
        SCOPED_TRACE(::testing::Message() << area.width() << " x " << area.height());
        EXPECT_EQ(part(*kept, area), part(*atOnce, area));
        EXPECT_FALSE(kept->pictureMade());
    }
    // A larger part, or the whole, makes it.
    EXPECT_EQ(part(*kept, kept->rect()), part(*atOnce, atOnce->rect()));
    EXPECT_TRUE(kept->pictureMade());
    EXPECT_EQ(kept->image(), atOnce->image());
}

TEST_P(KeptPictureHighDpi, ABoxNeverShownKeepsNoMoreThanAFewThousandSteps)
{
    PaintBox* kept = newBox();
    PaintBox* atOnce = newBox();
    atOnce->image();
    for (PaintBox* box : {kept, atOnce})
        for (int i = 0; i < 10000; ++i) {
            box->canvas().moveTo(i % 60, 0);
            box->canvas().lineTo(59 - i % 60, 44);
        }
    EXPECT_TRUE(kept->pictureMade());
    EXPECT_EQ(kept->image(), atOnce->image());
}

TEST_P(KeptPictureHighDpi, AnEraseForgetsTheKeptSteps)
{
    PaintBox* kept = newBox();
    const std::vector<Stage> stages = Stages();
    for (std::size_t k = 0; k < 3; ++k)
        stages[k](*kept);
    const std::uint64_t erasures = kept->erasures();
    kept->erase();
    EXPECT_EQ(kept->erasures(), erasures + 1);
    EXPECT_FALSE(kept->pictureMade());
    EXPECT_TRUE(testing::IsBlank(kept));
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeptPictureHighDpi, ::testing::Values(1.0, 1.5, 2.0));

} // namespace
} // namespace orbisk
