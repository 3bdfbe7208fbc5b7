// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "drawing/IntensityGraph.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::IsRed;

// Drives the main window through its menu keys and menu actions and checks what opens and what is
// painted. The fixture hands the form a help and an info window of its own, so a test can see
// which of them a key brings up. ClearGraph builds on it: it plots, triggers the clearing action
// and compares the painted boxes pixel by pixel with reference boxes drawn by the same drawing
// functions. ShownMainWindow must stay ahead of MainWindowControls among the bases, because the
// second is constructed from the form that the first provides.
class MenuKeys : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    MenuKeys() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get())
    {
        form->setInfoWindows(&help, &info);
    }
    ~MenuKeys() override
    {
        // A failed assertion can leave a test with its menu still open. The popup belongs to the
        // whole application, so it is closed here, before the base destructors run. With no popup,
        // or one that is not a QMenu, nothing happens.
        if (QMenu* open = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr)
            open->close();
    }

    QMenuBar* bar() { return Find<QMenuBar>(form.get(), "MainMenu1"); }

    QWidget help;
    QWidget info;
};

TEST_F(MenuKeys, EveryMenuAndItemHasAnAccessKeyOfItsOwnInItsMenu)
{
    ASSERT_NE(bar(), nullptr);
    ASSERT_FALSE(bar()->actions().isEmpty());
    testing::ExpectAccessKeysWithoutClashes(QStringLiteral("Menüleiste"), bar()->actions());
}

TEST_F(MenuKeys, KeysOpenTheFirstMenuAndTheHelp)
{
    struct Case {
        const char* name;
        QKeySequence keys;
    };
    const Case cases[] = {
        {"F10", QKeySequence(Qt::Key_F10)},
        {"Alt+D", QKeySequence(Qt::ALT | Qt::Key_D)},
    };
    auto* datei = Find<QMenu>(form.get(), "Datei1");
    ASSERT_NE(datei, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->activateWindow();
        testing::Settle();
        // The menu has to be closed beforehand, or its being visible later would prove nothing
        // about the key.
        ASSERT_FALSE(datei->isVisible());
        QTest::keySequence(form.get(), c.keys);
        testing::Settle();
        EXPECT_TRUE(datei->isVisible());
        // Closing it restores the starting state that the next key's round asserts.
        datei->close();
        testing::Settle();
    }
    EXPECT_TRUE(errors.boxes.empty());

    ASSERT_FALSE(help.isVisible());
    QTest::keySequence(form.get(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(Find<QAction>(form.get(), "Hilfe2")->shortcut().toString(QKeySequence::NativeText), "F1");
}

class ClearGraph : public MenuKeys {
protected:
    void clear() { Find<QAction>(form.get(), "GraphLoeschen1")->trigger(); }

    // The graph box drawn afresh by the graph's own operations.
    QImage expectedGraph(std::int32_t count, Extended length, bool withLine)
    {
        PaintBox reference;
        // Size, font and palette all affect the pixels, so they are copied from the real box;
        // otherwise the exact image comparison could fail on equal drawings.
        reference.resize(graph->size());
        reference.setFont(graph->font());
        reference.setPalette(graph->palette());
        // Axes, line and scale are painted in this order because later strokes cover earlier ones
        // where they meet.
        DrawGraphAxes(reference.canvas());
        if (withLine)
            DrawMaximumLine(reference.canvas(), count, length);
        DrawGraphScale(reference.canvas());
        return reference.image();
    }

    QImage expectedMarker(int angle)
    {
        PaintBox reference;
        reference.resize(marker->size());
        reference.setFont(marker->font());
        reference.setPalette(marker->palette());
        DrawPositionMarker(reference.canvas(), angle, MarkerVariant::Reset);
        return reference.image();
    }
};

TEST_F(ClearGraph, StepModeKeepsInputsDiagramAndLabelsAndStartsTheCurveAgain)
{
    for (int angle = 0; angle <= 30; ++angle) {
        set("5", "2", angle);
        form->Button1click();
    }
    // Proves that there is a red curve to lose; without it the check after clearing could pass on
    // a graph that never had one.
    ASSERT_GT(testing::CountPixels(graph, graph->rect(), IsRed), 0);
    // Held by value, so later painting in the box cannot change these pixels.
    const QImage diagramBefore = diagram->image();
    const QString labels[] = {label4->text(), label5->text(), label7->text(), label9->text()};

    clear();

    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_EQ(count->currentText(), "5");
    EXPECT_EQ(length->text(), "2");
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(diagram->image(), diagramBefore);
    const QString labelsAfter[] = {label4->text(), label5->text(), label7->text(), label9->text()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(labelsAfter[i], labels[i]);
    // The line is the one for the inputs still standing, count 5 and length 2; the curve is gone.
    EXPECT_EQ(graph->image(), expectedGraph(5, 2, true));
    EXPECT_EQ(marker->image(), expectedMarker(30));

    // The next step plots one point on the empty frame.
    QTest::keyClick(slider, Qt::Key_Right);
    // Grows into the bounding box of the red pixels: uniting a null rectangle with a pixel's gives
    // just that pixel's.
    QRect red;
    const QImage& after = graph->image();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (IsRed(QColor(after.pixel(x, y))))
                red |= QRect(x, y, 1, 1);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_LE(red.width(), 4);
    EXPECT_LE(red.height(), 4);
    // The slider stood at 30, so one key step plots 31 degrees. The height is taken from the red
    // area itself, so only the column is tested.
    EXPECT_TRUE(red.contains(20 + 15, red.center().y())) << "the point for 31 degrees";
}

TEST_F(ClearGraph, OtherModesAndWaitingTextsClearToTheBareFrame)
{
    struct Case {
        const char* name;
        int mode;
        const char* typedCount; // typed after the last refresh, not taken over
    };
    const Case cases[] = {
        {"whole curve", 1, "4"},
        {"step mode, count typed but not a number", 0, "x"},
        {"step mode after Neu", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (modes->itemIndex() != c.mode)
            selectMode(c.mode);
        form->Neu1Click();
        set("4", "3", 90);
        // The third case enters neither branch, so the graph is cleared in the state that Neu
        // left.
        if (c.mode == 1)
            sweepButton->click();
        else if (c.typedCount)
            form->Button1click();
        if (c.typedCount)
            count->setEditText(QString::fromUtf8(c.typedCount));
        clear();
        EXPECT_TRUE(errors.boxes.empty());
        // After Neu or outside step mode there is no line to keep.
        const bool line = c.mode == 0 && c.typedCount;
        // Only the second case expects a line, and it is the one for count 4, used by the last
        // refresh, not for the waiting text "x".
        EXPECT_EQ(graph->image(), expectedGraph(4, 3, line));
        EXPECT_EQ(marker->image(), expectedMarker(90));
        // Clearing must not throw away what the user has typed but not yet applied; the third case
        // has no such text.
        if (c.typedCount) {
            EXPECT_EQ(count->currentText(), QString::fromUtf8(c.typedCount));
        }
    }
}

} // namespace
} // namespace orbisk
