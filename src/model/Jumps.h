// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/Classification.h"

namespace orbisk {

// What a jump looks for: "Minimum" in the minimum label, or "Zwischenmaximum"
// or "Hauptmaximum" in the maximum label.
enum class Situation { Minimum, Maximum };

// Whether the labels name the situation.
bool ShowsSituation(const ChainVerdict& verdict, Situation wanted);

// The first whole angle after `from` in the direction of `step` (+1 up, -1
// down), within 0 to 360 degrees, whose refresh would show the situation for
// this count and length, the labels showing `shown` before it. Nothing when
// there is none before the end: a jump does not wrap around.
std::optional<int> NextAngleShowing(Situation wanted, Extended count, Extended length, int from, int step,
                                    const ChainVerdict& shown);

} // namespace orbisk
