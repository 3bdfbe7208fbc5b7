// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Classification.h"

#include <cmath>

namespace orbisk {

namespace {

struct MaximumRow {
    Extended vectors;
    Extended angle;
};

// Secondary maxima of (sin(n phi/2) / sin(phi/2))^2 on the whole-degree grid.
constexpr MaximumRow IntermediateMaxima[] = {
    {3, 180},
    {4, 132}, {4, 228},
    {5, 104}, {5, 180}, {5, 256},
    {6, 87},  {6, 149}, {6, 211}, {6, 273},
};

// The tip of vectors all pointing the same way lies |L| x (k + 1) from the
// origin, but a single vector's L (cos^2 + sin^2) does not round back to L at
// every angle. A few ulps do not make a chain bent; a length of 0 is never
// straight.
bool IsStraightChain(Extended tip, Extended straight)
{
    constexpr Extended Tolerance = 0x1p-40L;
    return tip == straight || (straight > 0 && std::fabs(tip - straight) <= Tolerance * straight);
}

} // namespace

bool IsIntermediateMaximum(Extended vectorsSoFar, Extended angleDegrees)
{
    for (const MaximumRow& row : IntermediateMaxima)
        if (vectorsSoFar == row.vectors && angleDegrees == row.angle)
            return true;
    return false;
}

ChainVerdict ClassifyChain(const PhasorChain& chain, ChainVerdict verdict)
{
    const Extended angle = chain.AngleDegrees;
    // Vectors of length 0 are no wave: neither a maximum nor a minimum.
    const bool noWave = chain.Length == 0;
    // The tip's length is never negative, so the straight chain is compared
    // with |L|.
    const Extended magnitudeOfLength = std::fabs(chain.Length);
    for (std::size_t k = 0; k < chain.VectorCount; ++k) {
        verdict.Maximum.clear();
        if (noWave) {
            verdict.Minimum.clear();
            continue;
        }
        const Extended tip = chain.Vectors[k].TipMagnitude;
        const std::partial_ordering square = CompareWithZeroThreshold(tip, chain.Length);
        if (square < 0)
            verdict.Minimum = MinimumText;
        else if (square > 0)
            verdict.Minimum.clear();
        const Extended vectorsSoFar = static_cast<Extended>(k + 1);
        if (IsIntermediateMaximum(vectorsSoFar, angle))
            verdict.Maximum = IntermediateMaximumText;
        if (IsStraightChain(tip, magnitudeOfLength * vectorsSoFar))
            verdict.Maximum = PrincipalMaximumText;
    }
    return verdict;
}

} // namespace orbisk
