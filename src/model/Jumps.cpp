// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Jumps.h"

namespace orbisk {

// Looks for an angle by evaluating and classifying the chain degree by degree until a label names
// the wanted situation. Each candidate starts from the same shown labels, because ClassifyChain
// may keep the minimum text it is given.
bool ShowsSituation(const ChainVerdict& verdict, Situation wanted)
{
    if (wanted == Situation::Minimum)
        return verdict.Minimum == MinimumText;
    return verdict.Maximum == IntermediateMaximumText || verdict.Maximum == PrincipalMaximumText;
}

std::optional<int> NextAngleShowing(Situation wanted, Extended count, Extended length, int from, int step,
                                    const ChainVerdict& shown)
{
    // A step of 0 would test the same angle for ever.
    if (step != 1 && step != -1)
        return std::nullopt;
    for (int angle = from + step; angle >= 0 && angle <= 360; angle += step) {
        const PhasorChain chain = EvaluatePhasorChain(count, length, angle);
        if (ShowsSituation(ClassifyChain(chain, shown), wanted))
            return angle;
    }
    return std::nullopt;
}

} // namespace orbisk
