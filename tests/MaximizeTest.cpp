// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "platform/Form.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// A window that is maximised at the size it has already gets no size change
// from the window system; its held activation must come all the same.
TEST(Maximize, AtTheSizeItHasTheHeldActivationStillComes)
{
    Form other;
    Form form;
    other.show();
    form.show();
    form.maximize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized() && form.isActiveWindow(); }, 5000));
    const QRect maximized = form.geometry();
    form.showNormal();
    testing::Settle();
    form.setGeometry(maximized);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 5000));
    testing::Settle();
    ASSERT_EQ(form.geometry(), maximized);

    QSignalSpy activations(&form, &Form::activated);
    QSignalSpy resizes(&form, &Form::resized);
    form.maximize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() > 0; }, 5000));
    EXPECT_EQ(activations.count(), 1);
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.geometry(), maximized);
    EXPECT_EQ(resizes.count(), 0);
}

} // namespace
} // namespace orbisk
