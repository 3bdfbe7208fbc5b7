// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "MainWindowControls.h"

namespace orbisk {
namespace {

// The axis names lie on the graph: on the window both they and every
// stroke of the graph under them show.
TEST(AxisNames, ShowOverTheGraphWithoutHidingItsStrokes)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    testing::MainWindowControls controls(shown.form.get());
    // Two vectors of length 6,5: the maximum line's number lies under "I".
    controls.set("2", "6,5", 40);
    shown.form->Button1click();
    testing::Settle();
    ASSERT_TRUE(shown.errors.boxes.empty());

    const QImage window = shown.form->grab().toImage();
    const QImage& graph = controls.graph->image();
    for (const char* name : {"Label6", "Label8"}) {
        SCOPED_TRACE(name);
        auto* label = testing::Find<Label>(shown.form.get(), name);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        const QRect onGraph(label->pos() - controls.graph->pos(), label->size());
        int strokes = 0;
        int ink = 0;
        for (int y = onGraph.top(); y <= onGraph.bottom(); ++y)
            for (int x = onGraph.left(); x <= onGraph.right(); ++x) {
                const QPoint at = controls.graph->mapTo(shown.form.get(), QPoint(x, y));
                const bool drawn = testing::IsBlack(QColor(graph.pixel(x, y)));
                const bool dark = testing::IsBlack(QColor(window.pixel(at)));
                if (drawn) {
                    ++strokes;
                    EXPECT_TRUE(dark) << "stroke hidden at " << x << "," << y;
                } else {
                    ink += dark ? 1 : 0;
                }
            }
        EXPECT_GT(strokes, 3) << "the graph draws under the name";
        EXPECT_GT(ink, 3) << "the name itself shows";
    }
}

} // namespace
} // namespace orbisk
