#include "model/Classification.h"

namespace orbisk {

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
