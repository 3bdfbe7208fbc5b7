// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbisk {

Extended TheoreticalIntensity(std::size_t vectors, Extended length, Extended angleDegrees)
{
    const Extended m = static_cast<Extended>(vectors);
    // sin(pi) is not 0 in floating point; the limit applies where the angle
    // is a whole turn.
    if (std::fmod(angleDegrees, 360.0L) == 0)
        return GreatestIntensity(m, length);
    // Half the angle in radians, hence 360 and not 180. Two vectors of length 3 at 90 degrees give
    // half = pi/4, an amplitude of 3 * 1 / 0.7071 = 4.243 and an intensity of 18.
    const Extended half = angleDegrees * std::numbers::pi_v<Extended> / 360;
    const Extended amplitude = length * sinl(m * half) / sinl(half);
    return amplitude * amplitude;
}

Extended GreatestIntensity(Extended count, Extended length)
{
    const Extended product = count * length;
    return product * product;
}

Extended MinimumAngle(std::size_t k, std::size_t vectors)
{
    // Multiplying first keeps the product exact for ordinary k, so only the division rounds: k = 2
    // of 6 vectors gives 720 / 6 = 120.
    return static_cast<Extended>(k) * 360 / static_cast<Extended>(vectors);
}

Extended RelativeIntensity(Extended intensity, std::size_t vectors, Extended length)
{
    const Extended greatest = GreatestIntensity(static_cast<Extended>(vectors), length);
    // Written as a negation so that NaN is turned away too; a zero length would otherwise divide 0
    // by 0.
    if (!(greatest > 0) || !std::isfinite(greatest))
        return 0;
    return std::clamp(intensity / greatest, Extended(0), Extended(1));
}

double RelativeTheoreticalIntensity(std::size_t vectors, Extended length, double angleDegrees)
{
    const Extended greatest = GreatestIntensity(static_cast<Extended>(vectors), length);
    // The length matters only here; below it cancels out.
    if (!(greatest > 0) || !std::isfinite(greatest))
        return 0;
    if (std::fmod(angleDegrees, 360.0) == 0)
        return 1;
    const double m = static_cast<double>(vectors);
    const double half = angleDegrees * std::numbers::pi / 360;
    // The extra m divides by the greatest amplitude: two vectors at 90 degrees give 1 / (2 *
    // 0.7071) = 0.7071, squared 0.5, matching 18 / 36.
    const double amplitude = std::sin(m * half) / (m * std::sin(half));
    return std::clamp(amplitude * amplitude, 0.0, 1.0);
}

} // namespace orbisk
