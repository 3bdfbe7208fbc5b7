// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/IntensityCurves.h"
#include "model/Theory.h"

namespace orbisk {
namespace {

// Sorts measured points into curves, one for each pair of count and length, and turns them into
// CSV text or a greatest intensity. Curves stay in the order of their first point and are looked
// up by index, while the points inside a curve are kept by ascending angle, whatever order they
// arrive in.
TEST(IntensityCurves, PointsGoToTheirCurveByAngleOncePerAngle)
{
    IntensityCurves curves;
    const CurveKey four{4, 3, 4}, two{2, 3, 2};
    curves.add({four, 90, 1});
    curves.add({two, 10, 5});
    curves.add({four, 10, 2});
    curves.add({four, 90, 7}); // the same angle again replaces
    curves.add({four, 45, 3});
    ASSERT_EQ(curves.curves().size(), 2u);
    EXPECT_EQ(curves.find(4, 3), 0u);
    EXPECT_EQ(curves.find(2, 3), 1u);
    EXPECT_EQ(curves.find(4, 2), IntensityCurves::None);
    const auto& points = curves.curves()[0].Points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].AngleDegrees, 10);
    EXPECT_EQ(points[1].AngleDegrees, 45);
    EXPECT_EQ(points[2].AngleDegrees, 90);
    EXPECT_EQ(points[2].Magnitude, 7);
    EXPECT_EQ(points[2].Intensity(), 49);
    // 144 is (4 * 3) squared, taken from the curve's key; the strongest stored point has just 49.
    EXPECT_EQ(GreatestOfCurves(curves), 144);
    curves.clear();
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(GreatestOfCurves(curves), 0);
}

TEST(IntensityCurves, NumbersAreWrittenForGermanSpreadsheets)
{
    const struct {
        Extended value;
        const char* text;
    } cases[] = {{144, "144"},     {2.5L, "2,5"},          {0, "0"},
                 {-3, "-3"},       {0.1L, "0,1"},          {143.95061728395061L, "143,9506172839506"},
                 {1e-20L, "1e-20"}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvNumber(c.value), c.text) << c.text;

    IntensityCurves curves;
    // The angles go in backwards, yet the row for 0 is written before the one for 180.
    curves.add({{2, 2.5L, 2}, 180, 0});
    curves.add({{2, 2.5L, 2}, 0, 5});
    EXPECT_EQ(CurvesCsv(curves), "\xEF\xBB\xBF"
                                 "Anzahl;L\xC3\xA4nge;Winkel;Intensit\xC3\xA4t;Betrag\n"
                                 "2;2,5;0;25;5\n"
                                 "2;2,5;180;0;0\n");
}

TEST(IntensityCurves, RelativeIntensityIsHeldToZeroAndOne)
{
    EXPECT_EQ(RelativeIntensity(36, 2, 3), 1);
    EXPECT_EQ(RelativeIntensity(9, 2, 3), 0.25L);
    // The reference is (2 * 3) squared = 36, so 37 would come out slightly above one.
    EXPECT_EQ(RelativeIntensity(37, 2, 3), 1);
    // A zero count or length makes that reference zero; the result is then 0, not a division by
    // zero.
    EXPECT_EQ(RelativeIntensity(5, 0, 3), 0);
    EXPECT_EQ(RelativeIntensity(5, 3, 0), 0);
    EXPECT_EQ(RelativeIntensity(36, 2, -3), 1);
}

} // namespace
} // namespace orbisk
