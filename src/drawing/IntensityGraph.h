// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Numbers.h"
#include "platform/PaintBox.h"

namespace orbisk {

// The graph's coordinate system: origin (20, 200) of its box, half a pixel
// per degree to the right, one pixel per unit of intensity upward. The
// marker box below it uses the same half pixel per degree.

// The angle axis and the intensity axis with their arrowheads; black pen.
void DrawGraphAxes(Canvas& canvas);

// How intensities map to rows: one pixel per unit, or for a graph fitted to
// its maximum the scale that puts the greatest intensity on the maximum line
// at y = 51. A fitted graph writes its number above that line, where no
// point can lie. Two drawings at different scales make two pictures.
struct GraphScale {
    bool fitted = false;
    Extended perUnit = 1;
    friend bool operator==(const GraphScale&, const GraphScale&) = default;
};

// A greatest intensity of 0, an infinite one, or one so small that the
// fitted scale would be infinite keeps one pixel per unit.
GraphScale IntensityScale(bool fitted, Extended greatest);

// The dashed line at the greatest possible intensity (count x length)^2 with
// its number, for a count above 0; leaves the pen 2 pixels wide for the
// point that follows. The count is the whole number the count text holds:
// the caller converts the text, so a text that is no integer fails there.
// Raises the floating-point error when the line lies beyond the 32-bit pixel
// range.
void DrawMaximumLine(Canvas& canvas, std::int32_t count, Extended length, GraphScale scale = {});

// The exact intensity of the chain's vectors from 0 to 360 degrees, in
// pixels: one vertex per whole degree, where the refresh and the sweep plot
// their points. Raises the floating-point error for a curve beyond the
// 32-bit pixel range.
struct TheoryCurve {
    std::size_t vectors = 0;
    Extended length = 0;
    Extended perUnit = 1;
    std::array<int, 361> rows{};
};
TheoryCurve ComputeTheoryCurve(std::size_t vectors, Extended length, Extended perUnit);

// The curve as one thin line and a mark on the angle axis at every minimum,
// in a colour of their own. Sets its own pen and leaves it black, 1 pixel,
// solid, as the axes did.
void DrawTheoryCurve(Canvas& canvas, const TheoryCurve& curve);
// A green dark enough for 4.5:1 on the light picture paper.
inline const QColor TheoryColor{0, 120, 0};

// Whether every intensity from 0 up to the greatest has its row at this
// scale; where not, the maximum line, the point and the theory curve raise
// the floating-point error.
bool IntensityRowsFit(Extended greatest, Extended scale);

// The last few curves, so that going back and forth between counts or
// lengths computes each of them once. The vertices are logical pixels,
// the same at every device pixel ratio.
class TheoryCurves {
public:
    const TheoryCurve& curve(std::size_t vectors, Extended length, Extended perUnit);

private:
    static constexpr std::size_t Capacity = 8;
    std::vector<TheoryCurve> curves_; // the most recently used last
};

// The graph box as the intensity drawings leave it. A picture holds one
// scale: a drawing at another clears the graph and draws it anew, so no
// point, line or number of another scale stays on it. The theory curve lies
// under every point: it goes only onto a picture that holds nothing at its
// scale yet, and a picture without the curve wanted is cleared first.
class GraphPicture {
public:
    explicit GraphPicture(PaintBox& box) : box_(box) {}

    // Erased down to the axes: nothing at any scale is left.
    void clear();

    // The theory curve wanted under the points, if any.
    struct Theory {
        std::size_t vectors;
        Extended length;
    };
    // Before a maximum line and a point at this scale. A curve beyond the
    // 32-bit pixel range raises the floating-point error with the picture
    // untouched.
    void prepare(GraphScale scale, std::optional<Theory> theory);

    // A point went onto the prepared picture; how many it holds (what a
    // screen reader is told of the graph).
    void notePoint();
    std::size_t points() const;

private:
    struct Drawn {
        GraphScale scale;
        std::optional<Theory> theory;
        std::uint64_t erasures;
        std::size_t points = 0;
    };
    bool holds(const std::optional<Theory>& theory) const;

    PaintBox& box_;
    std::optional<Drawn> drawn_; // none: nothing at any scale on the picture
    TheoryCurves curves_;
};

// Ticks on both axes and the degree labels.
void DrawGraphScale(Canvas& canvas);

// The red arrow under the slider's angle. The refresh draws it one pixel
// left of the reset's, with a colon after "Position".
enum class MarkerVariant { Refresh, Reset };
void DrawPositionMarker(Canvas& canvas, int position, MarkerVariant variant);

// The red point of radius 1 for an angle and a resultant's length, drawn
// with whatever pen width the maximum line left.
void PlotIntensityPoint(Canvas& canvas, Extended angleDegrees, Extended magnitude, GraphScale scale = {});

} // namespace orbisk
