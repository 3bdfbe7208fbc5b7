// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PhasorDiagram.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRect>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace orbisk {

namespace {
constexpr int DotRadius = 3;
// A dot covers 6 by 6 pixels.
constexpr int DotSize = 2 * DotRadius;
// What the fitted diagram keeps free between a dot and the frame: a dot's
// size and a pixel for a head's stroke beside its vector.
constexpr int FitMargin = DotSize + 1;

// Inside the frame that DrawDiagramFrame draws on a box of this size.
QRect InsideFrame(QSize boxSize) { return QRect(1, 1, boxSize.width() - 5, boxSize.height() - 2); }

// An arrowhead is two strokes of up to 10 pixels, 25 degrees either side of
// the line; on a short line it shrinks to 40 % of the line's length.
constexpr double HeadLength = 10;
constexpr double HeadShare = 0.4;
const double HeadSpread = 25 * std::numbers::pi / 180;

int Pixel(double value)
{
    const double held = std::clamp(value, double(INT_MIN), double(INT_MAX));
    if (held != held)
        return static_cast<int>(std::lround(held));
    // Halves away from zero, as lround, without the call: the arcs take
    // hundreds of pixels a picture.
    const long long whole = static_cast<long long>(held);
    const double rest = held - static_cast<double>(whole);
    return static_cast<int>(rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole);
}

void Arrowhead(Canvas& canvas, QPoint from, QPoint to, Extended dx, Extended dy)
{
    const auto ends = ArrowheadEnds(from, to, dx, dy);
    if (!ends)
        return;
    for (const QPointF& end : *ends) {
        canvas.moveTo(to.x(), to.y());
        canvas.lineTo(Pixel(end.x()), Pixel(end.y()));
    }
}
} // namespace

std::optional<std::array<QPointF, 2>> ArrowheadEnds(QPoint from, QPoint to, Extended dx, Extended dy)
{
    const double drawn = std::hypot(double(to.x()) - from.x(), double(to.y()) - from.y());
    const Extended norm = hypotl(dx, dy);
    if (drawn < DotSize || !(norm > 0) || !std::isfinite(norm))
        return std::nullopt;
    // Backwards along the vector, with y turned downward as on the screen.
    const double backX = double(-dx / norm);
    const double backY = double(dy / norm);
    const double head = std::min(HeadLength, HeadShare * drawn);
    std::array<QPointF, 2> ends;
    const double turns[] = {HeadSpread, -HeadSpread};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double c = std::cos(turns[i]), s = std::sin(turns[i]);
        ends[i] = QPointF(to.x() + head * (backX * c - backY * s), to.y() + head * (backX * s + backY * c));
    }
    return ends;
}

DiagramScale FittedDiagramScale(std::size_t vectors, Extended length, QSize boxSize)
{
    // The circle that holds the chain at every angle touches the frame's
    // right, top and bottom: the labels stand at the left.
    const QRect inside = InsideFrame(boxSize);
    const int half = std::min(inside.width(), inside.height()) / 2;
    DiagramScale scale;
    scale.Origin = QPoint(inside.right() - half, inside.top() + half);
    // Nothing reaches out from the origin: any scale shows the same dots.
    const Extended unitReach = ChainReach(vectors, 1);
    if (unitReach == 0 || length == 0)
        return scale;
    // A tip's pixel then lies at most `radius` from the origin in x and in y.
    const Extended radius = std::max(1, half - DotRadius - FitMargin);
    // Each vector a whole number of pixels long: the first one, which lies
    // along the x axis at every angle, then rounds to the same pixel at every
    // angle, and the straight chain ends on whole pixels.
    const Extended vectorPixels = std::max(Extended(1), floorl(radius / unitReach));
    // A length so short that this leaves the range of the numbers gets the
    // largest scale there is: its chain is drawn smaller, not refused.
    scale.PixelsPerUnit = std::min(vectorPixels / fabsl(length), std::numeric_limits<Extended>::max());
    return scale;
}

DiagramScale DiagramScaleFor(const PhasorChain& chain, std::optional<QSize> fittedBox)
{
    return fittedBox ? FittedDiagramScale(chain.VectorCount, chain.Length, *fittedBox) : DiagramScale{};
}

QPoint DiagramPoint(Extended x, Extended y, const DiagramScale& scale)
{
    const Extended dx = Round(scale.PixelsPerUnit * x);
    const Extended dy = Round(scale.PixelsPerUnit * y);
    // Far-off points are only clipped, but the pixel itself must still be a
    // 32-bit integer; the sums of whole numbers are exact.
    return {Round(scale.Origin.x() + dx), Round(scale.Origin.y() - dy)};
}

DiagramPixels ComputeDiagramPixels(const PhasorChain& chain, const DiagramScale& scale)
{
    DiagramPixels pixels;
    pixels.Scale = scale;
    pixels.VectorPixels = double(fabsl(chain.Length) * scale.PixelsPerUnit);
    pixels.TipCount = chain.VectorCount;
    for (std::size_t k = 0; k < chain.VectorCount; ++k)
        pixels.Tips[k] = DiagramPoint(chain.Vectors[k].TipX, chain.Vectors[k].TipY, scale);
    pixels.End = DiagramPoint(chain.EndX, chain.EndY, scale);
    pixels.Resultant = DiagramPoint(chain.ResultantX, chain.ResultantY, scale);
    return pixels;
}

void DrawPhasorChain(Canvas& canvas, const DiagramPixels& pixels)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    canvas.moveTo(pixels.Scale.Origin.x(), pixels.Scale.Origin.y());
    for (std::size_t k = 0; k < pixels.TipCount; ++k) {
        if (k >= 1)
            canvas.lineTo(pixels.Tips[k - 1].x(), pixels.Tips[k - 1].y());
        // Held DotRadius inside the int range so the dot's corners cannot
        // overflow; a tip that far out is off the box either way.
        const QPoint tip(std::clamp(pixels.Tips[k].x(), INT_MIN + DotRadius, INT_MAX - DotRadius),
                         std::clamp(pixels.Tips[k].y(), INT_MIN + DotRadius, INT_MAX - DotRadius));
        canvas.setBrushStyle(Canvas::BrushStyle::Solid);
        canvas.setBrushColor(Qt::black);
        canvas.ellipse(tip.x() - DotRadius, tip.y() - DotRadius, tip.x() + DotRadius, tip.y() + DotRadius);
    }
    canvas.lineTo(pixels.End.x(), pixels.End.y());
}

void DrawResultant(Canvas& canvas, const DiagramPixels& pixels, bool visible)
{
    canvas.setPenColor(Qt::red);
    canvas.setPenWidth(2);
    if (!visible)
        return;
    canvas.moveTo(pixels.Scale.Origin.x(), pixels.Scale.Origin.y());
    canvas.lineTo(pixels.Resultant.x(), pixels.Resultant.y());
}

void DrawChainArrowheads(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    QPoint start = pixels.Scale.Origin;
    for (std::size_t k = 0; k < pixels.TipCount; ++k) {
        Arrowhead(canvas, start, pixels.Tips[k], chain.Vectors[k].X, chain.Vectors[k].Y);
        start = pixels.Tips[k];
    }
}

void DrawResultantArrowhead(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels, bool visible)
{
    if (visible)
        Arrowhead(canvas, pixels.Scale.Origin, pixels.Resultant, chain.ResultantX, chain.ResultantY);
}

QString ScaleNoteText(const DiagramScale& scale)
{
    // Three digits are as exact as a reader measures.
    return QCoreApplication::translate("orbisk::PhasorDiagram", "Maßstab: 1 = %1 px")
        .arg(QString::fromStdString(FloatToStr(scale.PixelsPerUnit, 3)));
}

void DrawScaleNote(Canvas& canvas, const DiagramScale& scale, QSize boxSize)
{
    const QString text = ScaleNoteText(scale);
    const QRect inside = InsideFrame(boxSize);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    const QSize size = canvas.textExtent(text);
    canvas.textOut(inside.right() + 1 - DotSize - size.width(), inside.bottom() + 1 - DotSize - size.height(), text);
}

namespace {
// The extension's dashes: 4 pixels on, 4 off. Past this reach from the
// joint no dash of a vector of sane length lies on the box.
constexpr double DashOn = 4;
constexpr double DashPeriod = 8;
constexpr double ExtensionReach = 4000;
// The label's centre stands this far outside the arc.
constexpr double LabelGap = 9;

// A direction as a unit step on the screen, where y grows downward.
QPointF Heading(double direction) { return {std::cos(direction), -std::sin(direction)}; }

QPoint At(QPointF joint, QPointF heading, double distance)
{
    return {Pixel(joint.x() + distance * heading.x()), Pixel(joint.y() + distance * heading.y())};
}
} // namespace

void DrawPhaseAngles(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels)
{
    if (pixels.TipCount < 2)
        return;
    double turn = std::fmod(double(chain.AngleDegrees), 360.0);
    if (turn < 0)
        turn += 360;
    if (turn == 0)
        return;
    // Above 180 degrees the chain turns clockwise by the rest of the circle.
    const double pi = std::acos(-1.0);
    const double sweep = (turn > 180 ? turn - 360 : turn) * pi / 180;

    // The vectors are of one length; their drawn lengths differ by rounding
    // only.
    double drawn = 0;
    for (std::size_t k = 1; k < pixels.TipCount; ++k)
        drawn += std::hypot(double(pixels.Tips[k].x()) - pixels.Tips[k - 1].x(),
                            double(pixels.Tips[k].y()) - pixels.Tips[k - 1].y());
    drawn /= double(pixels.TipCount - 1);
    const double extension = drawn / 3;
    const double radius = PhaseArcRadius(drawn);
    if (radius < 1)
        return;
    // Chords that stray at most half a pixel from the circle.
    const double chordTurn = 2 * std::acos(std::max(0.0, 1 - 0.5 / radius));
    const int segments = std::clamp(int(std::ceil(std::abs(sweep) / chordTurn)), 2, 90);

    // The arc's points turn step by step; one sine and cosine per joint.
    const double stepCos = std::cos(sweep / segments), stepSin = std::sin(sweep / segments);

    // Every dash and chord as a pair of ends, all drawn at once: the strokes
    // are short, and the pen is worked out once for all of them.
    std::vector<QPoint> strokes;
    const double dashes = std::ceil(std::min(extension, ExtensionReach) / DashPeriod);
    strokes.reserve((pixels.TipCount - 1) * 2 * (std::size_t(dashes) + std::size_t(segments)));
    QPoint label;
    for (std::size_t k = 1; k < pixels.TipCount; ++k) {
        const PhasorVector& before = chain.Vectors[k - 1];
        const double from = std::atan2(double(before.Y), double(before.X));
        const QPointF heading = Heading(from);
        const QPointF joint = pixels.Tips[k - 1];
        for (double t = 0; t < std::min(extension, ExtensionReach); t += DashPeriod) {
            strokes.push_back(At(joint, heading, t));
            strokes.push_back(At(joint, heading, std::min(t + DashOn, extension)));
        }
        QPoint previous = At(joint, heading, radius);
        QPointF turned = heading;
        for (int i = 1; i <= segments; ++i) {
            // Counter-clockwise on the screen for a positive sweep.
            turned = {turned.x() * stepCos + turned.y() * stepSin, turned.y() * stepCos - turned.x() * stepSin};
            const QPoint p = At(joint, turned, radius);
            strokes.push_back(previous);
            strokes.push_back(p);
            previous = p;
        }
        if (k == 1)
            label = At(joint, Heading(from + sweep / 2), radius + LabelGap);
    }
    canvas.setPen(PhaseAngleColor, 1, Canvas::PenStyle::Solid);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.lines(strokes);
    // In the arcs' colour, so that it makes no difference what lies on top.
    const QString phi(QChar(0x03C6));
    canvas.setFontColor(PhaseAngleColor);
    const QSize extent = canvas.textExtent(phi);
    canvas.textOut(label.x() - extent.width() / 2, label.y() - extent.height() / 2, phi);
    canvas.setFontColor(QColor());
}

void DrawDiagramFrame(Canvas& canvas, QSize boxSize)
{
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.rectangle(0, 0, boxSize.width() - DiagramFrameInset, boxSize.height());
}

} // namespace orbisk
