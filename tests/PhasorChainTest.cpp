// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PhasorChain.h"

#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <limits>
#include <utility>
#include <vector>

namespace orbisk {
namespace {

using Limits = std::numeric_limits<Extended>;

// Reference constants from decimal text, rounded to nearest by the parser.
Extended ReferencePi()
{
    // The text carries far more digits than an Extended can hold, so the last bit depends on one
    // rounding in the parser and not on how a shorter constant was cut off. StrToFloat reads a
    // decimal comma here, as in the other reference texts.
    return StrToFloat("3,14159265358979323846264338327950288419716939937510582097494459");
}

// One 360th, not pi / 180: the phase is built as degrees * 2 * pi * factor, so 90 degrees gives
// 180 * pi / 360 = pi / 2.
Extended ReferenceDegreeFactor()
{
    return StrToFloat("0,00277777777777777777777777777777777777777777777777777777777777778");
}

::testing::AssertionResult Close(Extended actual, Extended expected, Extended tolerance)
{
    // The bound is inclusive. A NaN on either side, or the difference of two equal infinities,
    // makes the comparison false and so counts as a failure; infinite results have to be compared
    // with EXPECT_EQ instead.
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    // The numbers are narrowed to double just for printing, so a failure in the last digits may
    // show two values that look alike.
    return ::testing::AssertionFailure()
           << static_cast<double>(actual) << " is not within " << static_cast<double>(tolerance) << " of "
           << static_cast<double>(expected);
}

// The direction of vector k at angle d, straight from cos and sin of k*d degrees.
Extended ExpectedX(Extended length, Extended degrees)
{
    // The angle is reduced in degrees, where fmod is exact, before the rounded pi comes in. Vector
    // 99 at 45 degrees stands at 4455 degrees and is evaluated at 135, so the reference does not
    // lose digits as k grows.
    return length * std::cos(std::fmod(degrees, Extended(360)) * ReferencePi() / 180);
}

// This is the plain sine without the override for near-vertical vectors; a caller that meets such
// a vector has to replace the value with the one from ExpectedOverrideSign.
Extended ExpectedY(Extended length, Extended degrees)
{
    return length * std::sin(std::fmod(degrees, Extended(360)) * ReferencePi() / 180);
}

// Near-vertical as the chain decides it: relative to the length.
bool NearVertical(Extended x, Extended length)
{
    // Solved for x this is |x| < |L| * sqrt(0.03 / 9) = 0.0577 |L|, about 3.3 degrees either side
    // of the vertical. For L = 3 it reads x * x < 0.03. With L = 0 both sides are 0 and the strict
    // comparison says no, and since nothing is divided, a zero length needs no special case.
    return ((x * x) * 9) < (0.03L * (length * length));
}

// Whether the chain replaced y of vector k: it differs from tan(k*phi) * x,
// computed as the chain computes it.
bool Replaced(const PhasorChain& chain, std::size_t k)
{
    const PhasorVector& v = chain.Vectors[k];
    return v.Y != std::tan(Extended(k) * chain.Phase) * v.X;
}

int Sign(Extended value) { return (value > 0) - (value < 0); }

// ----------------------------------------------------------------- constants

TEST(PhasorChainConstants, DegreeFactorLiteralIsTheNearestExtended)
{
    constexpr Extended factor = 1.0L / 360;
    EXPECT_EQ(factor, ReferenceDegreeFactor());

    // 360 * f - 1 is exact in fma; the nearest f leaves the smallest residue.
    const Extended residue = std::fma(factor, Extended(360), Extended(-1));
    // nextafter gives the direct neighbours of the factor, one step towards 0 and one towards 1.
    // Both must miss 360 * f = 1 by strictly more, which confirms the literal without relying on
    // the parser.
    const Extended below = std::fma(std::nextafter(factor, Extended(0)), Extended(360), Extended(-1));
    const Extended above = std::fma(std::nextafter(factor, Extended(1)), Extended(360), Extended(-1));
    EXPECT_LT(std::fabs(residue), std::fabs(below));
    EXPECT_LT(std::fabs(residue), std::fabs(above));
}

TEST(PhasorChainConstants, ThresholdsAreTheNearestExtended)
{
    EXPECT_EQ(NearVerticalThreshold, StrToFloat("0,03"));
    EXPECT_EQ(ZeroThreshold, StrToFloat("0,003"));
}

// Equality is exact, so the grouping matters: doubling first, then pi, then the factor.
// Multiplying pi by the factor beforehand may change the last bit, and each vector's sine, cosine
// and tangent would inherit it.
TEST(PhasorChain, PhaseIsRoundedInTheStatedOrder)
{
    const Extended pi = ReferencePi();
    const Extended factor = ReferenceDegreeFactor();
    for (int d = 0; d <= 360; ++d) {
        SCOPED_TRACE(d);
        const PhasorChain chain = EvaluatePhasorChain(3, 2, d);
        EXPECT_EQ(chain.Phase, ((Extended(d) * 2) * pi) * factor);
        EXPECT_EQ(chain.Count, 3);
        EXPECT_EQ(chain.Length, 2);
        EXPECT_EQ(chain.AngleDegrees, d);
    }
    EXPECT_EQ(EvaluatePhasorChain(3, 2, 0).Phase, 0);
}

// ------------------------------------------------------------------- vectors

TEST(PhasorChain, ZeroAngleGivesAnExactStraightChain)
{
    for (const Extended length : {3.0L, -3.0L}) {
        SCOPED_TRACE(static_cast<double>(length));
        const PhasorChain chain = EvaluatePhasorChain(4, length, 0);
        EXPECT_EQ(chain.Phase, 0);
        ASSERT_EQ(chain.VectorCount, 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const PhasorVector& v = chain.Vectors[k];
            // Exact equality is possible here because cos 0 = 1 and both sine and tangent of 0 are
            // 0, so no step has anything to round. At other angles the first vector can differ
            // from L in its last bits.
            EXPECT_EQ(v.X, length);
            EXPECT_EQ(v.Y, 0);
            EXPECT_EQ(v.TipX, length * Extended(k + 1));
            EXPECT_EQ(v.TipY, 0);
            // The factor is 3 and not length, since a magnitude stays positive for the negative
            // chain too: after two vectors of -3 the tip is at x = -6 and its magnitude is 6.
            EXPECT_EQ(v.TipMagnitude, 3 * Extended(k + 1));
        }
        EXPECT_EQ(chain.EndX, 4 * length);
        EXPECT_EQ(chain.ResultantX, 4 * length);
        EXPECT_EQ(chain.ResultantY, 0);
        EXPECT_EQ(chain.Magnitude, 12);
    }
}

// Every vector of every chain the program can show, against cos and sin of
// k*d; a replaced vertical part is the next test's, and the tips add it.
TEST(PhasorChain, FollowsCosAndSinOfTheAccumulatedAngle)
{
    std::size_t nearVerticalSeen = 0;
    for (const Extended length : {3.0L, -3.0L, 0.1L, 7.25L}) {
        for (int count = 1; count <= 6; ++count) {
            for (int d = 0; d <= 360; ++d) {
                SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " N " << count
                                                  << " d " << d);
                const PhasorChain chain = EvaluatePhasorChain(count, length, d);
                ASSERT_EQ(chain.VectorCount, static_cast<std::size_t>(count));
                const Extended tolerance = 1e-15L * std::fabs(length);
                Extended tipX = 0;
                Extended tipY = 0;
                for (int k = 0; k < count; ++k) {
                    SCOPED_TRACE(k);
                    const PhasorVector& v = chain.Vectors[k];
                    const Extended angle = Extended(k) * d;
                    EXPECT_TRUE(Close(v.X, ExpectedX(length, angle), tolerance));
                    Extended expectedY = ExpectedY(length, angle);
                    const bool nearVertical = NearVertical(v.X, length);
                    nearVerticalSeen += nearVertical ? 1 : 0;
                    if (Replaced(chain, k))
                        expectedY = v.Y;
                    else
                        EXPECT_TRUE(Close(v.Y, expectedY, (nearVertical ? 1e-12L : 1e-14L) * std::fabs(length)));
                    tipX += ExpectedX(length, angle);
                    tipY += expectedY;
                    EXPECT_TRUE(Close(v.TipX, tipX, 1e-14L * std::fabs(length)));
                    EXPECT_TRUE(Close(v.TipY, tipY, 1e-12L * std::fabs(length)));
                    EXPECT_TRUE(Close(v.TipMagnitude, std::hypot(tipX, tipY), 1e-12L * std::fabs(length)));
                }
                EXPECT_EQ(chain.EndX, chain.Vectors[count - 1].TipX);
                EXPECT_EQ(chain.EndY, chain.Vectors[count - 1].TipY);
            }
        }
    }
    EXPECT_GT(nearVerticalSeen, 0u);
}

// The labels compare printed results exactly, so every step must round in the
// same order as the chain's own arithmetic written out here.
TEST(PhasorChain, RoundsEveryStepInTheStatedOrder)
{
    for (const Extended length : {3.0L, -2.5L, 0.1L}) {
        for (int d = 0; d <= 360; ++d) {
            SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " d " << d);
            const PhasorChain chain = EvaluatePhasorChain(6, length, d);
            ASSERT_EQ(chain.VectorCount, 6u);
            const Extended phi = chain.Phase;
            Extended sumX = 0;
            Extended sumY = 0;
            for (std::size_t index = 0; index < 6; ++index) {
                SCOPED_TRACE(index);
                const Extended k = Extended(index);
                // For the first vector k - 1 is -1, which is intended: x = cos(phi) * cos(-phi) *
                // L - sin(-phi) * sin(phi) * L = (cos² + sin²) * L = L. In general the lines below
                // are the addition theorem for cos((k - 1) * phi + phi), so x is L * cos(k * phi).
                const Extended c = std::cos((k - 1) * phi);
                const Extended a = (std::cos(phi) * c) * length;
                const Extended b = std::sin(phi) * length;
                const Extended x = a - (std::sin((k - 1) * phi) * b);
                const PhasorVector& v = chain.Vectors[index];
                EXPECT_EQ(v.X, x);
                // A near-vertical y may have been replaced by +L or -L, and the tangent formula
                // says nothing about it then. Those values are checked in the tests on overrides.
                if (!NearVertical(x, length)) {
                    EXPECT_EQ(v.Y, std::tan(k * phi) * x);
                }
                // The sums use the chain's own components, so an override is included and an error
                // in one vector is not reported again as an error of the summation.
                sumX = sumX + v.X;
                sumY = sumY + v.Y;
                EXPECT_EQ(v.TipX, sumX);
                EXPECT_EQ(v.TipY, sumY);
                // Written as a square root of squares because hypot may round differently, and
                // these comparisons allow no difference at all.
                EXPECT_EQ(v.TipMagnitude, std::sqrt(sumX * sumX + sumY * sumY));
            }
            // The chain's magnitude comes from the resultant, whose components may have been
            // snapped to 0, and not from the end point. It can therefore differ from the last
            // TipMagnitude.
            EXPECT_EQ(chain.Magnitude,
                      std::sqrt(chain.ResultantX * chain.ResultantX + chain.ResultantY * chain.ResultantY));
        }
    }
}

// The tips follow from geometry alone. Three vectors of 3 at 120 degrees run (3, 0), (1.5, 2.598),
// (0, 0) and close. Four at 30 degrees end at equal x and y of 4.5 + 2.598 = 7.098, so the
// magnitude is 7.098 * sqrt(2), about 10.04.
TEST(PhasorChain, KnownChains)
{
    struct Case {
        Extended count;
        Extended length;
        Extended degrees;
        std::vector<std::pair<Extended, Extended>> tips;
        Extended magnitude;
    };
    const Extended r3 = std::sqrt(Extended(3));
    const Case cases[] = {
        {3, 3, 120, {{3, 0}, {1.5L, 1.5L * r3}, {0, 0}}, 0},
        {4, 3, 30, {{3, 0}, {3 + 1.5L * r3, 1.5L}, {4.5L + 1.5L * r3, 1.5L + 1.5L * r3},
                    {4.5L + 1.5L * r3, 4.5L + 1.5L * r3}}, (4.5L + 1.5L * r3) * std::sqrt(Extended(2))},
        {2, 1, 180, {{1, 0}, {0, 0}}, 0},
        {6, 2, 60, {{2, 0}, {3, r3}, {2, 2 * r3}, {0, 2 * r3}, {-1, r3}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << static_cast<double>(c.count) << " d "
                                          << static_cast<double>(c.degrees));
        const PhasorChain chain = EvaluatePhasorChain(c.count, c.length, c.degrees);
        ASSERT_EQ(chain.VectorCount, c.tips.size());
        for (std::size_t k = 0; k < c.tips.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(Close(chain.Vectors[k].TipX, c.tips[k].first, 1e-15L));
            EXPECT_TRUE(Close(chain.Vectors[k].TipY, c.tips[k].second, 1e-15L));
        }
        EXPECT_TRUE(Close(chain.Magnitude, c.magnitude, 1e-15L));
    }
    // The vector at 90 degrees in the 30-degree chain gets exactly +L.
    EXPECT_EQ(EvaluatePhasorChain(4, 3, 30).Vectors[3].Y, 3);
}

// Where the chain replaces the vertical part of a nearly vertical vector,
// the new part points as the vector does, with the sign of L * sin(k*d), and
// is about as long as the vector, so the diagram draws it where it belongs.
TEST(PhasorChain, ReplacedVerticalPartsPointAsTheVectorDoes)
{
    for (const Extended length : {1.0L, 3.0L, 10.0L, -3.0L}) {
        std::size_t replaced = 0;
        for (int count = 1; count <= 6; ++count) {
            for (int d = 0; d <= 360; ++d) {
                const PhasorChain chain = EvaluatePhasorChain(count, length, d);
                ASSERT_EQ(chain.VectorCount, static_cast<std::size_t>(count));
                for (std::size_t k = 0; k < chain.VectorCount; ++k) {
                    if (!Replaced(chain, k))
                        continue;
                    SCOPED_TRACE(::testing::Message() << "L " << static_cast<double>(length) << " N " << count
                                                      << " d " << d << " k " << k);
                    ++replaced;
                    const PhasorVector& v = chain.Vectors[k];
                    EXPECT_TRUE(NearVertical(v.X, length));
                    const Extended pointing = ExpectedY(length, Extended(k) * d);
                    ASSERT_NE(Sign(pointing), 0);
                    EXPECT_EQ(Sign(v.Y), Sign(pointing));
                    EXPECT_TRUE(Close(std::fabs(v.Y), std::fabs(length), 0.05L * std::fabs(length)));
                }
            }
        }
        EXPECT_GT(replaced, 0u) << "L " << static_cast<double>(length);
    }
}

TEST(PhasorChain, ShortVectorsAreNotTakenForVertical)
{
    // Each of these lies within the old absolute threshold (x*x < 0.03).
    for (const Extended d : {350.0L, 315.0L, 300.0L}) {
        SCOPED_TRACE(static_cast<double>(d));
        const PhasorChain chain = EvaluatePhasorChain(1, 0.1L, d);
        ASSERT_EQ(chain.VectorCount, 1u);
        // x * x is 0.01 and thus below 0.03, yet relative to the length 0.01 * 9 = 0.09 is far
        // above 0.03 * 0.01 = 0.0003. This horizontal vector must keep y = 0; at 350 degrees an
        // override would give it y = +0.1.
        EXPECT_LT(chain.Vectors[0].X * chain.Vectors[0].X, NearVerticalThreshold);
        EXPECT_TRUE(Close(chain.Vectors[0].X, 0.1L, 1e-18L));
        EXPECT_EQ(chain.Vectors[0].Y, 0);
    }

    // A short vector that is truly vertical still gets its override.
    const PhasorChain vertical = EvaluatePhasorChain(4, 0.1L, 30);
    ASSERT_EQ(vertical.VectorCount, 4u);
    EXPECT_EQ(vertical.Vectors[3].Y, 0.1L);

    // 2 * 311 = 262 degrees: steep but pointing down, not bent up by the +L of 311.
    const PhasorChain steep = EvaluatePhasorChain(3, 1, 311);
    ASSERT_EQ(steep.VectorCount, 3u);
    const PhasorVector& third = steep.Vectors[2];
    // cos 262° is -0.139, so x * x = 0.0194 is below the fixed threshold, but 0.0194 * 9 = 0.174
    // is not below 0.03. The computed y of about -0.990 stays.
    EXPECT_LT(third.X * third.X, NearVerticalThreshold);
    EXPECT_LT(third.Y, 0);
    EXPECT_EQ(third.Y, std::tan(2 * steep.Phase) * third.X);
    EXPECT_TRUE(Close(third.Y, ExpectedY(1, 262), 1e-15L));
}

TEST(PhasorChain, RelativeTestMatchesTheAbsoluteOneForLengthThree)
{
    std::size_t nearVertical = 0;
    for (const Extended length : {3.0L, -3.0L}) {
        for (int count = 1; count <= 6; ++count) {
            for (int d = 0; d <= 360; ++d) {
                const PhasorChain chain = EvaluatePhasorChain(count, length, d);
                ASSERT_EQ(chain.VectorCount, static_cast<std::size_t>(count));
                // x does not depend on the decision, so equal decisions mean equal chains.
                for (std::size_t k = 0; k < chain.VectorCount; ++k) {
                    const Extended x = chain.Vectors[k].X;
                    // For L = 3 the relative test is x * x * 9 < 0.27, the same condition on
                    // paper. The two round differently, so the agreement is tried on each vector
                    // of these chains instead of being taken for granted.
                    const bool absolute = x * x < NearVerticalThreshold;
                    EXPECT_EQ(NearVertical(x, length), absolute)
                        << "L " << static_cast<double>(length) << " N " << count << " d " << d << " k " << k;
                    nearVertical += absolute ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(nearVertical, 0u);
}

// ------------------------------------------------------------------ snapping

TEST(PhasorChain, SnapsEachSumOnItsOwn)
{
    struct Case {
        Extended count;
        Extended length;
        Extended degrees;
        bool snapX;
        bool snapY;
    };
    // Two vectors at d degrees end at x = L (1 + cos d): |x| / L is 0.01837 at
    // 169 and 0.01519 at 170, either side of sqrt(0.003 / 9) = 0.01826.
    const Case cases[] = {
        {1, 0.05L, 0, false, true},     // x = 0.05 is the whole vector, not a residue
        {2, 0.05L, 90, false, false},   // (0.05, 0.05)
        {1, -0.05L, 0, false, true},
        {2, 0.1L, 169, false, false},   // below L = 3 the threshold scales with L * L
        {2, 0.1L, 170, true, false},
        {2, 1, 169, false, false},      // x = 0.0184: below the fixed threshold, not relative to L
        {2, 1, 170, true, false},
        {2, -1, 170, true, false},
        {2, 2.9L, 169, false, false},
        {2, 2.9L, 170, true, false},
        {2, 3, 169, false, false},      // at L = 3 both thresholds are the same
        {2, 3, 170, true, false},
        {2, 10, 170, false, false},     // from L = 3 on the threshold is fixed: x = 0.152
        {3, 3, 90, true, false},        // closes horizontally only
        {3, 3, 120, true, true},
        {3, 3, 180, false, true},       // (3, tiny): y snaps although the whole is long
        {4, 3, 30, false, false},
        {4, 0, 45, false, false},       // nothing to snap: every sum is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << static_cast<double>(c.count) << " L "
                                          << static_cast<double>(c.length) << " d " << static_cast<double>(c.degrees));
        const PhasorChain chain = EvaluatePhasorChain(c.count, c.length, c.degrees);
        ASSERT_GT(chain.VectorCount, 0u);
        EXPECT_EQ(chain.EndX, chain.Vectors[chain.VectorCount - 1].TipX);
        EXPECT_EQ(chain.EndY, chain.Vectors[chain.VectorCount - 1].TipY);
        // Snapping concerns the resultant alone and each component by itself; the end point keeps
        // its residue. Three vectors of 3 at 90 degrees end near (0, 3): ResultantX becomes
        // exactly 0 and ResultantY stays EndY.
        EXPECT_EQ(chain.ResultantX, c.snapX ? 0 : chain.EndX);
        EXPECT_EQ(chain.ResultantY, c.snapY ? 0 : chain.EndY);
        EXPECT_TRUE(Close(chain.Magnitude, std::hypot(chain.ResultantX, chain.ResultantY), 1e-18L));
        if (c.snapX && c.snapY) {
            EXPECT_EQ(chain.Magnitude, 0);
        }
    }

    // 0.05 squared is 0.0025, below a fixed 0.003. The threshold scaled to this length is 0.003 *
    // 0.0025 / 9, about 8.3e-7, so the vector is not lost.
    const PhasorChain single = EvaluatePhasorChain(1, 0.05L, 0);
    EXPECT_EQ(single.EndX, 0.05L);
    EXPECT_EQ(single.Vectors[0].TipMagnitude, 0.05L); // the tip keeps its length
    const PhasorChain pair = EvaluatePhasorChain(2, 0.05L, 90);
    EXPECT_TRUE(Close(pair.EndX, 0.05L, 1e-18L));
    EXPECT_TRUE(Close(pair.EndY, 0.05L, 1e-18L));
}

// -------------------------------------------------------------------- counts

TEST(PhasorChain, VectorCountFollowsTheCount)
{
    struct Case {
        Extended count;
        std::size_t vectors;
    };
    const Case cases[] = {
        {1, 1},   {6, 6},    {2.5L, 2},    {1.5L, 1},     {0.999L, 0},
        {0.5L, 0}, {0, 0},   {-2, 0},      {99, 99},      {100, 100},
        {101, 100}, {1e9L, 100}, {Limits::infinity(), 100}, {Limits::quiet_NaN(), 0},
        {-Limits::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.count));
        // The count is cut to whole vectors, 2.5 to 2 and 0.999 to 0, and limited to 100. NaN and
        // negative counts give an empty chain. Count itself keeps the value passed in, neither cut
        // nor limited.
        const PhasorChain chain = EvaluatePhasorChain(c.count, 3, 45);
        EXPECT_EQ(chain.VectorCount, c.vectors);
        // NaN does not equal itself, so EXPECT_EQ would fail here even when the count was passed
        // on properly.
        if (std::isnan(c.count))
            EXPECT_TRUE(std::isnan(chain.Count));
        else
            EXPECT_EQ(chain.Count, c.count);
        if (c.vectors == 0) {
            EXPECT_EQ(chain.EndX, 0);
            EXPECT_EQ(chain.EndY, 0);
            EXPECT_EQ(chain.ResultantX, 0);
            EXPECT_EQ(chain.ResultantY, 0);
            EXPECT_EQ(chain.Magnitude, 0);
        } else {
            // The last recorded vector is still the right one of the chain.
            const std::size_t last = c.vectors - 1;
            EXPECT_TRUE(Close(chain.Vectors[last].X, ExpectedX(3, Extended(last) * 45), 1e-14L));
            EXPECT_EQ(chain.EndX, chain.Vectors[last].TipX);
        }
        // Entries beyond the count stay untouched.
        for (std::size_t k = c.vectors; k < PhasorCapacity; ++k) {
            EXPECT_EQ(chain.Vectors[k].X, 0);
            EXPECT_EQ(chain.Vectors[k].TipMagnitude, 0);
        }
    }
}

// ------------------------------------------------------------------- lengths

TEST(PhasorChain, ZeroLengthGivesZeroVectors)
{
    for (const Extended d : {0.0L, 30.0L, 90.0L, 311.0L}) {
        SCOPED_TRACE(static_cast<double>(d));
        const PhasorChain chain = EvaluatePhasorChain(6, 0, d);
        ASSERT_EQ(chain.VectorCount, 6u);
        for (std::size_t k = 0; k < chain.VectorCount; ++k) {
            // With L = 0 the near-vertical test compares 0 < 0 and does not apply; the finite
            // tangent times x = 0 then gives 0, even at 90 degrees.
            EXPECT_EQ(chain.Vectors[k].X, 0);
            EXPECT_EQ(chain.Vectors[k].Y, 0);
        }
        EXPECT_EQ(chain.Magnitude, 0);
    }
}

TEST(PhasorChain, HugeLengthsOverflowWithoutHarm)
{
    // The length itself fits, but its square of 1e6000 exceeds the largest Extended of about
    // 1.2e4932. The relative comparison and the magnitude thus meet infinities.
    const Extended huge = -1e3000L;
    for (int d = 0; d <= 360; ++d) {
        SCOPED_TRACE(d);
        const PhasorChain chain = EvaluatePhasorChain(6, huge, d);
        ASSERT_EQ(chain.VectorCount, 6u);
        EXPECT_TRUE(std::isfinite(chain.Vectors[0].X));
        // Phrased as not negative, because EXPECT_GE would reject a NaN, and infinities of
        // opposite sign can add up to one.
        EXPECT_FALSE(chain.Magnitude < 0);
    }
    const PhasorChain straight = EvaluatePhasorChain(4, huge, 0);
    EXPECT_EQ(straight.Vectors[0].X, huge);
    // The tolerance is 1e-18 of the length. The end point is still finite; squaring it for the
    // magnitude is what overflows.
    EXPECT_TRUE(Close(straight.EndX, 4 * huge, 1e2982L));
    EXPECT_EQ(straight.Magnitude, Limits::infinity());

    const PhasorChain largest = EvaluatePhasorChain(6, -Limits::max(), 0);
    EXPECT_EQ(largest.VectorCount, 6u);
    EXPECT_EQ(largest.EndX, -Limits::infinity());
}

// The diagram fits its scale to this bound once per count and length, so it
// must hold at every angle the slider reaches.
TEST(ChainReach, NoTipLiesFartherAtAnyAngle)
{
    for (const Extended length : {0.05L, 0.1L, 1.0L, 3.0L, 7.0L, 10.0L, -3.0L}) {
        for (std::size_t count = 1; count <= 6; ++count) {
            SCOPED_TRACE(::testing::Message() << "count " << count << ", length " << double(length));
            const Extended reach = ChainReach(count, length);
            // Hardly more than the chain laid straight, which angle 0 reaches.
            const Extended straight = static_cast<Extended>(count) * std::fabs(length);
            // An overridden vector has y = L and keeps an x of up to 0.0577 L, so it can be sqrt(1
            // + 0.03 / 9) = 1.00167 times as long as L. The bound therefore has to exceed count *
            // |L| slightly, and 1.002 limits by how much.
            EXPECT_LE(reach, straight * 1.002L);
            EXPECT_TRUE(Close(EvaluatePhasorChain(count, length, 0).Vectors[count - 1].TipMagnitude, straight,
                              straight * 1e-18L));
            for (int angle = 0; angle <= 360; ++angle) {
                const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
                // Inner tips count as well, since a chain may come back to its start: six vectors
                // of 2 at 60 degrees reach a distance of 4 at the third tip and end at 0.
                for (std::size_t k = 0; k < chain.VectorCount; ++k)
                    ASSERT_LE(chain.Vectors[k].TipMagnitude, reach) << "angle " << angle << ", tip " << k;
                ASSERT_LE(chain.Magnitude, reach) << "angle " << angle;
            }
        }
    }
    EXPECT_EQ(ChainReach(0, 3), 0);
    EXPECT_EQ(ChainReach(4, 0), 0);
    EXPECT_EQ(ChainReach(4, -3), ChainReach(4, 3));
}

} // namespace
} // namespace orbisk
