#include "drawing/PhasorDiagram.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orbisk {

namespace {
constexpr Extended PixelsPerUnit = 30;
constexpr int DotRadius = 3;

// A dot covers 6 by 6 pixels.
constexpr double DotSize = 2 * DotRadius;

// An arrowhead is two strokes of up to 10 pixels, 25 degrees either side of
// the line; on a short line it shrinks to 40 % of the line's length.
constexpr double HeadLength = 10;
constexpr double HeadShare = 0.4;
const double HeadSpread = 25 * std::acos(-1.0) / 180;

int Pixel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, double(INT_MIN), double(INT_MAX))));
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

QPoint DiagramPoint(Extended x, Extended y)
{
    const Extended dx = Round(PixelsPerUnit * x);
    const Extended dy = Round(PixelsPerUnit * y);
    // Far-off points are only clipped, but the pixel itself must still be a
    // 32-bit integer; the sums of whole numbers are exact.
    return {Round(DiagramOrigin.x() + dx), Round(DiagramOrigin.y() - dy)};
}

DiagramPixels ComputeDiagramPixels(const PhasorChain& chain)
{
    DiagramPixels pixels;
    pixels.TipCount = chain.VectorCount;
    for (std::size_t k = 0; k < chain.VectorCount; ++k)
        pixels.Tips[k] = DiagramPoint(chain.Vectors[k].TipX, chain.Vectors[k].TipY);
    pixels.End = DiagramPoint(chain.EndX, chain.EndY);
    pixels.Resultant = DiagramPoint(chain.ResultantX, chain.ResultantY);
    return pixels;
}

void DrawPhasorChain(Canvas& canvas, const DiagramPixels& pixels)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    canvas.moveTo(DiagramOrigin.x(), DiagramOrigin.y());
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
    canvas.moveTo(DiagramOrigin.x(), DiagramOrigin.y());
    canvas.lineTo(pixels.Resultant.x(), pixels.Resultant.y());
}

void DrawChainArrowheads(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels)
{
    canvas.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    QPoint start = DiagramOrigin;
    for (std::size_t k = 0; k < pixels.TipCount; ++k) {
        Arrowhead(canvas, start, pixels.Tips[k], chain.Vectors[k].X, chain.Vectors[k].Y);
        start = pixels.Tips[k];
    }
}

void DrawResultantArrowhead(Canvas& canvas, const PhasorChain& chain, const DiagramPixels& pixels, bool visible)
{
    if (visible)
        Arrowhead(canvas, DiagramOrigin, pixels.Resultant, chain.ResultantX, chain.ResultantY);
}

void DrawDiagramFrame(Canvas& canvas, QSize boxSize)
{
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.rectangle(0, 0, boxSize.width() - DiagramFrameInset, boxSize.height());
}

} // namespace orbisk
