// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <vector>

#include "app/Startup.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

// The program as start-up leaves it after "Start".
class FocusOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows = CreateWindows();
        testing::Settle();
        // This click brings up the main window, so events are settled again before a test looks at
        // the focus.
        windows->Form4->Button2Click();
        testing::Settle();
        main = windows->Form1.get();
        controls = std::make_unique<testing::MainWindowControls>(main);
    }

    // The control that holds the focus, seen through the combo box's editor.
    QWidget* focused() const
    {
        QWidget* widget = QApplication::focusWidget();
        // The combo box's inner line edit can be the widget with the focus. Tests compare against
        // the combo box itself.
        if (widget && widget == controls->count->lineEdit())
            return controls->count;
        return widget;
    }

    // Needs a focused widget to start from. That widget is not in the result, which lists where
    // each step arrived.
    std::vector<QWidget*> walk(Qt::KeyboardModifiers modifiers, int steps) const
    {
        std::vector<QWidget*> seen;
        for (int i = 0; i < steps; ++i) {
            // The key goes to the real focus holder, asked for anew at each step, not to the combo
            // box standing in for its editor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen.push_back(focused());
        }
        return seen;
    }

    // Declared first and so destroyed last: it outlives the windows.
    testing::ErrorBoxRecorder errors;
    std::unique_ptr<Windows> windows;
    // Borrowed from windows, which owns the form.
    TForm1* main = nullptr;
    std::unique_ptr<testing::MainWindowControls> controls;
};

TEST_F(FocusOrder, AfterStartTheCountBoxHasTheFocus)
{
    ASSERT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), controls->count);
}

TEST_F(FocusOrder, TabAndShiftTabWalkTheControlsWithTheCheckedItemOfTheGroup)
{
    struct Case {
        const char* name;
        int mode;
    };
    for (const Case c : {Case{"sweep button disabled", 0}, Case{"sweep button enabled", 1}}) {
        SCOPED_TRACE(c.name);
        controls->selectMode(c.mode);
        ASSERT_EQ(controls->sweepButton->isEnabled(), c.mode == 1);
        controls->count->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(focused(), controls->count);

        // The group adds one stop, its checked item. Mode 0 gives five steps and mode 1 six, with
        // the sweep button after the group.
        std::vector<QWidget*> chain{controls->length, controls->modeButton(c.mode)};
        if (c.mode == 1)
            chain.push_back(controls->sweepButton);
        chain.insert(chain.end(), {controls->slider, controls->check, controls->count});
        EXPECT_EQ(walk(Qt::NoModifier, static_cast<int>(chain.size())), chain);

        // The reversed chain without its first entry, the count box, which is appended as the last
        // stop.
        std::vector<QWidget*> back(chain.rbegin() + 1, chain.rend());
        back.push_back(controls->count);
        // No new setFocus is needed, since the forward walk ended on the count box.
        EXPECT_EQ(walk(Qt::ShiftModifier, static_cast<int>(back.size())), back);
    }
}

TEST_F(FocusOrder, ArrowsMoveInsideTheGroupAndSelectTheMode)
{
    controls->modeButton(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(controls->modeButton(0), Qt::Key_Down);
    testing::Settle();
    EXPECT_EQ(focused(), controls->modeButton(1));
    // The arrow key moves the selection along with the focus.
    EXPECT_EQ(controls->modes->itemIndex(), 1);
    EXPECT_TRUE(controls->sweepButton->isEnabled()) << "the group's click ran";
    // Tab now leaves from the newly checked item to the enabled button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), controls->sweepButton);
}

} // namespace
} // namespace orbisk
