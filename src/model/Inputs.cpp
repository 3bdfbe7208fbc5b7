// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Inputs.h"

namespace orbisk {

namespace {

constexpr Extended CountLimit = 6;
constexpr Extended LengthLimit = 10;

enum class Correction { Announced, Quiet };

// Both readings treat the count alike; only the refresh tells the user that
// it corrected it (the sweep runs without a repaint in between).
Extended ReadCount(InputControls& controls, Correction correction)
{
    // Made, not assigned over the typed text: GCC 12 sees a false overlap
    // (-Wrestrict) in assigning a literal to a string that may be empty.
    const std::string typed = controls.CountText();
    const std::string text = typed.empty() ? std::string("0") : typed;
    if (typed.empty())
        controls.SetCountText(text);
    Extended count = StrToFloat(text);
    if (count > CountLimit) {
        if (correction == Correction::Announced)
            controls.ShowCountMessage(std::string(CountAboveLimitMessage));
        controls.SetCountText("6");
        count = CountLimit;
    }
    return count;
}

// The length text, with an empty one (and for the refresh a plain "0")
// replaced before it is read.
Extended ReadLength(InputControls& controls, const char* replacement, bool replacePlainZero)
{
    const std::string typed = controls.LengthText();
    const bool replaced = typed.empty() || (replacePlainZero && typed == "0");
    const std::string text = replaced ? std::string(replacement) : typed;
    if (replaced)
        controls.SetLengthText(text);
    return StrToFloat(text);
}

} // namespace

ChainInputs ReadChainInputs(InputControls& controls)
{
    ChainInputs inputs;
    inputs.Count = ReadCount(controls, Correction::Announced);
    inputs.AngleDegrees = controls.AnglePosition();
    // An empty or plain "0" length would draw nothing; other spellings of zero
    // stay as typed.
    inputs.Length = ReadLength(controls, "1", true);
    if (inputs.Length > LengthLimit) {
        inputs.Length = LengthLimit;
        controls.SetLengthText("10");
    }
    return inputs;
}

SweepInputs ReadSweepInputs(InputControls& controls)
{
    SweepInputs inputs;
    inputs.Count = ReadCount(controls, Correction::Quiet);
    // No upper limit: the sweep plots whatever length it is given.
    inputs.Length = ReadLength(controls, "0", false);
    return inputs;
}

} // namespace orbisk
