// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LargeGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>

#include "model/Theory.h"

namespace orbisk {

namespace {

// Looks the text up in the context the QT_TRANSLATE_NOOP marks below use, so a marked text and its
// lookup must agree letter for letter.
QString Translated(const char* text) { return QCoreApplication::translate("LargeGraph", text); }

// Uses FloatToStr's decimal separator. Its limit of 15 significant digits also hides the rounding
// noise of products such as 3 * 0.2, which prints as 0.6.
QString Number(Extended value) { return QString::fromStdString(FloatToStr(value)); }

// The text's size unit: the font's pixel height.
qreal Unit(const LargeGraphLayout& layout) { return layout.Font.pixelSize(); }

const QColor Ink{0, 0, 0};
const QColor GridColor{218, 218, 218};
const QColor MarkerColor{90, 90, 90};

// Top is the value at the plot's upper edge, Step the distance between two grid lines. ValueAxisOf
// makes Top a whole multiple of Step, and the loops that count steps by rounding Top / Step rely
// on that.
struct ValueAxis {
    Extended Top = 1;
    Extended Step = 0.2L;
};

// Derived afresh from layout and content wherever it is needed. Base picture, marker and single
// points therefore line up only while they are given contents that lead to the same axis.
ValueAxis ValueAxisOf(const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    Extended top = 1;
    if (!content.Normalized) {
        top = content.Curves ? GreatestOfCurves(*content.Curves) : 0;
        // The negated comparison also catches NaN. Without a positive greatest value from the
        // curves, the current chain's own maximum sets the axis; failing that too, the axis runs
        // to 1.
        if (!(top > 0) && content.Current)
            top = GreatestIntensity(static_cast<Extended>(content.Current->Vectors), content.Current->Length);
        if (!(top > 0) || !std::isfinite(top))
            top = 1;
    }
    // One tick per 2.5 text heights at the most, so that the numbers keep clear of one another: a
    // plot 600 high with 15-pixel text asks for 16. Two is the least.
    const int ticks = std::max(2, static_cast<int>(layout.Plot.height() / (2.5 * Unit(layout))));
    const Extended step = RoundStep(top, ticks);
    // Rounds the top up to a whole number of steps: 130 with a step of 20 gives 6.5, so 7 steps
    // and a top of 140. Taking off 1e-9 keeps a quotient that rounding left just above 5 from
    // growing a sixth, empty step.
    return {std::ceil(top / step - 1e-9L) * step, step};
}

// Pixel rows grow downward, so 0 lies on the plot's bottom edge and axis.Top on its top edge. The
// division is done in extended precision before the narrowing to qreal.
qreal YOf(const LargeGraphLayout& layout, const ValueAxis& axis, Extended value)
{
    return layout.Plot.bottom() - static_cast<qreal>(value / axis.Top) * layout.Plot.height();
}

// The value in the axis's own unit. On a normalized graph that is the share of the curve's own
// maximum, so curves of different counts and lengths share the axis up to 1.
Extended Shown(const LargeGraphContent& content, const CurveKey& key, Extended intensity)
{
    return content.Normalized ? RelativeIntensity(intensity, key.Vectors, key.Length) : intensity;
}

void DrawGridAndAxes(QPainter& painter, const LargeGraphLayout& layout, const ValueAxis& axis)
{
    const QRectF& plot = layout.Plot;
    const qreal unit = Unit(layout);
    const QFontMetricsF metrics(layout.Font);
    painter.setFont(layout.Font);

    // The grid goes first, so that the axes and ticks drawn after it cover it where they meet.
    painter.setPen(QPen(GridColor, 1, Qt::SolidLine, Qt::FlatCap));
    // Leaves out 0, where the intensity axis stands, and 360, the plot's right edge. AngleStep
    // must be above 0, or neither this loop nor the label loop would end.
    for (int angle = layout.AngleStep; angle < 360; angle += layout.AngleStep)
        painter.drawLine(QPointF(layout.xOfAngle(angle), plot.top()), QPointF(layout.xOfAngle(angle), plot.bottom()));
    // Rounded, not truncated: a quotient of 4.9999999 must still count as 5 steps, or the topmost
    // line and number would be missing.
    const int steps = static_cast<int>(std::lround(axis.Top / axis.Step));
    for (int i = 1; i <= steps; ++i) {
        const qreal y = YOf(layout, axis, i * axis.Step);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    painter.setPen(QPen(Ink, std::max(1.0, unit / 14), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const qreal tick = unit * 0.35;
    for (int angle = 0; angle <= 360; angle += layout.AngleStep) {
        const qreal x = layout.xOfAngle(angle);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        const QString text = QString::number(angle);
        const qreal width = metrics.horizontalAdvance(text);
        // drawText takes the baseline, hence the ascent added below the tick; half the width to
        // the left centres the number on its angle.
        painter.drawText(QPointF(x - width / 2, plot.bottom() + tick + metrics.ascent()), text);
    }
    for (int i = 0; i <= steps; ++i) {
        const qreal y = YOf(layout, axis, i * axis.Step);
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        const QString text = Number(i * axis.Step);
        const qreal width = metrics.horizontalAdvance(text);
        // Right-aligned against the ticks; half a capital's height below the tick's row centres
        // the digits on it.
        painter.drawText(QPointF(plot.left() - tick - unit * 0.2 - width, y + metrics.capHeight() / 2), text);
    }
}

// tickLabels is the width of the widest number on the intensity axis; the upright title is set to
// the left of that, so it moves with the length of the numbers.
void DrawAxisTitles(QPainter& painter, const LargeGraphLayout& layout, bool normalized, qreal tickLabels)
{
    const QFontMetricsF metrics(layout.Font);
    const QRectF& plot = layout.Plot;
    painter.setPen(Ink);
    const QString angleTitle = Translated(QT_TRANSLATE_NOOP("LargeGraph", "Phasenwinkel φ in °"));
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(angleTitle) / 2,
                             layout.Strip.bottom() + Unit(layout) * 0.3 + metrics.ascent()),
                     angleTitle);
    const QString valueTitle = normalized ? Translated(QT_TRANSLATE_NOOP("LargeGraph", "relative Intensität I / Imax"))
                                          : Translated(QT_TRANSLATE_NOOP("LargeGraph", "Intensität I"));
    painter.save();
    // After the turn by -90 degrees the text reads upward and its descenders point right, towards
    // the numbers. The descent is therefore part of the distance, and the translation must come
    // before the rotation.
    painter.translate(plot.left() - tickLabels - Unit(layout) * 0.6 - metrics.descent(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(valueTitle) / 2, 0), valueTitle);
    painter.restore();
}

void DrawStrip(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    const QRectF& strip = layout.Strip;
    const QFontMetricsF metrics(layout.Font);
    painter.setPen(Ink);
    const QString title = Translated(QT_TRANSLATE_NOOP("LargeGraph", "Schirmbild"));
    painter.drawText(QPointF(strip.left() - Unit(layout) * 0.4 - metrics.horizontalAdvance(title),
                             strip.center().y() + metrics.capHeight() / 2),
                     title);
    // One column per device pixel, each the exact pattern at its angle.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // Counted in device pixels: a strip 700 wide at a ratio of 2 gets 1400 columns. At least one,
    // since the image and the division below need it.
    const int columns = std::max(1, static_cast<int>(std::lround(strip.width() * ratio)));
    QImage row(columns, 1, QImage::Format_RGB32);
    for (int column = 0; column < columns; ++column) {
        // Without a current chain the strip stays black.
        int grey = 0;
        if (content.Current) {
            // The angle at the column's middle: of 720 columns the first stands for 0.25 degrees
            // and the last for 359.75.
            const double angle = (column + 0.5) * 360 / columns;
            grey = StripGrey(RelativeTheoreticalIntensity(content.Current->Vectors, content.Current->Length, angle));
        }
        row.setPixel(column, 0, qRgb(grey, grey, grey));
    }
    painter.save();
    // The image is one pixel high and stretched to the strip's height; smoothing would blend
    // neighbouring columns and blur narrow minima.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(strip, row);
    painter.restore();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(strip);
}

// Separate strokes with flat ends: a long polyline with round joins costs
// the raster engine fifty times as much, and the joins do not show.
void DrawStrokes(QPainter& painter, const QPolygonF& line, const QPen& pen)
{
    // n vertices give n - 1 strokes, so an empty line or a single vertex draws nothing here; a
    // lone point shows by its dot alone.
    QVector<QLineF> strokes;
    strokes.reserve(line.size());
    for (qsizetype i = 1; i < line.size(); ++i)
        strokes << QLineF(line[i - 1], line[i]);
    painter.setPen(pen);
    painter.drawLines(strokes);
}

// Two thirds of the way to white, channel by channel: (0, 114, 178) becomes (170, 208, 229). The
// result is opaque, so crossing curves do not mix.
QColor Paler(const QColor& color)
{
    return QColor((color.red() + 2 * 255) / 3, (color.green() + 2 * 255) / 3, (color.blue() + 2 * 255) / 3);
}

// The vertices of a line over rising x that matter: a vertex goes where the
// chord past it stays within `tolerance` of it and of every vertex dropped
// before, in one pass. The slopes from the last vertex kept that reach all
// of them within the tolerance narrow as the line goes on.
QPolygonF Straightened(const QPolygonF& line, qreal tolerance)
{
    // Two vertices or fewer have nothing to drop.
    if (line.size() < 3)
        return line;
    QPolygonF kept;
    kept << line.front();
    QPointF from = line.front();
    qreal low = -std::numeric_limits<qreal>::infinity();
    qreal high = std::numeric_limits<qreal>::infinity();
    for (qsizetype i = 1; i < line.size(); ++i) {
        // The slope of the chord from the last kept vertex to this one. The x values must rise
        // strictly, or this divides by zero.
        const qreal slope = (line[i].y() - from.y()) / (line[i].x() - from.x());
        // This chord would miss a dropped vertex by more than the tolerance, so the vertex before,
        // whose chord passed, is kept and the range starts over from it. With a tolerance of 0.05,
        // (0, 0) and (1, 0) leave slopes from -0.05 to 0.05; (2, 0.2) has slope 0.1, so (1, 0) is
        // kept.
        if (slope < low || slope > high) {
            from = line[i - 1];
            kept << from;
            low = -std::numeric_limits<qreal>::infinity();
            high = std::numeric_limits<qreal>::infinity();
        }
        // Measured from the possibly new starting vertex, so this must follow the restart above.
        // The first vertex after a restart meets an unbounded range and sets it.
        const qreal dx = line[i].x() - from.x();
        low = std::max(low, (line[i].y() - tolerance - from.y()) / dx);
        high = std::min(high, (line[i].y() + tolerance - from.y()) / dx);
    }
    // The end is added here because the loop adds just vertices before the current one; it cannot
    // be there already.
    kept << line.back();
    return kept;
}

void DrawTheory(QPainter& painter, const LargeGraphLayout& layout, const ValueAxis& axis,
                const LargeGraphContent& content, const IntensityCurve& curve, QColor color)
{
    // The theory function yields a share of the maximum; this factor brings it to the axis's unit,
    // and is 1 where the axis shows shares itself.
    const Extended greatest = content.Normalized ? 1 : GreatestIntensity(curve.Key.Vectors, curve.Key.Length);
    // An infinite maximum has no finite row to draw at, so the curve is left out.
    if (!std::isfinite(greatest))
        return;
    // A vertex per logical pixel, then only those where the curve bends: the
    // chords stay within a twentieth of a pixel of the curve with a fifth of
    // the strokes, each of which the raster engine fills on its own.
    const int samples = std::max(2, static_cast<int>(layout.Plot.width()));
    QPolygonF line;
    line.reserve(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        // Multiplied before dividing, so that the last sample falls on exactly 360 and the curve
        // reaches both edges: a plot 900 wide has 901 vertices, 0.4 degrees apart.
        const double angle = static_cast<double>(i) * 360 / samples;
        const Extended value = greatest * RelativeTheoreticalIntensity(curve.Key.Vectors, curve.Key.Length, angle);
        line << QPointF(layout.xOfAngle(angle), YOf(layout, axis, value));
    }
    DrawStrokes(painter, Straightened(line, 0.05),
                QPen(Paler(color), std::max(1.0, Unit(layout) / 10), Qt::SolidLine, Qt::FlatCap));
}

// The one place that turns a plotted point into a position; lines, dots, the marker's ring and
// LargeGraphPoint go through it and so coincide.
QPointF PointAt(const LargeGraphLayout& layout, const ValueAxis& axis, const LargeGraphContent& content,
                const IntensityCurve& curve, const CurvePoint& point)
{
    return {layout.xOfAngle(point.AngleDegrees), YOf(layout, axis, Shown(content, curve.Key, point.Intensity()))};
}

// Grows with the text but not below 2 pixels: 2 at a text size of 12, 4 at 32. The ring around the
// marked point follows at 5.2 and 10.4.
qreal DotRadius(const LargeGraphLayout& layout) { return std::max(2.0, Unit(layout) / 8); }
qreal RingRadius(const LargeGraphLayout& layout) { return DotRadius(layout) * 2.6; }

// Shared by DrawPoints and DrawLargeGraphPoint, so that a point added later is joined by the same
// stroke as in a full drawing.
QPen StrokePen(const LargeGraphLayout& layout, const QColor& color)
{
    return QPen(color, std::max(1.0, Unit(layout) / 10), Qt::SolidLine, Qt::FlatCap);
}

// On pictures of pixels one dot drawn once and copied to every point: the
// raster engine takes ten times as long to draw each disc itself. Vector
// pictures keep real discs.
void DrawDots(QPainter& painter, const LargeGraphLayout& layout, const QPolygonF& dots, const QColor& color)
{
    const qreal radius = DotRadius(layout);
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (!raster) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const QPointF& dot : dots)
            painter.drawEllipse(dot, radius, radius);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // In device pixels, with at least one spare pixel on each side for the smoothed edge: radius 2
    // at ratio 1 gives a side of 6, and the disc covers 1 to 5.
    const int side = static_cast<int>(std::ceil(2 * radius * ratio)) + 2;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is changed and copied below.
        QPainter onSprite(&sprite);
        onSprite.setRenderHint(QPainter::Antialiasing);
        onSprite.setPen(Qt::NoPen);
        onSprite.setBrush(color);
        onSprite.drawEllipse(QPointF(side / 2.0, side / 2.0), radius * ratio, radius * ratio);
    }
    // Set after the disc is drawn: the disc was already sized in device pixels, and a ratio set
    // earlier would scale it a second time.
    sprite.setDevicePixelRatio(ratio);
    // Half the side in logical pixels, the unit of the dots' positions.
    const qreal half = side / 2.0 / ratio;
    for (const QPointF& dot : dots)
        painter.drawImage(QPointF(dot.x() - half, dot.y() - half), sprite);
}

// Where points are drawn: the plot with room for a dot beyond its edges.
QRectF CurveArea(const LargeGraphLayout& layout)
{
    // Less room below than on the other sides, since the angle labels begin there.
    const qreal unit = Unit(layout);
    return layout.Plot.adjusted(-unit, -unit, unit, unit * 0.3);
}

// Used for drawing and for measuring in LargeGraphMarkerArea, so that the area fits the text.
QString MarkerText(int angle) { return QStringLiteral("φ = %1°").arg(angle); }

void DrawPoints(QPainter& painter, const LargeGraphLayout& layout, const ValueAxis& axis,
                const LargeGraphContent& content, const IntensityCurve& curve, QColor color)
{
    // Neighbouring angles as the slider steps them are joined; a jump leaves
    // a gap, since nothing was plotted between.
    const QPen pen = StrokePen(layout, color);
    // The vertices joined so far. Angles 10, 12, 14 make one run; 17 after 14 is more than 2
    // degrees on and starts the next. The test expects the points by rising angle, as a step back
    // would count as joined.
    QPolygonF run;
    const auto flush = [&] {
        DrawStrokes(painter, run, pen);
        run.clear();
    };
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
        if (i > 0 && curve.Points[i].AngleDegrees - curve.Points[i - 1].AngleDegrees > 2)
            flush();
        run << PointAt(layout, axis, content, curve, curve.Points[i]);
    }
    flush();
    // A second pass, so that the dots lie above the strokes of their curve.
    QPolygonF dots;
    dots.reserve(static_cast<qsizetype>(curve.Points.size()));
    for (const CurvePoint& point : curve.Points)
        dots << PointAt(layout, axis, content, curve, point);
    DrawDots(painter, layout, dots, color);
}

void DrawMarker(QPainter& painter, const LargeGraphLayout& layout, const ValueAxis& axis,
                const LargeGraphContent& content)
{
    if (!content.MarkerAngle)
        return;
    const int angle = *content.MarkerAngle;
    const qreal x = layout.xOfAngle(angle);
    const QRectF& plot = layout.Plot;
    const qreal unit = Unit(layout);
    painter.setPen(QPen(MarkerColor, std::max(1.0, unit / 12), Qt::DashLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QPen(MarkerColor, std::max(1.0, unit / 10)));
    painter.drawLine(QPointF(x, layout.Strip.top()), QPointF(x, layout.Strip.bottom()));

    const QFontMetricsF metrics(layout.Font);
    const QString text = MarkerText(angle);
    const qreal width = metrics.horizontalAdvance(text);
    // Centred on the line but held within the plot's edges: at 0 degrees the text begins at the
    // left edge instead of reaching half its width beyond it.
    const qreal left = std::clamp(x - width / 2, plot.left(), plot.right() - width);
    painter.setPen(MarkerColor);
    painter.drawText(QPointF(left, plot.top() - unit * 0.25), text);

    if (!content.Current || !content.Curves)
        return;
    // From here on it is about the ring, which needs a plotted point of the current chain at
    // exactly the marked angle; otherwise the marker is the two lines and the text.
    const std::size_t index = content.Curves->find(content.Current->Count, content.Current->Length);
    if (index == IntensityCurves::None)
        return;
    const IntensityCurve& curve = content.Curves->curves()[index];
    const auto found = std::find_if(curve.Points.begin(), curve.Points.end(),
                                    [angle](const CurvePoint& p) { return p.AngleDegrees == angle; });
    if (found == curve.Points.end())
        return;
    const qreal radius = RingRadius(layout);
    painter.setPen(QPen(Ink, std::max(1.5, unit / 9)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(PointAt(layout, axis, content, curve, *found), radius, radius);
}

// Line is the height of a row, Sample the length of the coloured stroke before its text. A default
// Legend has an empty Box, which stands for no legend.
struct Legend {
    QRectF Box;
    qreal Line = 0;
    qreal Sample = 0;
};

Legend LegendOf(const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    if (!content.Curves || content.Curves->empty())
        return {};
    const QFontMetricsF metrics(layout.Font);
    const qreal unit = Unit(layout);
    const auto& curves = content.Curves->curves();
    qreal textWidth = 0;
    for (const IntensityCurve& curve : curves)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(CurveLegend(curve.Key)));
    Legend legend;
    legend.Line = metrics.height() * 1.15;
    legend.Sample = unit * 1.6;
    // The paddings of 0.6, 0.4 and 0.6 across and 0.4 above the rows are repeated in DrawLegend's
    // positions; change them together, or the text leaves its box.
    const QSizeF size(unit * 0.6 + legend.Sample + unit * 0.4 + textWidth + unit * 0.6,
                      unit * 0.4 + legend.Line * static_cast<qreal>(curves.size()) + unit * 0.2);
    legend.Box = QRectF(QPointF(layout.Plot.right() - size.width() - unit * 0.5, layout.Plot.top() + unit * 0.5), size);
    return legend;
}

void DrawLegend(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    const Legend legend = LegendOf(layout, content);
    // Also guards the use of content.Curves below, since a box that is not empty comes from
    // existing curves.
    if (legend.Box.isEmpty())
        return;
    const QFontMetricsF metrics(layout.Font);
    const qreal unit = Unit(layout);
    const QRectF& box = legend.Box;
    painter.setPen(QPen(GridColor, 1));
    // Slightly translucent, so that points under the legend still shimmer through.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    const auto& curves = content.Curves->curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const qreal middle = box.top() + unit * 0.4 + legend.Line * (static_cast<qreal>(i) + 0.5);
        const QColor color = CurveColor(i);
        const qreal left = box.left() + unit * 0.6;
        painter.setPen(QPen(color, std::max(1.0, unit / 10)));
        painter.drawLine(QPointF(left, middle), QPointF(left + legend.Sample, middle));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(left + legend.Sample / 2, middle), DotRadius(layout), DotRadius(layout));
        painter.setPen(Ink);
        painter.drawText(QPointF(left + legend.Sample + unit * 0.4, middle + metrics.capHeight() / 2),
                         CurveLegend(curves[i].Key));
    }
}

// The widest number on the intensity axis, for the room left of it.
qreal TickLabelWidth(const QFontMetricsF& metrics, const ValueAxis& axis)
{
    // All numbers are measured, since the top one need not be the widest: on an axis to 1 with a
    // step of 0.2, "0.8" is wider than "1".
    qreal width = 0;
    const int steps = static_cast<int>(std::lround(axis.Top / axis.Step));
    for (int i = 0; i <= steps; ++i)
        width = std::max(width, metrics.horizontalAdvance(Number(i * axis.Step)));
    return width;
}

} // namespace

// Linear from the plot's left edge at 0 to its right edge at 360: with the left edge at 60 and a
// width of 720, 90 degrees lies at 240.
qreal LargeGraphLayout::xOfAngle(Extended degrees) const
{
    return Plot.left() + static_cast<qreal>(degrees / 360) * Plot.width();
}

// The inverse of xOfAngle, to the nearest whole degree; positions outside the plot give 0 or 360.
// A plot without width gives 0 instead of a division by zero.
int LargeGraphLayout::angleAt(qreal x) const
{
    if (!(Plot.width() > 0))
        return 0;
    const qreal angle = std::round((x - Plot.left()) / Plot.width() * 360);
    return static_cast<int>(std::clamp(angle, 0.0, 360.0));
}

LargeGraphLayout LayOutLargeGraph(QSizeF size, const QFont& base)
{
    LargeGraphLayout layout;
    layout.Font = base;
    // The text size everything else is measured in: a fortieth of the shorter side, from 12 to 32
    // pixels. 800 x 600 gives 15.
    const int pixels = static_cast<int>(std::clamp(std::min(size.width(), size.height()) / 40, 12.0, 32.0));
    layout.Font.setPixelSize(pixels);
    const QFontMetricsF metrics(layout.Font);
    const qreal unit = pixels;
    // Room for seven-digit intensities and for the strip's title.
    const qreal numbers = metrics.horizontalAdvance(QStringLiteral("8888888"));
    // The left margin must hold both the axis numbers with their upright title and the strip's
    // title, which is measured translated because its length changes with the language.
    const qreal left = std::max(numbers + unit * 0.8 + metrics.height() * 1.4,
                                metrics.horizontalAdvance(Translated("Schirmbild")) + unit * 0.8);
    const qreal right = metrics.horizontalAdvance(QStringLiteral("360")) / 2 + unit;
    const qreal top = metrics.height() * 1.3;
    const qreal stripHeight = unit * 1.8;
    // From the top down: ticks, angle labels, a gap, the strip, a gap, the angle title. The
    // strip's position below repeats the first three terms, and the 0.35 is the tick length of
    // DrawGridAndAxes.
    const qreal bottom = unit * 0.35 + metrics.height() + unit * 0.4 + stripHeight + unit * 0.3 + metrics.height() * 1.3;
    // At least 1 x 1, so that a tiny picture still has a plot whose width and height can be
    // divided by.
    layout.Plot = QRectF(left, top, std::max(1.0, size.width() - left - right),
                         std::max(1.0, size.height() - top - bottom));
    layout.Strip = QRectF(layout.Plot.left(), layout.Plot.bottom() + unit * 0.35 + metrics.height() + unit * 0.4,
                          layout.Plot.width(), stripHeight);
    const qreal label = metrics.horizontalAdvance(QStringLiteral("360")) * 2;
    // The finest step that leaves each label twice the width of "360". With a label room of 50, a
    // plot from 600 wide takes 30 degrees, from 400 wide 45, a narrower one 90. All three divide
    // 360, so the last label falls on the right edge.
    layout.AngleStep = layout.Plot.width() / 12 >= label ? 30 : layout.Plot.width() / 8 >= label ? 45 : 90;
    return layout;
}

// The smallest of 1, 2, 5 or 10 times a power of ten that is not below top / ticks: 1 over 8 ticks
// is 0.125, its power 0.1, and the step 0.2. A top that is not positive and finite, or no ticks,
// gives 1.
Extended RoundStep(Extended top, int ticks)
{
    if (!(top > 0) || !std::isfinite(top) || ticks < 1)
        return 1;
    const Extended raw = top / ticks;
    const Extended power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (const Extended factor : {1.0L, 2.0L, 5.0L, 10.0L})
        if (factor * power >= raw * (1 - 1e-12L))
            return factor * power;
    return 10 * power;
}

QColor CurveColor(std::size_t index)
{
    // Okabe and Ito's palette without its yellow, which white paper swallows.
    static const std::array<QColor, 7> palette{QColor(0, 114, 178),  QColor(213, 94, 0),   QColor(0, 158, 115),
                                               QColor(204, 121, 167), QColor(230, 159, 0), QColor(86, 180, 233),
                                               QColor(0, 0, 0)};
    // The eighth curve takes the first colour again. The index is the curve's place in the list,
    // which gives its theory, points and legend row the same hue.
    return palette[index % palette.size()];
}

// For positions that match the picture, the content must be the one it was drawn from, since the
// axis is worked out from it again.
QPointF LargeGraphPoint(const LargeGraphLayout& layout, const LargeGraphContent& content,
                        const IntensityCurve& curve, const CurvePoint& point)
{
    return PointAt(layout, ValueAxisOf(layout, content), content, curve, point);
}

QRectF LargeGraphLegend(const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    return LegendOf(layout, content).Box;
}

// Values beyond 0 to 1 are clamped first, so the result fits a colour channel; 0.5 gives 127.5 and
// rounds to 128.
int StripGrey(Extended relative)
{
    return static_cast<int>(std::lround(std::clamp(relative, Extended(0), Extended(1)) * 255));
}

QString CurveLegend(const CurveKey& key)
{
    return QStringLiteral("N = %1, L = %2").arg(Number(key.Count), Number(key.Length));
}

// Everything but the marker, so that a marker can be moved over a kept copy of this picture. The
// painter's state is restored at the end.
void DrawLargeGraphBase(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(layout.Font);
    painter.fillRect(QRectF(painter.window()), Qt::white);

    const ValueAxis axis = ValueAxisOf(layout, content);
    DrawGridAndAxes(painter, layout, axis);
    DrawAxisTitles(painter, layout, content.Normalized, TickLabelWidth(QFontMetricsF(layout.Font), axis));
    DrawStrip(painter, layout, content);

    if (content.Curves) {
        painter.save();
        // Keeps strokes and dots off the labels and titles; the inner save and restore lift the
        // clip again before the legend.
        painter.setClipRect(CurveArea(layout));
        const auto& curves = content.Curves->curves();
        // The theory of all curves comes before the first point, so no curve's theory covers
        // another's points.
        if (content.Theory)
            for (std::size_t i = 0; i < curves.size(); ++i)
                DrawTheory(painter, layout, axis, content, curves[i], CurveColor(i));
        for (std::size_t i = 0; i < curves.size(); ++i)
            DrawPoints(painter, layout, axis, content, curves[i], CurveColor(i));
        painter.restore();
    }
    // After the points, so that its box lies over them; DrawLargeGraphPoint cuts this box out of
    // its clip to keep that order.
    DrawLegend(painter, layout, content);
    painter.restore();
}

void DrawLargeGraphMarker(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(layout.Font);
    DrawMarker(painter, layout, ValueAxisOf(layout, content), content);
    painter.restore();
}

void DrawLargeGraph(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    DrawLargeGraphBase(painter, layout, content);
    DrawLargeGraphMarker(painter, layout, content);
}

// Bounds what DrawMarker paints, for repainting just that part: from the picture's top, as the
// text stands above the plot, down past the strip.
QRectF LargeGraphMarkerArea(const LargeGraphLayout& layout, const LargeGraphContent& content)
{
    if (!content.MarkerAngle)
        return {};
    const QFontMetricsF metrics(layout.Font);
    const qreal x = layout.xOfAngle(*content.MarkerAngle);
    // Wide enough for the text or for the ring with its pen, whichever is wider.
    const qreal width = std::max(metrics.horizontalAdvance(MarkerText(*content.MarkerAngle)),
                                 2 * (RingRadius(layout) + Unit(layout) / 4));
    const qreal left = std::clamp(x - width / 2, layout.Plot.left(), layout.Plot.right() - width);
    // Starts at the text or the ring, whichever reaches further left. Near the plot's edges the
    // text is shifted away from the line, so the width allows for text and ring side by side.
    return QRectF(std::min(left, x - RingRadius(layout) - Unit(layout) / 4) - 2, 0,
                  width + 2 * (RingRadius(layout) + Unit(layout) / 4) + 4, layout.Strip.bottom() + 2);
}

// Adds one point, already in the curve, to a picture drawn before, and returns the rectangle it
// touched; an unknown curve or angle draws nothing and returns an empty one. The picture must have
// the axis this content gives, or the point lands at another scale.
QRectF DrawLargeGraphPoint(QPainter& painter, const LargeGraphLayout& layout, const LargeGraphContent& content,
                           std::size_t curveIndex, Extended angle)
{
    if (!content.Curves || curveIndex >= content.Curves->curves().size())
        return {};
    const IntensityCurve& curve = content.Curves->curves()[curveIndex];
    const auto& points = curve.Points;
    const auto at = std::find_if(points.begin(), points.end(), [angle](const CurvePoint& p) { return p.AngleDegrees == angle; });
    if (at == points.end())
        return {};
    const ValueAxis axis = ValueAxisOf(layout, content);
    const QColor color = CurveColor(curveIndex);
    // The point with the neighbours it is joined to, as DrawPoints joins them.
    QPolygonF run;
    // Joined up to and including 2 degrees, the counterpart of the gap above 2 in DrawPoints; both
    // limits must change together.
    if (at != points.begin() && at->AngleDegrees - std::prev(at)->AngleDegrees <= 2)
        run << PointAt(layout, axis, content, curve, *std::prev(at));
    run << PointAt(layout, axis, content, curve, *at);
    if (std::next(at) != points.end() && std::next(at)->AngleDegrees - at->AngleDegrees <= 2)
        run << PointAt(layout, axis, content, curve, *std::next(at));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing);
    QRegion clip(CurveArea(layout).toAlignedRect());
    clip -= LargeGraphLegend(layout, content).toAlignedRect().adjusted(-1, -1, 1, 1);
    painter.setClipRegion(clip);
    DrawStrokes(painter, run, StrokePen(layout, color));
    // The neighbours' dots are drawn again too, because the new strokes run into their centres.
    DrawDots(painter, layout, run, color);
    painter.restore();
    // The dot's radius and 2 pixels for smoothed edges. A lone point has a bounding box without
    // size, so with a radius of 2 the margin of 4 makes it 8 x 8.
    const qreal margin = DotRadius(layout) + 2;
    return run.boundingRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace orbisk
