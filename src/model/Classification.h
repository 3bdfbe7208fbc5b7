// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/Translatable.h"
#include "model/PhasorChain.h"

namespace orbisk {

// German; the windows show them translated under this context.
inline constexpr const char* VerdictTextContext = "orbisk::Verdict";
inline constexpr const char* MinimumText = QT_TRANSLATE_NOOP("orbisk::Verdict", "Minimum");
inline constexpr const char* IntermediateMaximumText = QT_TRANSLATE_NOOP("orbisk::Verdict", "Zwischenmaximum");
inline constexpr const char* PrincipalMaximumText = QT_TRANSLATE_NOOP("orbisk::Verdict", "Hauptmaximum");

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
