// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "model/IntensityCurves.h"

namespace orbisk {

// What the large intensity graph shows.
struct LargeGraphContent {
    const IntensityCurves* Curves = nullptr;
    // Each curve as I / Imax of its own count and length.
    bool Normalized = false;
    // The exact curve under the points of every curve.
    bool Theory = false;
    // The chain the main window shows: the screen strip shows its pattern,
    // and its point at the marker's angle is highlighted.
    std::optional<CurveKey> Current;
    std::optional<int> MarkerAngle;
};

// Where the parts of the graph lie in a picture of a given size, in logical
// pixels. The text grows with the picture, so a projector shows it as large
// as the curves.
struct LargeGraphLayout {
    QFont Font;
    QRectF Plot;  // the axes' area: 0..360 degrees left to right
    QRectF Strip; // the screen strip under the angle axis
    int AngleStep = 30;

    qreal xOfAngle(Extended degrees) const;
    // The whole angle 0..360 nearest to a column, held to the axis.
    int angleAt(qreal x) const;
};

LargeGraphLayout LayOutLargeGraph(QSizeF size, const QFont& base);

// A round step for an axis from 0 to `top` with at most `ticks` steps:
// 1, 2 or 5 times a power of ten.
Extended RoundStep(Extended top, int ticks);

// The curves' colours, distinct also for colour-blind eyes; the palette
// repeats after its last colour.
QColor CurveColor(std::size_t index);

// The screen strip's brightness for I / Imax: black for 0, white for 1.
int StripGrey(Extended relative);

// Legend line of a curve: "N = 4, L = 3".
QString CurveLegend(const CurveKey& key);

// Where a point of a curve lies, and the box of the legend (empty without
// curves).
QPointF LargeGraphPoint(const LargeGraphLayout& layout, const LargeGraphContent& content,
                        const IntensityCurve& curve, const CurvePoint& point);
QRectF LargeGraphLegend(const LargeGraphLayout& layout, const LargeGraphContent& content);

// The whole graph, smooth and antialiased, on a white ground: the base
// (everything that stays while the slider moves), then the marker at the
// current angle with the current point's ring.
void DrawLargeGraph(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content);
void DrawLargeGraphBase(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content);
void DrawLargeGraphMarker(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content);

// What the marker covers, label and ring included; empty without one.
QRectF LargeGraphMarkerArea(const LargeGraphLayout& layout, const LargeGraphContent& content);

// A point just added to a curve drawn over a base of the same axes, with
// its strokes to the neighbours it is joined to; returns what it covers.
QRectF DrawLargeGraphPoint(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content,
                           std::size_t curveIndex, Extended angle);

} // namespace orbisk
