// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "core/Numbers.h"

namespace orbisk {

// The exact intensity of `vectors` equal vectors of the given length, each
// turned by the angle against the one before:
// (L sin(M phi / 2) / sin(phi / 2))^2, and its limit (M L)^2 where
// sin(phi / 2) = 0.
Extended TheoreticalIntensity(std::size_t vectors, Extended length, Extended angleDegrees);

// (count x length)^2: the intensity when all vectors point the same way.
Extended GreatestIntensity(Extended count, Extended length);

// The angle of the k-th minimum, k = 1 .. vectors - 1: k x 360 / vectors.
Extended MinimumAngle(std::size_t k, std::size_t vectors);

// I / Imax for `vectors` vectors of the given length, held to 0 .. 1; 0 where
// Imax is 0 or beyond the extended range.
Extended RelativeIntensity(Extended intensity, std::size_t vectors, Extended length);

// RelativeIntensity(TheoreticalIntensity(...)) in double precision, for
// pictures: the same to far below a pixel, at a fifteenth of the cost of the
// extended sine, and free of the length, so no length overflows it.
double RelativeTheoreticalIntensity(std::size_t vectors, Extended length, double angleDegrees);

} // namespace orbisk
