// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapLoader.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orbisk {
namespace {

// The logo the build draws is written by Qt's BMP writer; the start screen
// reads it with our own decoder, which must take it and agree with Qt's
// reader pixel for pixel.
TEST(LogoFile, BuiltLogoLoadsWithTheSamePixelsAsQtReadsThem)
{
    const QImage ours = LoadBitmapFile(ORBISK_BUILT_LOGO);
    const QImage qts(QStringLiteral(ORBISK_BUILT_LOGO), "BMP");
    ASSERT_FALSE(qts.isNull());
    EXPECT_EQ(ours.size(), QSize(225, 81));
    EXPECT_EQ(ours, qts.convertToFormat(ours.format()));
}

} // namespace
} // namespace orbisk
