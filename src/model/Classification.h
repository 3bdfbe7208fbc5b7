#pragma once

#include <string>

#include "model/PhasorChain.h"

namespace orbisk {

inline constexpr const char* MinimumText = "Minimum";
inline constexpr const char* IntermediateMaximumText = "Zwischenmaximum";
inline constexpr const char* PrincipalMaximumText = "Hauptmaximum";

// The texts of the two result labels: the maximum label (red) and the
// minimum label (blue).
struct ChainVerdict {
    std::string Maximum;
    std::string Minimum;
};

// The labels after the chain's vectors have been tested one by one. Only the
// last vector's outcome can be seen, but the minimum label keeps its text
// when a tip's squared length equals the threshold exactly, so the vectors
// are walked in order. With no vector both labels keep the previous texts;
// vectors of length 0 clear both.
ChainVerdict ClassifyChain(const PhasorChain& chain, ChainVerdict previous);

// Whether (vectors evaluated so far, angle) is a secondary maximum on the
// whole-degree grid; both compared exactly.
bool IsIntermediateMaximum(Extended vectorsSoFar, Extended angleDegrees);

} // namespace orbisk
