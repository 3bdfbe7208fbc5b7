// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>

#include <chrono>
#include <functional>

#include "platform/StepClock.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// Ticks when the test says so.
class ManualClock : public StepClock {
public:
    void start(std::chrono::milliseconds every) override
    {
        // Recorded, not acted on: no real time passes here, so a test reads the rate from this
        // value, as 100 ms means 10 ticks a second.
        interval = every;
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }
    // The loop ticks whether or not the clock is running, so a test can send a late tick after a
    // stop and see what the window does with it.
    void advance(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            tick();
    }

    std::chrono::milliseconds interval{0};

private:
    bool running_ = false;
};

// ShownMainWindow must stay the first base: bases are built in the order they are declared, and
// MainWindowControls is handed form.get(), which comes from there.
class Animation : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    Animation() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get())
    {
        auto owned = std::make_unique<ManualClock>();
        // Taken before the move, which leaves owned empty. The form owns the clock from then on,
        // and this pointer just drives it.
        clock = owned.get();
        form->setAnimationClock(std::move(owned));
    }

    QAction* item(const char* name) { return Find<QAction>(form.get(), name); }

    // As the user starts it: the key, or the item where another main window
    // shares the key.
    void start(bool byKey = true)
    {
        if (byKey)
            QTest::keySequence(form.get(), QKeySequence(Qt::Key_F6));
        else
            item("Animation1")->trigger();
        // A failed ASSERT leaves this helper, not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(clock->running());
        ASSERT_TRUE(item("Animation1")->isChecked());
    }

    // Both signs must agree: a halted clock with the item still checked does not count as stopped.
    bool stopped() { return !clock->running() && !item("Animation1")->isChecked(); }

    ManualClock* clock = nullptr;
};

TEST_F(Animation, SpeedsAreTenThirtyAndNinetyDegreesASecond)
{
    const struct {
        const char* item;
        double degreesPerSecond;
    } cases[] = {{"Langsam1", 10}, {"Mittel1", 30}, {"Schnell1", 90}};
    EXPECT_TRUE(item("Mittel1")->isChecked()) << "the middle one to begin with";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        item(c.item)->trigger();
        EXPECT_TRUE(item(c.item)->isChecked());
        start();
        // Whole milliseconds cannot give 30 or 90 a second exactly: 33 ms is 30.3 and 11 ms is
        // 90.9, hence the margin of a tenth below.
        const double perSecond = 1000.0 / static_cast<double>(clock->interval.count());
        EXPECT_NEAR(perSecond, c.degreesPerSecond, c.degreesPerSecond * 0.1);
        item("Animation1")->trigger();
        EXPECT_TRUE(stopped()) << "the item again";
    }
    // Another speed while it runs takes effect at once.
    start();
    // The loop ended with "Schnell1" chosen, so this goes from 90 down to 10 degrees a second
    // without a stop in between.
    item("Langsam1")->trigger();
    EXPECT_EQ(clock->interval, std::chrono::milliseconds(100));
    EXPECT_FALSE(item("Schnell1")->isChecked());
    EXPECT_TRUE(clock->running());
}

// A full pass at "Schnell" is the slider walked from 0 to 360 by the user:
// one refresh per degree, the same step-mode curve.
TEST_F(Animation, AFullPassIsThreeHundredSixtySliderStepsAndStopsAt360)
{
    testing::ShownMainWindow keyed(QSize(1010, 720));
    testing::MainWindowControls byKeys(keyed.form.get());
    form->Neu1Click();
    keyed.form->Neu1Click();
    item("Schnell1")->trigger();

    // Created after "Neu" and the speed choice, so refreshes from those do not enter the count.
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    start(false);
    EXPECT_EQ(refreshes.count(), 0) << "the first step comes with the first tick";
    for (int angle = 1; angle <= 360; ++angle) {
        clock->advance();
        ASSERT_EQ(slider->value(), angle);
        ASSERT_EQ(refreshes.count(), angle);
    }
    // The tick that reaches 360 also ends the run; the extra tick below must then add no refresh.
    EXPECT_TRUE(stopped());
    clock->advance();
    EXPECT_EQ(refreshes.count(), 360);

    for (int angle = 1; angle <= 360; ++angle)
        QTest::keyClick(byKeys.slider, Qt::Key_Right);
    expectSameScreenAs(byKeys);
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(Animation, RepeatRunsOnFromZeroAndAStartAt360BeginsAtZero)
{
    set("4", "3", 358);
    // From 358 with repeat on, the turn shows 360 and then 0 as two separate steps, so neither end
    // of the slider is skipped.
    item("Wiederholen1")->setChecked(true);
    start();
    for (const int expected : {359, 360, 0, 1}) {
        clock->advance();
        EXPECT_EQ(slider->value(), expected);
    }
    EXPECT_TRUE(clock->running());
    item("Animation1")->trigger();

    item("Wiederholen1")->setChecked(false);
    set("4", "3", 360);
    // At 360 with repeat off, a start must not end at once: two ticks lead to 0 and then 1.
    start();
    clock->advance(2);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_TRUE(clock->running());
}

TEST_F(Animation, EveryWayOfTakingTheAngleBackStopsIt)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        int angleAfter; // the slider after the act; -1: where the act leaves it
    };
    const Case cases[] = {
        {"a key on the slider", [&] { QTest::keyClick(slider, Qt::Key_Right); }, 14},
        {"a press on the slider",
         [&] { QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 2));
               // Near the right end, far from a handle at 13 of 360. Where the slider lands
               // depends on how it handles the press, so this case fixes no angle.
               QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 2)); },
         -1},
        {"Neu", [&] { item("Neu1")->trigger(); }, 0},
        {"a mode change", [&] { selectMode(1); }, 0},
        {"the item again", [&] { QTest::keySequence(form.get(), QKeySequence(Qt::Key_F6)); }, 13},
        {"a jump", [&] { item("NaechstesMinimum1")->trigger(); }, 90},
        {"the angle dialog", [&] {
             // The driver has to exist before the item is triggered, so that it is ready when the
             // dialog comes up. The tick it sends must leave the angle at 13.
             testing::ModalDialogDriver driver([&](QWidget& dialog) {
                 clock->advance(); // a tick while the dialog is up
                 QTest::keyClick(&dialog, Qt::Key_Escape);
             });
             item("WinkelEingeben1")->trigger();
         }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode change case leaves mode 1 selected, so later cases have to go back to mode 0
        // first.
        if (modes->itemIndex() != 0)
            selectMode(0);
        set("4", "3", 10);
        start();
        // Three ticks from 10 give 13, the angle that the cases count from: the right key makes it
        // 14, while stopping by the item keeps it.
        clock->advance(3);
        ASSERT_EQ(slider->value(), 13);
        c.act();
        EXPECT_TRUE(stopped());
        const int after = slider->value();
        if (c.angleAfter >= 0) {
            EXPECT_EQ(after, c.angleAfter);
        }
        clock->advance(3);
        EXPECT_EQ(slider->value(), after) << "no step after the stop";
    }
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(Animation, AModalBoxStopsItAtTheNextTick)
{
    set("4", "3", 10);
    start();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Orbisk"), QStringLiteral("Pause"), QMessageBox::Ok, form.get());
    // Shown with show() rather than exec(), so the test keeps control while the box is modal and
    // can send the ticks itself.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    testing::Settle();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);
    clock->advance(3);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(refreshes.count(), 0);
}

TEST_F(Animation, AnErrorInARefreshStopsItWithOneBox)
{
    for (const char* length : {"abc", "-10000"}) {
        SCOPED_TRACE(length);
        // Emptied for each length, or the second pass would count the first one's box as well.
        errors.boxes.clear();
        set("6", length, 10);
        start();
        // Five ticks but one box: the first failing refresh has to stop the run, or each further
        // tick would bring up another.
        clock->advance(5);
        EXPECT_TRUE(stopped());
        EXPECT_EQ(slider->value(), 11) << "the step is taken, the refresh fails";
        EXPECT_EQ(errors.boxes.size(), 1u);
    }
}

} // namespace
} // namespace orbisk
