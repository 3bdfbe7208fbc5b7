// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>
#include <cstddef>

#include "core/Numbers.h"

namespace orbisk {

// One vector of the chain: its components and the running sum at its tip.
struct PhasorVector {
    Extended X = 0;            // horizontal component x_k
    Extended Y = 0;            // vertical component y_k, after NearVerticalOverrides
    Extended TipX = 0;         // running sums up to and including this vector
    Extended TipY = 0;
    Extended TipMagnitude = 0; // length of the running sum, before snapping
};

inline constexpr std::size_t PhasorCapacity = 100;

// One evaluation of the chain of equal vectors. A plain value: nothing of it
// survives a handler, and building it allocates nothing.
struct PhasorChain {
    Extended Count = 0;        // N as used
    Extended Length = 0;       // L as used
    Extended AngleDegrees = 0; // d
    Extended Phase = 0;        // phi in radians
    std::array<PhasorVector, PhasorCapacity> Vectors{};
    std::size_t VectorCount = 0; // entries of Vectors in use, k = 0 .. VectorCount-1
    Extended EndX = 0;         // sums before snapping
    Extended EndY = 0;
    Extended ResultantX = 0;   // sums after snapping
    Extended ResultantY = 0;
    Extended Magnitude = 0;    // length of the snapped resultant
};

extern const Extended NearVerticalThreshold; // nearest extended to 0.03
extern const Extended ZeroThreshold;         // nearest extended to 0.003

// How the square of a sum or tip length stands against ZeroThreshold for
// vectors of length L: "less" means it counts as zero. Unordered for NaN.
std::partial_ordering CompareWithZeroThreshold(Extended value, Extended length);

// The chain for count N, length L and angle d in whole degrees.
PhasorChain EvaluatePhasorChain(Extended count, Extended length, Extended angleDegrees);

// How far from the origin a tip of a chain of `vectors` vectors of length L
// can lie, at any angle. Equal vectors, each turned by the same angle, bend
// on a circle through the origin, so none lies farther than the vectors laid
// straight, N * |L|; a vector whose vertical part NearVerticalOverrides sets
// to +-L is longer than |L| by at most what NearVerticalThreshold lets x add.
Extended ChainReach(std::size_t vectors, Extended length);

} // namespace orbisk
