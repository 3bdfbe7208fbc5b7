// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TypedInput.h"

#include <string>

#include "core/Error.h"
#include "core/Numbers.h"

namespace orbisk {

namespace {
// Tries both typed texts with ReadChainInputs and passes its result on only if no separator is
// trailing, nothing was corrected and no Error was thrown.
bool EndsInDecimalSeparator(std::string_view text)
{
    // Blanks at the end are dropped first, so "3, " still counts as unfinished where the separator
    // is a comma.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.ends_with(DecimalSeparator());
}

} // namespace

std::optional<ChainInputs> ReadAsTyped(std::string_view countText, std::string_view lengthText, int angle)
{
    if (EndsInDecimalSeparator(countText) || EndsInDecimalSeparator(lengthText))
        return std::nullopt;
    CopiedInputs texts(countText, lengthText, angle);
    try {
        const ChainInputs inputs = ReadChainInputs(texts);
        if (texts.corrected())
            return std::nullopt;
        return inputs;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace orbisk
