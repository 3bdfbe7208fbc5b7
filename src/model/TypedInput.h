// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "model/Inputs.h"

namespace orbisk {

// The refresh's reading of the count and length texts while the user is
// still typing: the inputs it would read, or nothing where it would write a
// correction back into either box (an empty count, one above 6, an empty
// or plain "0" length, one above 10) or refuse a text that is no number,
// and while a text ends in the decimal separator (the decimals are still to
// come). A refresh never changes a text under the user's fingers.
std::optional<ChainInputs> ReadAsTyped(std::string_view countText, std::string_view lengthText, int angle);

} // namespace orbisk
