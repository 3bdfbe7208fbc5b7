// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>

#include <random>
#include <string>

#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

class PartialErase : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    PartialErase() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}
};

// The boxes erase only what was drawn since their last erase. Over a random
// sequence of refreshes, sweeps, resets, modes and "Ansicht" items, every
// erase leaves the picture as an erase of all of it: so every later picture
// is the one a whole erase would have given.
TEST_F(PartialErase, LeavesThePicturesAsAWholeEraseDoes)
{
    std::mt19937 random(2026);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const counts[] = {"1", "2", "3", "4", "5", "6", "8", "0", ""};
    const char* const lengths[] = {"0,5", "1", "2,5", "3", "10", "-2", "0,1"};
    const char* const items[] = {"Theoriekurve1", "Anpassen1", "Pfeilspitzen1", "WinkelEinzeichnen1"};
    PaintBox* const boxes[] = {diagram, graph, marker};
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
        const int action = below(10);
        std::string what;
        if (action < 5) {
            set(counts[below(9)], lengths[below(7)], below(361));
            form->Button1click();
            what = "refresh";
        } else if (action == 5) {
            selectMode(below(3));
            what = "mode";
        } else if (action == 6) {
            set(counts[below(7)], lengths[below(7)]);
            form->Button2Click();
            what = "sweep";
        } else if (action == 7) {
            Find<QAction>(form.get(), below(2) ? "Neu1" : "GraphLoeschen1")->trigger();
            what = "reset or clear";
        } else {
            Find<QAction>(form.get(), items[below(4)])->toggle();
            check->setChecked(below(2));
            what = "view item";
        }
        errors.boxes.clear();
        // Now and then, so that strokes pile up between erases.
        if (below(4) == 0) {
            PaintBox* box = boxes[below(3)];
            ASSERT_TRUE(testing::ErasesAsWhole(*box)) << "step " << step << " after " << what;
        }
    }
}

} // namespace
} // namespace orbisk
