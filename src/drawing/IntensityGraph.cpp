// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/IntensityGraph.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "model/Theory.h"
#include "core/Error.h"

namespace orbisk {

namespace {
// Draws the intensity graph in pixels on a Canvas: axes and ticks, the dashed maximum line, the
// theory curve, the plotted points and the red position arrow. Angles become columns through Half
// and intensities become rows through IntensityRow, so points and curve meet on the same pixels.
// GraphPicture decides what has to be redrawn: prepare comes before the maximum line and the
// point, notePoint after them. Pen settings pass from one drawing function to the next through the
// canvas, so their order matters.
void Line(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

// Texts of the graph stand on the window's own colour, whatever brush the
// points left behind.
void Text(Canvas& canvas, int x, int y, const QString& text)
{
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    canvas.setBrushColor(canvas.backgroundColor());
    canvas.textOut(x, y, text);
}

// Halves go to even, so angles do not share columns equally: 2 degrees gives 1, but 3, 4 and 5
// degrees all give 2.
int Half(Extended value) { return Round(value * 0.5L); }

void AngleTick(Canvas& canvas, int offset, int length)
{
    Line(canvas, 20 + offset, 200 - Half(length), 20 + offset, 200 + Half(length));
}

void IntensityTick(Canvas& canvas, int offset)
{
    Line(canvas, 20 - Half(6), 200 - offset, 20 + Half(6), 200 - offset);
}

QString Degrees(int value) { return QString::number(value) + QChar(0x00B0); }

// The greatest intensity lies 144 pixels above the angle axis when fitted,
// where the count 4 and length 3 that "Neu" sets put it anyway.
constexpr Extended FittedHeight = 144;
// Right of the arrowhead of the intensity axis, which ends at x = 24.
constexpr int FittedNumberLeft = 28;

// Intensity 0 lies on row 199, just above the axis at 200. An intensity of 144 at scale 1 gives
// row 55, four pixels below the maximum line, which counts from 195. Round raises when the product
// leaves the 32-bit range.
int IntensityRow(Extended intensity, Extended scale) { return 199 - Round(intensity * scale); }
} // namespace

void DrawGraphAxes(Canvas& canvas)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    Line(canvas, 0, 200, 240, 200);
    Line(canvas, 20, 40, 15, 47);
    Line(canvas, 20, 40, 25, 47);
    Line(canvas, 20, 40, 20, 220);
    Line(canvas, 240, 200, 233, 195);
    Line(canvas, 240, 200, 233, 205);
}

GraphScale IntensityScale(bool fitted, Extended greatest)
{
    // The negated comparison also catches NaN. A greatest intensity of 576 gives 144 / 576 = 0.25
    // pixels per unit; the fitted flag is kept even where the scale falls back to 1.
    if (!fitted || !(greatest > 0) || !std::isfinite(greatest))
        return {fitted, 1};
    const Extended scale = FittedHeight / greatest;
    return {fitted, std::isfinite(scale) ? scale : 1};
}

void DrawMaximumLine(Canvas& canvas, std::int32_t count, Extended length, GraphScale scale)
{
    if (count <= 0)
        return;
    const Extended maximum = GreatestIntensity(count, length);
    // Round raises before the canvas is touched, so a line out of range leaves nothing half drawn.
    // Count 4 and length 3 give 144 and y = 51.
    const int y = 195 - Round(maximum * scale.perUnit);
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    Line(canvas, 20, y, 240, y);
    const QString number = QString::fromStdString(FloatToStr(maximum));
    // Below the line stand the greatest intensities; fitted, nothing but the
    // axis's arrowhead stands above it.
    if (scale.fitted)
        Text(canvas, FittedNumberLeft, y - canvas.textExtent(number).height(), number);
    else
        Text(canvas, 0, y, number);
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setPenWidth(2);
}

TheoryCurve ComputeTheoryCurve(std::size_t vectors, Extended length, Extended perUnit)
{
    TheoryCurve curve{vectors, length, perUnit, {}};
    for (std::size_t angle = 0; angle < curve.rows.size(); ++angle)
        curve.rows[angle] = IntensityRow(TheoreticalIntensity(vectors, length, static_cast<Extended>(angle)), perUnit);
    return curve;
}

void DrawTheoryCurve(Canvas& canvas, const TheoryCurve& curve)
{
    // Angles that share a column join there in a vertical stroke, so the
    // line passes through the pixel of every point.
    canvas.setPen(TheoryColor, 1, Canvas::PenStyle::Solid);
    canvas.moveTo(20, curve.rows[0]);
    for (std::size_t angle = 1; angle < curve.rows.size(); ++angle)
        canvas.lineTo(20 + Half(static_cast<Extended>(angle)), curve.rows[angle]);
    // A line leaves out its end point; one more step paints the one at 360.
    canvas.lineTo(canvas.penPos().x() + 1, curve.rows.back());
    // With 0 or 1 vectors there are no marks. Each stroke paints rows 194 to 199, since its end on
    // the axis row is left out.
    for (std::size_t k = 1; k < curve.vectors; ++k) {
        const int x = 20 + Half(MinimumAngle(k, curve.vectors));
        Line(canvas, x, 194, x, 200);
    }
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
}

bool IntensityRowsFit(Extended greatest, Extended scale)
{
    try {
        // The row itself is dropped; what counts is whether Round raises. Testing the greatest is
        // enough, as smaller intensities down to 0 give smaller products.
        IntensityRow(greatest, scale);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// The returned reference holds only until the next call, which may reorder, drop or move the
// stored curves.
const TheoryCurve& TheoryCurves::curve(std::size_t vectors, Extended length, Extended perUnit)
{
    const auto found = std::find_if(curves_.begin(), curves_.end(), [&](const TheoryCurve& c) {
        return c.vectors == vectors && c.length == length && c.perUnit == perUnit;
    });
    if (found != curves_.end()) {
        // Moves the hit to the back and the later ones one place forward, so the front stays the
        // least recently used.
        std::rotate(found, found + 1, curves_.end());
        return curves_.back();
    }
    // Computed before the eviction, so a curve that raises costs no stored one.
    TheoryCurve computed = ComputeTheoryCurve(vectors, length, perUnit);
    if (curves_.size() >= Capacity)
        curves_.erase(curves_.begin());
    curves_.push_back(std::move(computed));
    return curves_.back();
}

void GraphPicture::clear()
{
    box_.erase();
    DrawGraphAxes(box_.canvas());
    drawn_.reset();
}

bool GraphPicture::holds(const std::optional<Theory>& theory) const
{
    return drawn_ && drawn_->theory && theory && drawn_->theory->vectors == theory->vectors &&
           drawn_->theory->length == theory->length;
}

void GraphPicture::prepare(GraphScale scale, std::optional<Theory> theory)
{
    // A changed erasure count means the box was wiped by other hands, so what drawn_ remembers is
    // no longer on it.
    if (drawn_ && drawn_->erasures != box_.erasures())
        drawn_.reset();
    const bool otherScale = drawn_ && drawn_->scale != scale;
    const bool curveMissing = theory && (otherScale || !holds(theory));
    // Fetched before anything is erased: if this raises, picture and record stay as they were.
    const TheoryCurve* curve = curveMissing ? &curves_.curve(theory->vectors, theory->length, scale.perUnit) : nullptr;
    Canvas& canvas = box_.canvas();
    // Read before clear() resets drawn_; the count carries over only when the picture itself does.
    const std::size_t points = drawn_ && !otherScale && !curveMissing ? drawn_->points : 0;
    if (drawn_ && (otherScale || curveMissing)) {
        clear();
        DrawGraphScale(canvas);
    }
    if (curve)
        DrawTheoryCurve(canvas, *curve);
    // When no curve is wanted, one already there at the same scale stays and must stay recorded.
    // After clear() drawn_ is empty and yields none.
    const std::optional<Theory> under = curve ? theory : drawn_ ? drawn_->theory : std::nullopt;
    drawn_ = Drawn{scale, under, box_.erasures(), points};
}

void GraphPicture::notePoint()
{
    if (drawn_)
        ++drawn_->points;
}

std::size_t GraphPicture::points() const
{
    return drawn_ && drawn_->erasures == box_.erasures() ? drawn_->points : 0;
}

void DrawGraphScale(Canvas& canvas)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    // 11.25 and its multiples are exact, so each long tick's position is met
    // exactly once.
    constexpr Extended Step = 11.25L;
    struct LongTick {
        Extended at;
        int offset;
    };
    // Each long tick falls on the short one just drawn: at q = 33.75 the short tick goes to 34 +
    // 10 = 44, then q becomes 45 and the long tick goes to 44 too.
    constexpr LongTick LongTicks[] = {{180, 179}, {135, 134}, {90, 89}, {45, 44}};
    for (Extended q = 0; q <= 199;) {
        AngleTick(canvas, Round(q) + 10, 6);
        q = q + Step;
        for (const LongTick& tick : LongTicks)
            if (q == tick.at)
                AngleTick(canvas, tick.offset, 12);
    }
    Text(canvas, 190, 201, Degrees(360));
    Text(canvas, 95, 201, Degrees(180));
    Text(canvas, 140, 201, Degrees(270));
    Text(canvas, 50, 201, Degrees(90));
    for (Extended q = 0; q <= 140; q = q + Step)
        IntensityTick(canvas, Round(q) + 10);
}

void DrawPositionMarker(Canvas& canvas, int position, MarkerVariant variant)
{
    canvas.setPen(Qt::red, 1, Canvas::PenStyle::Solid);
    const int p = Half(position);
    const int shift = variant == MarkerVariant::Reset ? 1 : 0;
    // At 90 degrees p is 45, so the shaft stands at x = 64 for the refresh and at 65 for the
    // reset.
    const int shaft = p + 19 + shift;
    Line(canvas, shaft, 30, shaft, 0);
    Line(canvas, shaft - 3, 30, shaft, 30);
    Line(canvas, shaft + 3, 30, shaft, 30);
    Line(canvas, shaft - 5, 8, shaft, 0);
    Line(canvas, shaft + 5, 8, shaft, 0);
    Text(canvas, p + 2 + shift, 35,
         variant == MarkerVariant::Reset ? QCoreApplication::translate("orbisk::IntensityGraph", "Position")
                                         : QCoreApplication::translate("orbisk::IntensityGraph", "Position:"));
    Text(canvas, p + 8, 48, Degrees(position));
}

void PlotIntensityPoint(Canvas& canvas, Extended angleDegrees, Extended magnitude, GraphScale scale)
{
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    canvas.setBrushColor(Qt::red);
    canvas.setPenColor(Qt::red);
    const int x = 20 + Half(angleDegrees);
    // The intensity is the square of the resultant's length: 90 degrees and magnitude 12 put the
    // centre at (65, 55).
    const int y = IntensityRow(magnitude * magnitude, scale.perUnit);
    canvas.ellipse(x - 1, y - 1, x + 1, y + 1);
}

} // namespace orbisk
