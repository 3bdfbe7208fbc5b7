// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Numbers.h"

namespace orbisk {

// Which curve a point belongs to: the count and length as the evaluation
// used them, and the number of vectors it drew.
struct CurveKey {
    Extended Count = 0;
    Extended Length = 0;
    std::size_t Vectors = 0;
};

// One point as the main window plots it: its angle and the resultant's length.
struct PlottedPoint {
    CurveKey Curve;
    Extended AngleDegrees = 0;
    Extended Magnitude = 0;
};

struct CurvePoint {
    Extended AngleDegrees = 0;
    Extended Magnitude = 0;
    Extended Intensity() const { return Magnitude * Magnitude; }
};

// The points plotted for one count and length, by ascending angle, one per
// angle.
struct IntensityCurve {
    CurveKey Key;
    std::vector<CurvePoint> Points;
    // (N L)^2 of the vectors drawn.
    Extended Greatest() const;
};

// Every curve plotted since the last clearing, in the order of their first
// points.
class IntensityCurves {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // A point at an angle already plotted for its curve replaces it.
    void add(const PlottedPoint& point);
    void clear() { curves_.clear(); }
    bool empty() const { return curves_.empty(); }
    const std::vector<IntensityCurve>& curves() const { return curves_; }
    // The curve of that count and length, or None.
    std::size_t find(Extended count, Extended length) const;

private:
    std::vector<IntensityCurve> curves_;
};

// The largest (N L)^2 of the curves, 0 without curves.
Extended GreatestOfCurves(const IntensityCurves& curves);

// A number as German spreadsheets read it: the shortest text that reads back
// as the same double, with a decimal comma.
std::string CsvNumber(Extended value);

// The header "Anzahl;Länge;Winkel;Intensität;Betrag" and one row per curve
// and angle, in UTF-8 with a byte order mark (German spreadsheets take a
// file without one for Windows-1252).
std::string CurvesCsv(const IntensityCurves& curves);

} // namespace orbisk
