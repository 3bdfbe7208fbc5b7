// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Classification.h"

#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace orbisk {
namespace {

// -------------------------------------------------------------------- labels

::testing::AssertionResult Close(Extended actual, Extended expected, Extended tolerance)
{
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(actual) << " is not within "
                                         << static_cast<double>(tolerance) << " of " << static_cast<double>(expected);
}

// The lengths below 3, the negative and the zero length: magnitude and
// labels as a class would read them. The previous texts show what is kept.
TEST(ClassifyChain, ShortNegativeAndZeroLengths)
{
    struct Case {
        Extended count;
        const char* length;
        Extended degrees;
        Extended magnitude; // exactly 0, else to 18 digits
        const char* maximum;
        const char* minimum;
    };
    const Case cases[] = {
        // One short vector is a whole wave, not a minimum.
        {1, "0,05", 0, 0.05L, PrincipalMaximumText, ""},
        {1, "0,1", 0, 0.1L, PrincipalMaximumText, ""},
        // (0.05, 0.05) is 0.0707 long, nothing to snap.
        {2, "0,05", 90, 0.0707106781186547524L, "", ""},
        {4, "0,1", 0, 0.4L, PrincipalMaximumText, ""},
        {6, "0,1", 0, 0.6L, PrincipalMaximumText, ""},
        {3, "0,1", 180, 0.1L, IntermediateMaximumText, ""},
        // Closed chains of short vectors are still minima.
        {2, "0,05", 180, 0, "", MinimumText},
        {2, "0,05", 179, 0, "", MinimumText}, // 0.00087 of 0.05, as 0.052 is of 3
        {4, "0,1", 90, 0, "", MinimumText},
        {3, "0,1", 120, 0, "", MinimumText},
        {6, "0,05", 60, 0, "", MinimumText},
        // No wave at all: no label, whatever the angle.
        {4, "0", 0, 0, "", ""},
        {4, "0,0", 90, 0, "", ""},
        {3, "-0", 180, 0, "", ""},
        {1, "0", 0, 0, "", ""},
        // Negative lengths read as their positive twins.
        {4, "-3", 0, 12, PrincipalMaximumText, ""},
        {1, "-3", 0, 3, PrincipalMaximumText, ""},
        {6, "-3", 0, 18, PrincipalMaximumText, ""},
        {4, "-3", 90, 0, "", MinimumText},
        {3, "-3", 180, 3, IntermediateMaximumText, ""},
        {1, "-0,05", 0, 0.05L, PrincipalMaximumText, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << static_cast<double>(c.count) << " L " << c.length << " d "
                                          << static_cast<double>(c.degrees));
        const PhasorChain chain = EvaluatePhasorChain(c.count, StrToFloat(c.length), c.degrees);
        if (c.magnitude == 0)
            EXPECT_EQ(chain.Magnitude, 0);
        else
            EXPECT_TRUE(Close(chain.Magnitude, c.magnitude, c.magnitude * 1e-18L));
        for (const ChainVerdict& previous : {ChainVerdict{}, ChainVerdict{PrincipalMaximumText, MinimumText}}) {
            const ChainVerdict verdict = ClassifyChain(chain, previous);
            EXPECT_EQ(verdict.Maximum, c.maximum);
            EXPECT_EQ(verdict.Minimum, c.minimum);
        }
    }
    // Without a vector nothing is tested, whatever the length.
    const ChainVerdict kept = ClassifyChain(EvaluatePhasorChain(0, 0, 0), {"a", "b"});
    EXPECT_EQ(kept.Maximum, "a");
    EXPECT_EQ(kept.Minimum, "b");
}

// The fixed-threshold rules as they stood before the mends for short,
// negative and zero lengths; from |L| = 3 on they must still hold exactly.
struct FixedThresholdResult {
    Extended resultantX;
    Extended resultantY;
    Extended magnitude;
    ChainVerdict verdict;
};

FixedThresholdResult FixedThresholdRules(const PhasorChain& chain, ChainVerdict verdict)
{
    FixedThresholdResult result;
    Extended sumX = chain.EndX;
    Extended sumY = chain.EndY;
    if (sumX * sumX < ZeroThreshold)
        sumX = 0;
    if (sumY * sumY < ZeroThreshold)
        sumY = 0;
    result.resultantX = sumX;
    result.resultantY = sumY;
    result.magnitude = sqrtl(sumX * sumX + sumY * sumY);
    for (std::size_t k = 0; k < chain.VectorCount; ++k) {
        verdict.Maximum.clear();
        const Extended tip = chain.Vectors[k].TipMagnitude;
        const Extended square = tip * tip;
        if (square < ZeroThreshold)
            verdict.Minimum = MinimumText;
        else if (square > ZeroThreshold)
            verdict.Minimum.clear();
        const Extended vectorsSoFar = static_cast<Extended>(k + 1);
        if (IsIntermediateMaximum(vectorsSoFar, chain.AngleDegrees))
            verdict.Maximum = IntermediateMaximumText;
        if (tip == chain.Length * vectorsSoFar)
            verdict.Maximum = PrincipalMaximumText;
    }
    result.verdict = verdict;
    return result;
}

TEST(ClassifyChain, FromLengthThreeOnTheFixedThresholdRulesHoldExactly)
{
    std::size_t minima = 0, principal = 0, intermediate = 0;
    for (const Extended length : {3.0L, -3.0L, 7.0L, 10.0L}) {
        for (int count = 1; count <= 6; ++count) {
            // The labels carry over from angle to angle as the slider moves.
            ChainVerdict previous;
            for (int d = 0; d <= 360; ++d) {
                SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " N " << count << " d "
                                                  << d);
                const PhasorChain chain = EvaluatePhasorChain(count, length, d);
                const FixedThresholdResult fixed = FixedThresholdRules(chain, previous);
                EXPECT_EQ(chain.ResultantX, fixed.resultantX);
                EXPECT_EQ(chain.ResultantY, fixed.resultantY);
                EXPECT_EQ(chain.Magnitude, fixed.magnitude);
                // A negative length reads as its positive twin, whose chain is
                // the mirror image with the same tip lengths.
                ChainVerdict expected =
                    length > 0 ? fixed.verdict
                               : FixedThresholdRules(EvaluatePhasorChain(count, -length, d), previous).verdict;
                // One vector is straight at every angle, where its tip's length
                // rounds back to L or not.
                if (count == 1)
                    expected.Maximum = PrincipalMaximumText;
                const ChainVerdict verdict = ClassifyChain(chain, previous);
                EXPECT_EQ(verdict.Maximum, expected.Maximum);
                EXPECT_EQ(verdict.Minimum, expected.Minimum);
                minima += verdict.Minimum == MinimumText;
                principal += verdict.Maximum == PrincipalMaximumText;
                intermediate += verdict.Maximum == IntermediateMaximumText;
                previous = expected;
            }
        }
    }
    // Every label occurs, for the negative length too.
    EXPECT_GT(minima, 4u * 15);
    EXPECT_GE(principal, 4u * 6 * 2);
    EXPECT_GE(intermediate, 4u * 10);
}

// The straight chain compared exactly, as before the tolerance.
std::string ExactMaximumRule(const PhasorChain& chain)
{
    std::string maximum;
    for (std::size_t k = 0; k < chain.VectorCount; ++k) {
        maximum.clear();
        const Extended vectorsSoFar = static_cast<Extended>(k + 1);
        if (IsIntermediateMaximum(vectorsSoFar, chain.AngleDegrees))
            maximum = IntermediateMaximumText;
        if (chain.Vectors[k].TipMagnitude == std::fabs(chain.Length) * vectorsSoFar)
            maximum = PrincipalMaximumText;
    }
    return maximum;
}

const Extended ShortAndLongLengths[] = {0.05L, 0.1L, 0.25L, 0.75L, 1, 2.5L, 3, 7, 10, -0.1L, -1, -3};

// One vector draws the same picture at every angle: a whole wave, never a
// minimum, whatever its length but 0.
TEST(ClassifyChain, OneVectorIsThePrincipalMaximumAtEveryAngle)
{
    for (const Extended length : ShortAndLongLengths) {
        int roundedAway = 0;
        for (int d = 0; d <= 360; ++d) {
            SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " d " << d);
            const PhasorChain chain = EvaluatePhasorChain(1, length, d);
            roundedAway += chain.Vectors[0].TipMagnitude != std::fabs(length);
            for (const ChainVerdict& previous : {ChainVerdict{}, ChainVerdict{IntermediateMaximumText, MinimumText}}) {
                const ChainVerdict verdict = ClassifyChain(chain, previous);
                EXPECT_EQ(verdict.Maximum, PrincipalMaximumText);
                EXPECT_EQ(verdict.Minimum, "");
            }
        }
        if (length == 1) {
            EXPECT_GT(roundedAway, 0) << "the case the tolerance is for";
        }
    }
    EXPECT_EQ(ClassifyChain(EvaluatePhasorChain(1, 0, 45), {}).Maximum, "") << "no wave";
}

// The tolerance changes nothing where more vectors are bent or straight.
TEST(ClassifyChain, FromTwoVectorsOnTheStraightChainIsComparedAsExactly)
{
    int principal = 0;
    for (const Extended length : ShortAndLongLengths)
        for (int count = 2; count <= 6; ++count)
            for (int d = 0; d <= 360; ++d) {
                SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " N " << count << " d " << d);
                const PhasorChain chain = EvaluatePhasorChain(count, length, d);
                const std::string expected = ExactMaximumRule(chain);
                EXPECT_EQ(ClassifyChain(chain, {}).Maximum, expected);
                principal += expected == PrincipalMaximumText;
            }
    EXPECT_GT(principal, 0);
}

// --------------------------------------------------------- secondary maxima

TEST(IntermediateMaximum, ListsTheSecondaryMaxima)
{
    struct Case {
        Extended vectors;
        Extended degrees;
        bool expected;
    };
    const Case cases[] = {
        {3, 180, true},  {4, 132, true},  {4, 228, true},  {5, 104, true},  {5, 180, true},
        {5, 256, true},  {6, 87, true},   {6, 149, true},  {6, 211, true},  {6, 273, true},
        // minima of five vectors, once listed for six by mistake
        {6, 144, false}, {6, 216, false},
        {3, 179, false}, {3, 180.5L, false}, {3.5L, 180, false}, {2, 180, false}, {6, 180, false},
        {7, 87, false},  {0, 0, false},   {6, 87.0000001L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.vectors) << ", " << static_cast<double>(c.degrees));
        EXPECT_EQ(IsIntermediateMaximum(c.vectors, c.degrees), c.expected);
    }
}

// Independently of the list: whole-degree local maxima of the intensity of n
// slits, apart from the principal ones at 0 and 360.
TEST(IntermediateMaximum, AgreesWithTheIntensityOnTheWholeDegreeGrid)
{
    constexpr Extended pi = std::numbers::pi_v<Extended>;
    for (int n = 1; n <= 6; ++n) {
        auto intensity = [&](int degrees) {
            const Extended half = Extended(degrees) * pi / 360;
            if (degrees % 360 == 0)
                return Extended(n) * n;
            const Extended ratio = std::sin(n * half) / std::sin(half);
            return ratio * ratio;
        };
        std::set<int> derived;
        for (int d = 1; d < 360; ++d)
            if (intensity(d) > intensity(d - 1) && intensity(d) > intensity(d + 1))
                derived.insert(d);
        EXPECT_EQ(derived.size(), static_cast<std::size_t>(n > 2 ? n - 2 : 0)) << "n " << n;
        for (int d = 0; d <= 360; ++d)
            EXPECT_EQ(IsIntermediateMaximum(n, d), derived.count(d) == 1) << "n " << n << " d " << d;
    }
}

} // namespace
} // namespace orbisk
