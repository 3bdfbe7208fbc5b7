// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QSignalSpy>
#include <QSpinBox>

#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// Two windows with the same inputs: one takes its angle from the dialog,
// the other from the slider's keys; both must show the same.
class AngleDialog : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    AngleDialog() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    // Types the keys into the dialog's spin box, as a user would.
    void enterAngle(const QString& typed, Qt::Key close)
    {
        testing::ModalDialogDriver driver([&](QWidget& dialog) {
            auto* box = dialog.findChild<QSpinBox*>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->minimum(), 0);
            EXPECT_EQ(box->maximum(), 360);
            EXPECT_EQ(box->value(), slider->value()) << "starts at the slider's angle";
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, close);
        });
        Find<QAction>(form.get(), "WinkelEingeben1")->trigger();
        EXPECT_EQ(driver.dialogs, 1);
    }
};

TEST_F(AngleDialog, OkDrawsWhatTheSliderMovedThereByKeysDraws)
{
    struct Case {
        const char* count;
        const char* length;
        int angle;
    };
    const Case cases[] = {{"4", "3", 90}, {"3", "2", 180}, {"6", "1", 360}, {"2", "3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        testing::ShownMainWindow keyed(QSize(1010, 720));
        testing::MainWindowControls byKeys(keyed.form.get());
        // Both graphs empty, in step mode, before the one step.
        form->Neu1Click();
        keyed.form->Neu1Click();
        set(c.count, c.length, 0);
        byKeys.set(c.count, c.length, 0);

        QSignalSpy refreshes(form.get(), &TForm1::refreshing);
        enterAngle(QString::number(c.angle), Qt::Key_Return);
        EXPECT_EQ(refreshes.count(), 1);
        EXPECT_EQ(slider->value(), c.angle);

        // The keys' way: one step from the angle before.
        byKeys.slider->setValue(c.angle - 1);
        QTest::keyClick(byKeys.slider, Qt::Key_Right);
        ASSERT_EQ(byKeys.slider->value(), c.angle);

        EXPECT_EQ(label5->text(), QStringLiteral("Winkel: %1°").arg(c.angle));
        expectSameScreenAs(byKeys);
    }
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(AngleDialog, EscapeChangesNothing)
{
    set("5", "2", 40);
    form->Button1click();
    const QImage diagramBefore = diagram->image();
    const QImage graphBefore = graph->image();
    const QString labelBefore = label5->text();
    QSignalSpy refreshes(form.get(), &TForm1::refreshing);

    enterAngle(QStringLiteral("90"), Qt::Key_Escape);

    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(label5->text(), labelBefore);
    EXPECT_EQ(diagram->image(), diagramBefore);
    EXPECT_EQ(graph->image(), graphBefore);
    EXPECT_TRUE(errors.boxes.empty());
}

// The spin box takes no more than 360; the rest of a longer number is not
// typed in.
TEST_F(AngleDialog, TextsBeyondTheRangeAreNotTakenIn)
{
    enterAngle(QStringLiteral("400"), Qt::Key_Return);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(AngleDialog, AWrongLengthShowsTheRefreshsErrorOnceWithTheAngleTaken)
{
    set("4", "abc", 0);
    enterAngle(QStringLiteral("90"), Qt::Key_Return);
    EXPECT_EQ(slider->value(), 90);
    EXPECT_EQ(label5->text(), QStringLiteral("Winkel: 90°"));
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_TRUE(errors.boxes[0].text.contains(u"'abc'"));
}

} // namespace
} // namespace orbisk
