// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PhasorChain.h"

#include <cmath>
#include <numbers>

namespace orbisk {

namespace {

// Folded by the compiler with correct rounding: the extended nearest 1/360.
constexpr Extended DegreeFactor = 1.0L / 360;

// How a row of the override table compares the angle.
enum class AngleTest { Equal, Between, Above };

struct OverrideRow {
    AngleTest test;
    Extended low;  // Equal: the angle; Between: lower bound; Above: the bound
    Extended high; // Between only: upper bound (both bounds excluded)
    bool negative; // y becomes -L instead of +L
};

// Near a vertical direction x is a tiny difference of two rounded products
// and tan is huge, so their product says little; these angles get the
// vertical component set to +-L instead. Rows are tried in order and the
// last matching row wins.
constexpr OverrideRow NearVerticalOverrides[] = {
    {AngleTest::Equal, 30, 0, false},    {AngleTest::Equal, 45, 0, false},
    {AngleTest::Equal, 18, 0, false},    {AngleTest::Equal, 135, 0, true},
    {AngleTest::Equal, 210, 0, true},    {AngleTest::Equal, 203, 0, false},
    {AngleTest::Equal, 225, 0, false},   {AngleTest::Between, 305, 307, false},
    {AngleTest::Above, 306, 0, false},   {AngleTest::Between, 312, 318, true},
    {AngleTest::Equal, 330, 0, true},    {AngleTest::Between, 336, 339, true},
    {AngleTest::Equal, 342, 0, true},    {AngleTest::Equal, 234, 0, false},
    {AngleTest::Equal, 198, 0, true},    {AngleTest::Equal, 162, 0, false},
    {AngleTest::Equal, 126, 0, true},    {AngleTest::Equal, 54, 0, true},
    {AngleTest::Equal, 331, 0, true},    {AngleTest::Equal, 329, 0, true},
    {AngleTest::Equal, 150, 0, false},
};

bool Matches(const OverrideRow& row, Extended angle)
{
    switch (row.test) {
    case AngleTest::Equal:
        return angle == row.low;
    case AngleTest::Between:
        return angle > row.low && angle < row.high;
    case AngleTest::Above:
        return angle > row.low;
    }
    return false;
}

} // namespace

const Extended NearVerticalThreshold = 0.03L;
const Extended ZeroThreshold = 0.003L;

std::partial_ordering CompareWithZeroThreshold(Extended value, Extended length)
{
    // Against a fixed threshold every vector shorter than about 0.055 would
    // count as nothing; below length 3 the threshold scales with L * L, so
    // that it meets the fixed one at 3.
    const Extended lengthSquared = length * length;
    if (lengthSquared < 9)
        return ((value * value) * 9) <=> (ZeroThreshold * lengthSquared);
    return (value * value) <=> ZeroThreshold;
}

PhasorChain EvaluatePhasorChain(Extended count, Extended length, Extended angleDegrees)
{
    PhasorChain chain;
    chain.Count = count;
    chain.Length = length;
    chain.AngleDegrees = angleDegrees;

    const Extended phase = ((angleDegrees * 2) * std::numbers::pi_v<Extended>) * DegreeFactor;
    chain.Phase = phase;

    const Extended bound = count - 1;
    Extended sumX = 0;
    Extended sumY = 0;
    // The capacity check also ends the loop for huge or infinite counts, and
    // "k <= NaN" is false, so no count can make it run on.
    for (Extended k = 0; k <= bound && chain.VectorCount < PhasorCapacity; k = k + 1) {
        const Extended c = cosl((k - 1) * phase);
        const Extended a = (cosl(phase) * c) * length;
        const Extended b = sinl(phase) * length;
        const Extended x = a - (sinl((k - 1) * phase) * b);
        Extended y = tanl(k * phase) * x;

        // Relative to L, so that short vectors are not taken for vertical ones.
        if (((x * x) * 9) < (NearVerticalThreshold * (length * length))) {
            for (const OverrideRow& row : NearVerticalOverrides)
                if (Matches(row, angleDegrees))
                    y = row.negative ? -length : length;
        }

        sumX = sumX + x;
        sumY = sumY + y;

        PhasorVector& vector = chain.Vectors[chain.VectorCount++];
        vector.X = x;
        vector.Y = y;
        vector.TipX = sumX;
        vector.TipY = sumY;
        vector.TipMagnitude = sqrtl(sumX * sumX + sumY * sumY);
    }

    chain.EndX = sumX;
    chain.EndY = sumY;

    // Rounding leaves a small residue where the chain closes; show it as zero.
    if (CompareWithZeroThreshold(sumX, length) < 0)
        sumX = 0;
    if (CompareWithZeroThreshold(sumY, length) < 0)
        sumY = 0;
    chain.ResultantX = sumX;
    chain.ResultantY = sumY;
    chain.Magnitude = sqrtl(sumX * sumX + sumY * sumY);
    return chain;
}

Extended ChainReach(std::size_t vectors, Extended length)
{
    // An overridden vector has x * x * 9 < NearVerticalThreshold * L * L.
    const Extended longest = fabsl(length) * sqrtl(1 + NearVerticalThreshold / 9);
    return static_cast<Extended>(vectors) * longest;
}

} // namespace orbisk
