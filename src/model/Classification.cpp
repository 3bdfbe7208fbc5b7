#include "model/Classification.h"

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
    for (std::size_t k = 0; k < chain.VectorCount; ++k) {
        verdict.Maximum.clear();
        const Extended tip = chain.Vectors[k].TipMagnitude;
        const Extended square = tip * tip;
        if (square < ZeroThreshold)
            verdict.Minimum = MinimumText;
        else if (square > ZeroThreshold)
            verdict.Minimum.clear();
        const Extended vectorsSoFar = static_cast<Extended>(k + 1);
        if (IsIntermediateMaximum(vectorsSoFar, angle))
            verdict.Maximum = IntermediateMaximumText;
        if (tip == chain.Length * vectorsSoFar)
            verdict.Maximum = PrincipalMaximumText;
    }
    return verdict;
}

} // namespace orbisk
