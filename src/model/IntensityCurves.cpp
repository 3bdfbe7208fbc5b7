// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/IntensityCurves.h"

#include <algorithm>
#include <charconv>

#include "model/Theory.h"

namespace orbisk {

// Groups plotted points into curves and derives from them a greatest intensity and a CSV table. A
// new point finds its curve by count and length, or opens one, and is then placed by binary
// search, which relies on every earlier insertion having kept the angles ascending.
Extended IntensityCurve::Greatest() const
{
    return GreatestIntensity(static_cast<Extended>(Key.Vectors), Key.Length);
}

void IntensityCurves::add(const PlottedPoint& point)
{
    std::size_t index = find(point.Curve.Count, point.Curve.Length);
    if (index == None) {
        curves_.push_back({point.Curve, {}});
        index = curves_.size() - 1;
    }
    std::vector<CurvePoint>& points = curves_[index].Points;
    const auto at = std::lower_bound(points.begin(), points.end(), point.AngleDegrees,
                                     [](const CurvePoint& p, Extended angle) { return p.AngleDegrees < angle; });
    const CurvePoint plotted{point.AngleDegrees, point.Magnitude};
    // With points at 10, 20 and 30, a new 20 overwrites the old one, while 25 goes in before 30.
    if (at != points.end() && at->AngleDegrees == point.AngleDegrees)
        *at = plotted;
    else
        points.insert(at, plotted);
}

std::size_t IntensityCurves::find(Extended count, Extended length) const
{
    // Compared exactly: counts 2 and 2.5 both draw two vectors but stay separate curves.
    for (std::size_t i = 0; i < curves_.size(); ++i)
        if (curves_[i].Key.Count == count && curves_[i].Key.Length == length)
            return i;
    return None;
}

Extended GreatestOfCurves(const IntensityCurves& curves)
{
    Extended greatest = 0;
    for (const IntensityCurve& curve : curves.curves())
        greatest = std::max(greatest, curve.Greatest());
    return greatest;
}

std::string CsvNumber(Extended value)
{
    char text[64];
    // The shortest form of any double fits easily into 64 characters, so the error code is not
    // checked; 0.5 ends up as "0,5".
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value));
    std::string number(text, result.ptr);
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

std::string CurvesCsv(const IntensityCurves& curves)
{
    // The literal is split after the byte order mark because the A of "Anzahl" would otherwise be
    // read as another hex digit of \xBF.
    std::string csv = "\xEF\xBB\xBF"
                      "Anzahl;L\xC3\xA4nge;Winkel;Intensit\xC3\xA4t;Betrag\n";
    for (const IntensityCurve& curve : curves.curves()) {
        const std::string key = CsvNumber(curve.Key.Count) + ';' + CsvNumber(curve.Key.Length) + ';';
        for (const CurvePoint& point : curve.Points)
            csv += key + CsvNumber(point.AngleDegrees) + ';' + CsvNumber(point.Intensity()) + ';' +
                   CsvNumber(point.Magnitude) + '\n';
    }
    return csv;
}

} // namespace orbisk
