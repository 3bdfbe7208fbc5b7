// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ansicht → Vollbild" on a projector's screen of 1920 x 1080 (run as
// projector.*): the window full screen, the layout zoomed as --zoom fit
// zooms it, and back.

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "drawing/PhasorDiagram.h"
#include "forms/LayoutFit.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

class FullScreen : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    FullScreen() : MainWindowControls(form.get())
    {
        form->showMaximized();
        testing::Settle();
    }

    QAction* item() { return Find<QAction>(form.get(), "Vollbild1"); }
    QSize screenSize() const { return form->screen()->geometry().size(); }
};

TEST_F(FullScreen, TheItemIsOffAtStartAndF11SwitchesIt)
{
    auto* menu = Find<QMenu>(form.get(), "Ansicht1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(item()));
    EXPECT_EQ(testing::WithoutAccessKey(item()->text()), "Vollbild");
    EXPECT_TRUE(item()->isCheckable());
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(item()->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_FALSE(item()->toolTip().isEmpty());
    EXPECT_FALSE(form->isFullScreen());

    QTest::keyClick(form.get(), Qt::Key_F11);
    testing::Settle();
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(form->size(), screenSize());

    QTest::keyClick(form.get(), Qt::Key_F11);
    testing::Settle();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_TRUE(form->isMaximized());
    EXPECT_FALSE(item()->isChecked());
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(FullScreen, TheLayoutAndPicturesTakeTheFitOfTheWholeScreen)
{
    ASSERT_EQ(screenSize(), QSize(1920, 1080)) << "run on tests/screens/projector.json";
    // The free area's fit for --zoom fit, less the frame that full screen lacks.
    const double factor = FitZoomPercent(screenSize(), 1, QSize()) / 100.0;
    EXPECT_EQ(factor, 1.5);
    set("4", "3", 40);
    form->Button1click();
    const QImage plain = diagram->image();
    const qreal labelPoints = label5->font().pointSizeF();

    item()->setChecked(true);
    testing::Settle();
    ASSERT_TRUE(form->isFullScreen());
    EXPECT_EQ(diagram->size(), QSize(705, 505) * factor);
    EXPECT_EQ(diagram->canvasSize(), QSize(705, 505));
    EXPECT_EQ(diagram->image().devicePixelRatio(), factor);
    EXPECT_EQ(diagram->pos(), QPoint(8, 152) * factor);
    EXPECT_EQ(label5->font().pointSizeF(), labelPoints * factor);
    // The window's resize drew the diagram anew at the finer resolution: a
    // dot of radius 3 is 9 pixels across.
    form->Button1click();
    const QImage& zoomed = diagram->image();
    EXPECT_EQ(zoomed.size(), QSize(705, 505) * factor);
    const QPoint firstTip = QPoint(240, 280) * factor;
    EXPECT_TRUE(testing::IsBlack(QColor(zoomed.pixel(firstTip + QPoint(3, 0)))));
    EXPECT_TRUE(testing::IsBlack(QColor(zoomed.pixel(firstTip - QPoint(4, 0)))));

    QTest::keyClick(form.get(), Qt::Key_Escape);
    testing::Settle();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(diagram->size(), QSize(705, 505));
    form->Button1click();
    EXPECT_EQ(diagram->image(), plain) << "the pictures as before";
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(FullScreen, EscapeActsOnlyInFullScreenAndTheItemFollowsTheWindow)
{
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    testing::Settle();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(refreshes.count(), 0);

    // The window manager may end the full screen by itself.
    form->showFullScreen();
    testing::Settle();
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(diagram->canvasSize(), QSize(705, 505));
    EXPECT_GT(diagram->width(), 705);
    form->showMaximized();
    testing::Settle();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(diagram->size(), QSize(705, 505));
    EXPECT_TRUE(errors.boxes.empty());
}

} // namespace
} // namespace orbisk
