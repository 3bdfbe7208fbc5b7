// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "model/PhasorChain.h"
#include "platform/PaintBox.h"

namespace orbisk {

// The diagram's origin is the pixel (150, 280); one unit of length is 30
// pixels and y grows upward.
inline constexpr QPoint DiagramOrigin{150, 280};

// Where the chain starts on the box and how many pixels one unit of length
// takes; by default the fixed diagram's.
struct DiagramScale {
    QPoint Origin = DiagramOrigin;
    Extended PixelsPerUnit = 30;
};

// The scale and origin at which the chain of `vectors` vectors of length L,
// its dots and the resultant stay inside the frame of a box of `boxSize`,
// with more than a dot's size to spare, at every angle: they depend on the
// count and the length only, so moving the slider never changes them. One
// vector is a whole number of pixels long.
DiagramScale FittedDiagramScale(std::size_t vectors, Extended length, QSize boxSize);

// The scale a refresh draws the chain at: fitted into the box when one is
// given ("Zeigerdiagramm einpassen"), else the fixed diagram's.
DiagramScale DiagramScaleFor(const PhasorChain& chain, std::optional<QSize> fittedBox);

// The pixel of a point of the chain. Raises the floating-point error when a
// coordinate does not fit a 32-bit integer.
QPoint DiagramPoint(Extended x, Extended y, const DiagramScale& scale = {});

// Every pixel the diagram needs, computed before anything is drawn, so that
// a chain too large to draw fails without leaving half a picture.
struct DiagramPixels {
    DiagramScale Scale; // what the pixels were computed at
    double VectorPixels = 0; // the drawn length of one vector, |L| at that scale
    std::array<QPoint, PhasorCapacity> Tips{};
    std::size_t TipCount = 0;
    QPoint End;       // the unsnapped end of the chain
    QPoint Resultant; // the snapped end
};

DiagramPixels ComputeDiagramPixels(const PhasorChain& chain, const DiagramScale& scale = {});

// The chain: black lines head to tail from the origin, a black dot of radius
// 3 at every tip (the line ending at a tip is drawn after its dot).
void DrawPhasorChain(Canvas& canvas, const DiagramPixels& pixels);

// The red resultant, 2 pixels wide; the pen turns red even when the line is
// left out.
void DrawResultant(Canvas& canvas, const DiagramPixels& pixels, bool visible);

// The far ends of an arrowhead's two strokes, for the stroke drawn from
// `from` to `to`. They point back along (dx, dy), the direction of the
// chain's own numbers (y upward), so that rounding the pixels does not turn
// the head; they reach 10 pixels back, or 40 % of the drawn stroke where that
// is less. None for a stroke shorter than a dot: its head would hide in it.
std::optional<std::array<QPointF, 2>> ArrowheadEnds(QPoint from, QPoint to, Extended dx, Extended dy);

// A head at the tip of every vector, with the chain's black pen; the dots
// stay as they are.
void DrawChainArrowheads(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels);

// The same at the tip of the resultant, with the pen the resultant left
// (red, 2 pixels); nothing when the resultant is left out.
void DrawResultantArrowhead(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels, bool visible);

// How long one unit is, to three digits, as the scale note says it:
// "Maßstab: 1 = 20 px", "Maßstab: 1 = 13,3 px".
QString ScaleNoteText(const DiagramScale& scale);

// The scale note in the bottom right corner inside the frame, in the
// pictures' text colour, with no background of its own.
void DrawScaleNote(Canvas& canvas, const DiagramScale& scale, QSize boxSize);

// At every joint of the chain the phase angle as textbooks mark it: a thin
// dashed extension of the vector before the joint, a third of the vectors'
// drawn length, and an arc of PhaseArcRadius from the extension to the next
// vector, turning the way the chain turns (the other way above
// 180 degrees); "φ" beside the first arc. Nothing at 0 or 360 degrees. The
// sizes come from the drawn pixels and the directions from the vectors'
// components, so the arcs fit whatever scale the chain is drawn at. Drawn
// before the chain, which then lies on top. Leaves the pen in the arcs'
// colour and the brush clear; the text colour is the picture's again.
void DrawPhaseAngles(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels);
// A quarter of the drawn length; short vectors get up to 10 pixels, within
// the extension, so that the arc stands clear of the dot.
inline double PhaseArcRadius(double drawnLength) { return std::max(drawnLength / 4, std::min(10.0, drawnLength / 3)); }
// Lighter than the chain's black, apart from the red resultant and the
// theory green, and dark enough for the pictures' light background.
inline const QColor PhaseAngleColor{48, 122, 208};

// The outline from (0, 0) to (width - 3, height), right and bottom edges
// exclusive, with the current pen and no fill; the 3 columns right of it lie
// outside the diagram.
inline constexpr int DiagramFrameInset = 3;
void DrawDiagramFrame(Canvas& canvas, QSize boxSize);

} // namespace orbisk
