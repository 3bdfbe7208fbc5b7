// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "model/PhasorChain.h"
#include "model/Theory.h"

namespace orbisk {
namespace {

TEST(TheoreticalIntensity, IsTheSquaredAmplitudeOfTheChain)
{
    struct Case {
        std::size_t vectors;
        Extended length;
        Extended angle;
        Extended intensity;
    };
    const Case cases[] = {
        {2, 3, 0, 36},    {2, 3, 90, 18},  {2, 3, 180, 0},  {2, 3, 270, 18}, {2, 3, 360, 36},
        {4, 3, 60, 27},   {4, 3, 90, 0},   {4, 3, 120, 9},  {4, 3, 720, 144}, {6, 3, 0, 324},
        {1, 3, 77, 9},    {0, 3, 45, 0},   {3, -2, 0, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vectors) + " at " + std::to_string(static_cast<double>(c.angle)));
        EXPECT_NEAR(static_cast<double>(TheoreticalIntensity(c.vectors, c.length, c.angle)),
                    static_cast<double>(c.intensity), 1e-12);
    }
    // Whole turns take the limit exactly, not sin(pi) / sin(pi).
    EXPECT_EQ(TheoreticalIntensity(5, 3, 360), 225);
}

TEST(TheoreticalIntensity, AgreesWithTheEvaluatedChainAtEveryWholeAngle)
{
    for (int count = 1; count <= 6; ++count)
        for (int angle = 0; angle <= 360; ++angle) {
            const PhasorChain chain = EvaluatePhasorChain(count, 3, angle);
            const Extended theory = TheoreticalIntensity(chain.VectorCount, 3, angle);
            // The chain straightens nearly vertical vectors and snaps a
            // closing residue to zero; both move it by less than a tenth.
            ASSERT_NEAR(static_cast<double>(theory), static_cast<double>(chain.Magnitude * chain.Magnitude), 0.1)
                << count << " vectors at " << angle;
        }
}

// The pictures' double-precision I / Imax is the extended one to far below
// a pixel: whole turns, minima, no vectors, length 0 and lengths whose
// intensity leaves the double range included.
TEST(RelativeTheoreticalIntensity, AgreesWithTheExtendedOne)
{
    for (std::size_t vectors : {0u, 1u, 2u, 4u, 6u, 100u})
        for (const Extended length : {3.0L, 0.5L, -2.0L, 0.0L, -1e200L})
            for (int step = -720; step <= 1440; ++step) {
                const Extended angle = step * 0.5L;
                const Extended exact =
                    RelativeIntensity(TheoreticalIntensity(vectors, length, angle), vectors, length);
                ASSERT_NEAR(RelativeTheoreticalIntensity(vectors, length, static_cast<double>(angle)),
                            static_cast<double>(exact), 1e-9)
                    << vectors << " vectors of " << static_cast<double>(length) << " at " << step * 0.5;
            }
    EXPECT_EQ(RelativeTheoreticalIntensity(5, 3, 360), 1);
    EXPECT_LT(RelativeTheoreticalIntensity(2, 3, 180), 1e-30);
    EXPECT_EQ(RelativeTheoreticalIntensity(5, 1e3000L, 90), 0);
}

TEST(MinimumAngle, DividesTheTurnByTheNumberOfVectors)
{
    EXPECT_EQ(MinimumAngle(1, 4), 90);
    EXPECT_EQ(MinimumAngle(3, 4), 270);
    EXPECT_EQ(MinimumAngle(1, 5), 72);
    EXPECT_EQ(MinimumAngle(5, 6), 300);
    EXPECT_LT(TheoreticalIntensity(3, 3, MinimumAngle(2, 3)), 1e-30L);
}

} // namespace
} // namespace orbisk
