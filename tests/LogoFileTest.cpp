// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapLoader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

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

QImage Rendered(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    p.end();
    return image;
}

struct Difference {
    double mean = 0;   // of the largest channel difference, alpha included
    int farApart = 0;  // pixels with a channel more than 16 levels off
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.mean += most;
            d.farApart += most > 16 ? 1 : 0;
        }
    }
    d.mean /= a.width() * a.height();
    return d;
}

QImage Icon(int side)
{
    const QString path = QStringLiteral(ORBISK_BUILT_ICONS "/%1x%1/apps/orbisk.png").arg(side);
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The scalable icon is the 256-pixel icon's drawing: rendered at that size
// it shows the same picture, up to the renderers' antialiasing.
TEST(IconFiles, ScalableIconShowsTheLargestIconsPicture)
{
    QSvgRenderer svg(QStringLiteral(ORBISK_BUILT_ICONS "/scalable/apps/orbisk.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 256, 256));
    EXPECT_EQ(svg.defaultSize(), QSize(256, 256));

    const QImage png = Icon(256);
    ASSERT_EQ(png.size(), QSize(256, 256));
    const Difference same = Compare(Rendered(svg, png.size()), png);
    EXPECT_LT(same.mean, 1.0);
    EXPECT_LT(same.farApart, 256 * 256 / 1000);

    // The comparison tells pictures apart: the 128-pixel icon, scaled up,
    // has its strokes a little off and fails it.
    const QImage scaled = Icon(128).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(Compare(scaled, png).farApart, 256 * 256 / 1000);
}

} // namespace
} // namespace orbisk
