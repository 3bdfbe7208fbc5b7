// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A layout of fixed geometry zoomed and given back.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "platform/LayoutZoom.h"
#include "platform/PaintBox.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// A label with a font of its own, one that only makes its font bold, a paint
// box and a group whose button its layout places.
struct Layout {
    Layout()
    {
        root.resize(400, 200);
        QFont own(QStringLiteral("Liberation Sans"));
        own.setPointSize(10);
        big.setFont(own);
        big.setCaption(QStringLiteral("Winkel: 30°"));
        big.move(10, 20);
        // A default QFont with just the weight set leaves its size open, so this label takes the
        // size from its parent and has to follow the root's font when that is zoomed.
        QFont boldOnly;
        boldOnly.setBold(true);
        bold.setFont(boldOnly);
        bold.setGeometry(10, 60, 120, 20);
        box.setGeometry(150, 10, 100, 80);
        group.setGeometry(260, 10, 120, 60);
        // The group takes ownership of the layout passed to it here. The button gets no geometry
        // of its own; its place comes from this column.
        auto* column = new QVBoxLayout(&group);
        column->addWidget(&button);
    }

    // The root stands first because members are destroyed in reverse order: the children leave it
    // before it goes, so it does not try to delete them.
    QWidget root;
    Label big{&root};
    QLabel bold{QStringLiteral("fett"), &root};
    PaintBox box{&root};
    QGroupBox group{&root};
    QRadioButton button{QStringLiteral("schrittweise"), &group};
};

TEST(LayoutZoom, EnlargesPlacesFontsAndPicturesFromTheUnzoomedLayout)
{
    Layout layout;
    const qreal rootSize = layout.root.font().pointSizeF();
    const QSize bigSize = layout.big.size();
    // The column places the button once the window is shown and its events have run; read earlier,
    // the place would not be the one to compare with at the end.
    layout.root.show();
    testing::Settle();
    const QRect buttonPlace = layout.button.geometry();

    // Twice, to see that the factors do not pile up.
    for (int round = 0; round < 2; ++round) {
        // The second call must start from the unzoomed 400 x 200. Multiplied up, 1.25 and 1.5
        // would make 1.875 and a root of 750 x 375 instead of 600 x 300.
        ZoomLayout(layout.root, 1.25);
        ZoomLayout(layout.root, 1.5);
        EXPECT_EQ(layout.root.size(), QSize(600, 300));
        EXPECT_EQ(layout.big.pos(), QPoint(15, 30));
        EXPECT_EQ(layout.big.font().pointSizeF(), 15);
        EXPECT_EQ(layout.bold.geometry(), QRect(15, 90, 180, 30));
        EXPECT_EQ(layout.bold.font().pointSizeF(), rootSize * 1.5) << "the size its parent has";
        EXPECT_TRUE(layout.bold.font().bold());
        EXPECT_EQ(layout.button.font().pointSizeF(), rootSize * 1.5);
        EXPECT_EQ(layout.box.geometry(), QRect(225, 15, 150, 120));
        EXPECT_EQ(layout.box.canvasSize(), QSize(100, 80)) << "the drawings keep their coordinates";

        // The picture at the finer resolution: a line across the canvas
        // crosses the whole zoomed box.
        layout.box.erase();
        layout.box.canvas().setPen(Qt::black, 1, Canvas::PenStyle::Solid);
        // Canvas row 40 lands on picture row 40 * 1.5 = 60 and the line's end at 100 on 150, so
        // the pixel at 148 shows that the drawing was scaled with the box.
        layout.box.canvas().moveTo(0, 40);
        layout.box.canvas().lineTo(100, 40);
        const QImage& picture = layout.box.image();
        EXPECT_EQ(picture.size(), QSize(150, 120));
        EXPECT_EQ(picture.devicePixelRatio(), 1.5);
        EXPECT_TRUE(testing::IsBlack(QColor(picture.pixel(0, 60))));
        EXPECT_TRUE(testing::IsBlack(QColor(picture.pixel(148, 60))));

        ZoomLayout(layout.root, 1);
        EXPECT_EQ(layout.root.size(), QSize(400, 200));
        EXPECT_EQ(layout.big.geometry(), QRect(QPoint(10, 20), bigSize));
        EXPECT_EQ(layout.big.font().pointSizeF(), 10);
        EXPECT_EQ(layout.bold.geometry(), QRect(10, 60, 120, 20));
        EXPECT_EQ(layout.bold.font().pointSizeF(), rootSize);
        EXPECT_FALSE(layout.root.testAttribute(Qt::WA_SetFont)) << "the root inherits again";
        EXPECT_EQ(layout.box.geometry(), QRect(150, 10, 100, 80));
        EXPECT_EQ(layout.box.image().size(), QSize(100, 80));
        EXPECT_EQ(layout.box.image().devicePixelRatio(), 1);
        // The column moves the button back when its events run, so they must run before the places
        // are compared.
        testing::Settle();
        EXPECT_EQ(layout.button.geometry(), buttonPlace);
    }
}

TEST(LayoutZoom, ALabelThatChangedItsTextFitsItAgain)
{
    Layout layout;
    ZoomLayout(layout.root, 2);
    // The longer text is set at zoom 2, so the size the label had before the zoom no longer fits
    // it. Going back must measure the text again and still restore the old place.
    layout.big.setCaption(QStringLiteral("Winkel: 300°, ein längerer Text"));
    const int zoomedWidth = layout.big.width();
    ZoomLayout(layout.root, 1);
    EXPECT_EQ(layout.big.pos(), QPoint(10, 20));
    EXPECT_LT(layout.big.width(), zoomedWidth);
    EXPECT_EQ(layout.big.width(), layout.big.fontMetrics().horizontalAdvance(layout.big.text()) +
                                      layout.big.contentsMargins().left() + layout.big.contentsMargins().right() +
                                      2 * layout.big.margin());
}

TEST(LayoutZoom, FactorOneOnAnUnzoomedLayoutChangesNothing)
{
    Layout layout;
    ZoomLayout(layout.root, 1);
    // Qt sets this attribute when a widget gets a font of its own, so false shows that the root
    // still inherits.
    EXPECT_FALSE(layout.root.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(layout.big.pos(), QPoint(10, 20));
    EXPECT_EQ(layout.box.zoom(), 1);
}

} // namespace
} // namespace orbisk
