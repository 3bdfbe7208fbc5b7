// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QSignalSpy>

#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// Tests the four menu jumps that move the slider to the next or previous minimum or maximum. A
// table describes each jump, and the tests run through it or pick entries by index. They press the
// keys or trigger the menu item, then read the slider, the labels, the refresh signal and the
// recorded error boxes. One test walks the whole range for many inputs, while the others check
// exact angles, wrong inputs and the menu items themselves.
struct Jump {
    const char* item;
    const char* name;
    QKeySequence keys;
    int step;
    bool minimum;
};
// Tests below use these entries by index, 0 and 1 for the minima, 2 and 3 for the maxima, so a new
// entry belongs at the end. The loop over the menu items counts to 4 and has to grow with the
// table.
const Jump Jumps[] = {
    {"NaechstesMinimum1", "Nächstes Minimum", QKeySequence(Qt::CTRL | Qt::Key_Right), +1, true},
    {"VorherigesMinimum1", "Vorheriges Minimum", QKeySequence(Qt::CTRL | Qt::Key_Left), -1, true},
    {"NaechstesMaximum1", "Nächstes Maximum", QKeySequence(Qt::CTRL | Qt::Key_Up), +1, false},
    {"VorherigesMaximum1", "Vorheriges Maximum", QKeySequence(Qt::CTRL | Qt::Key_Down), -1, false},
};

class AngleJumps : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    // The window base is listed before the controls base and so is built first; the controls are
    // looked up in its form.
    AngleJumps() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    // The keys as a user presses them, with the slider focused.
    void press(const Jump& jump)
    {
        slider->setFocus();
        QTest::keySequence(slider, jump.keys);
    }

    // Minima and maxima are named in different labels, and a maximum counts whether it is a
    // secondary or a principal one.
    bool showsSituation(const Jump& jump) const
    {
        if (jump.minimum)
            return label9->text() == "Minimum";
        return label7->text() == "Zwischenmaximum" || label7->text() == "Hauptmaximum";
    }
};

TEST_F(AngleJumps, EachJumpLandsWhereTheLabelNamesItAndTheLastOneDoesNothing)
{
    // The length, even a negative one, changes how large the sum is but not at which angles it
    // peaks or vanishes. Upward jumps start at 0 and downward ones at 360, so each run crosses the
    // whole range.
    for (int count = 1; count <= 6; ++count)
        for (const char* length : {"1", "3", "-3"})
            for (const Jump& jump : Jumps) {
                SCOPED_TRACE(::testing::Message() << jump.name << ", count " << count << ", length " << length);
                set(QByteArray::number(count).constData(), length, jump.step > 0 ? 0 : 360);
                form->Button1click();
                int landings = 0;
                for (;;) {
                    const int before = slider->value();
                    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
                    press(jump);
                    if (slider->value() == before) {
                        EXPECT_EQ(refreshes.count(), 0) << "no jump, no refresh";
                        break;
                    }
                    ++landings;
                    EXPECT_EQ(refreshes.count(), 1);
                    EXPECT_EQ(slider->value() > before, jump.step > 0) << "from " << before;
                    EXPECT_TRUE(showsSituation(jump)) << "at " << slider->value();
                    // Moving one way through 0 to 360 allows at most 360 landings. A jump that
                    // wrapped round or turned back would otherwise keep this loop going for ever.
                    ASSERT_LE(landings, 361);
                }
                // Where a count has minima, there is one to jump to; every
                // count has maxima.
                if (count >= 2 || !jump.minimum)
                    EXPECT_GT(landings, 0);
                else
                    EXPECT_EQ(landings, 0) << "one slit has no minimum";
            }
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(AngleJumps, AJumpDrawsWhatTheSliderMovedThereByKeysDraws)
{
    // Four vectors cancel at 90°, 180° and 270°. The secondary maximum between the first two lies
    // at 132°, reached from 0 upwards as well as from 180 downwards; the principal maximum at 0 is
    // the start and is passed over.
    const struct {
        const Jump& jump;
        int from;
        int lands;
    } cases[] = {{Jumps[0], 0, 90}, {Jumps[1], 360, 270}, {Jumps[2], 0, 132}, {Jumps[3], 180, 132}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jump.name);
        testing::ShownMainWindow keyed(QSize(1010, 720));
        testing::MainWindowControls byKeys(keyed.form.get());
        form->Neu1Click();
        keyed.form->Neu1Click();
        set("4", "3", c.from);
        // Two main windows share the keys; the item is the window's own.
        Find<QAction>(form.get(), c.jump.item)->trigger();
        ASSERT_EQ(slider->value(), c.lands);
        // One step short of the target, so that a single press of the right key ends there: 89 for
        // the landing at 90.
        byKeys.set("4", "3", c.lands - 1);
        QTest::keyClick(byKeys.slider, Qt::Key_Right);
        expectSameScreenAs(byKeys);
    }
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(AngleJumps, TheCountAndLengthAreReadAsTheRefreshReadsThem)
{
    // Above 6 the refresh counts six vectors; an empty length is 1.
    set("8", "", 0);
    // Six vectors cancel at 60° and 120°, with the first secondary maximum between them at 87°.
    // Eight would cancel at 45° and 90° and peak near 65°, so the landing shows which count the
    // jump used.
    press(Jumps[2]);
    EXPECT_EQ(slider->value(), 87) << "the first secondary maximum of six slits";
    EXPECT_EQ(count->currentText(), "6") << "written back by the refresh at 87, as at any refresh";
    EXPECT_EQ(label7->text(), "Zwischenmaximum");
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(AngleJumps, ATextThatIsNoNumberShowsItsErrorOnceAndTheAngleStays)
{
    for (const char* which : {"count", "length"}) {
        SCOPED_TRACE(which);
        // Both rounds share one window and its list of boxes; without this the second round would
        // count the first one's error too.
        errors.boxes.clear();
        const bool countWrong = std::string_view(which) == "count";
        set(countWrong ? "vier" : "4", countWrong ? "3" : "drei", 10);
        QSignalSpy refreshes(form.get(), &TForm1::refreshing);
        press(Jumps[0]);
        EXPECT_EQ(slider->value(), 10);
        // No refresh ran, so the one box comes from the jump's own reading of the inputs.
        EXPECT_EQ(refreshes.count(), 0);
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_TRUE(errors.boxes[0].text.contains(countWrong ? u"'vier'" : u"'drei'")) << errors.boxes[0].text.toStdString();
    }
}

TEST_F(AngleJumps, MenuItemsCarryTheKeys)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(Jumps[i].item);
        auto* action = Find<QAction>(form.get(), Jumps[i].item);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(testing::WithoutAccessKey(action->text()), QString::fromUtf8(Jumps[i].name));
        EXPECT_EQ(action->shortcut(), Jumps[i].keys);
        // An application-wide shortcut also works while another window of the program is active.
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
        EXPECT_TRUE(action->toolTip().contains(Jumps[i].minimum ? u"\"Minimum\"" : u"\"Hauptmaximum\""))
            << action->toolTip().toStdString();
    }
}

} // namespace
} // namespace orbisk
