// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaintBox.h"

#include "platform/PicturePalette.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace orbisk {

namespace {
using Wide = __int128;

// The device pixel where logical pixel v begins. Exact at ratio 1, and for
// every int at the usual ratios (multiples of 1/4).
long long DevicePixel(long long v, qreal ratio)
{
    return ratio == 1 ? v : static_cast<long long>(std::floor(static_cast<double>(v) * ratio + 0.5));
}
// Direct access to the picture's pixels for the span of one drawing step,
// and the way from logical coordinates to its device pixels.
struct Raster {
    explicit Raster(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
          width(image.width()),
          height(image.height()),
          ratio(image.devicePixelRatio()),
          wholeRatio(ratio >= 1 && ratio <= 16 && static_cast<double>(static_cast<long long>(ratio)) == ratio
                         ? static_cast<long long>(ratio)
                         : 0)
    {
    }
    // At a whole ratio, as 2 and 3 are, a multiple.
    long long at(long long v) const { return wholeRatio ? v * wholeRatio : DevicePixel(v, ratio); }
    // A width of w logical pixels, in whole device pixels.
    long long across(long long w) const { return ratio == 1 ? w : std::max(1LL, std::llround(w * ratio)); }
    void set(long long x, long long y, QRgb color) const
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[y * stride + x] = color;
    }
    QRgb* row(long long y) const { return bits + y * stride; }

    QRgb* bits;
    qsizetype stride;
    long long width;
    long long height;
    qreal ratio;
    long long wholeRatio;
};

// Texts are drawn without smoothing, in whole pixels of the window's colours.
QFont SharpFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The box a text covers, in logical pixels: its advance by the font's height.
QSize TextSize(const QFontMetrics& metrics, const QString& text)
{
    return {std::max(1, metrics.horizontalAdvance(text)), std::max(1, metrics.height())};
}

// The cells the partial erase keeps track of, in device pixels a side.
constexpr unsigned CellSize = 16;
constexpr std::size_t SpanCapacity = 16;
// Drawing steps kept for a picture not yet made.
constexpr std::size_t MaxKeptSteps = 4096;

// A dashed cosmetic pen: 18 pixels on, 6 off.
constexpr int DashOn = 18;
constexpr int DashPeriod = 24;

} // namespace

// Rendered texts: the graph writes the same few texts hundreds of times per
// sweep, and a rendered text is a plain copy after the first time.
struct Canvas::TextCache {
    struct Entry {
        QString text;
        QFont font;
        QRgb ink;
        QRgb paper;
        bool opaque;
        qreal ratio;
        QSize size; // in logical pixels
        QImage image;
    };
    static constexpr std::size_t Capacity = 64;
    std::vector<Entry> entries;

    const QImage* find(const QString& text, const QFont& font, QRgb ink, QRgb paper, bool opaque, qreal ratio) const
    {
        for (const Entry& e : entries)
            if (e.text == text && e.ink == ink && e.opaque == opaque && (!opaque || e.paper == paper) && e.ratio == ratio &&
                e.font == font)
                return &e.image;
        return nullptr;
    }

    // A text's size depends on its font only, whatever colours it was drawn in.
    const QSize* findSize(const QString& text, const QFont& font) const
    {
        for (const Entry& e : entries)
            if (e.text == text && e.font == font)
                return &e.size;
        return nullptr;
    }
};

Canvas::Canvas(PaintBox& box) : box_(box), textCache_(std::make_unique<TextCache>()) {}

Canvas::~Canvas() = default;

void Canvas::setFont(const QFont& font)
{
    font_ = font;
    hasFont_ = true;
}

QFont Canvas::font() const { return hasFont_ ? font_ : box_.font(); }

void Canvas::changed() { box_.scheduleUpdate(); }

QColor Canvas::backgroundColor() const { return box_.backgroundColor(); }

// The pen as the strokes of one drawing step use it, on the picture's
// pixels: worked out once for all the lines of the step.
struct Canvas::Stroke {
    Stroke(QImage& image, const Pen& pen)
        : raster(image),
          color(pen.color.rgb()),
          thin(pen.width == 1),
          width(raster.across(pen.width)),
          lo(-(width / 2)),
          hi(lo + width - 1),
          shift(-(pen.width / 2)),
          dashed(pen.style == PenStyle::Dash && thin),
          dashOn(raster.across(DashOn) - (width - 1)),
          dashPeriod(raster.across(DashPeriod)),
          scaled(raster.ratio != 1)
    {
    }
    const Raster raster;
    const QRgb color;
    // A thin pen leaves out the end point; a wide one is a stroke with caps.
    const bool thin;
    // The stroke is walked in device pixels with a square of the scaled
    // width, placed so that at a whole ratio it covers exactly the device
    // pixels of the square it covers at ratio 1.
    const long long width;
    const long long lo;
    const long long hi;
    const long long shift;
    const bool dashed;
    // The square stamped at each step reaches width - 1 pixels beyond it.
    const long long dashOn;
    const long long dashPeriod;
    const bool scaled;
};

void Canvas::drawSegment(const Stroke& pen, long long lx0, long long ly0, long long lx1, long long ly1)
{
    if (lx0 == lx1 && ly0 == ly1)
        return;
    const Raster& raster = pen.raster;
    const QRgb color = pen.color;
    const bool thin = pen.thin, dashed = pen.dashed, scaled = pen.scaled;
    const long long lo = pen.lo, hi = pen.hi;
    const long long dashOn = pen.dashOn, dashPeriod = pen.dashPeriod;
    auto anchor = [&](long long v) { return raster.at(v + pen.shift) - lo; };
    const long long x0 = anchor(lx0), y0 = anchor(ly0), x1 = anchor(lx1), y1 = anchor(ly1);
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    // The end point's device pixels, which a thin pen leaves out.
    const long long endLeft = raster.at(lx1), endRight = raster.at(lx1 + 1);
    const long long endTop = raster.at(ly1), endBottom = raster.at(ly1 + 1);

    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;
    const long long dMajor = xMajor ? dx : dy;
    const long long dMinor = xMajor ? dy : dx;
    const long long steps = dMajor < 0 ? -dMajor : dMajor;
    const long long direction = dMajor < 0 ? -1 : 1;
    const long long limit = xMajor ? raster.width : raster.height;
    const long long minorLimit = xMajor ? raster.height : raster.width;

    // Only the steps whose major coordinate can reach the box are walked, so
    // a line towards a point millions of pixels away costs no more than one
    // across the box.
    long long first = 0;
    long long last = thin ? steps - 1 : steps;
    const long long minMajor = -hi;
    const long long maxMajor = limit - 1 - lo;
    if (direction > 0) {
        first = std::max(first, minMajor - major0);
        last = std::min(last, maxMajor - major0);
    } else {
        first = std::max(first, major0 - maxMajor);
        last = std::min(last, major0 - minMajor);
    }
    if (first > last)
        return;
    // Axes, ticks and frames are straight and thin: filled as spans.
    if (dMinor == 0 && thin) {
        box_.drawn(std::min(x0, x1) + lo, std::min(y0, y1) + lo, std::max(x0, x1) + hi + 1, std::max(y0, y1) + hi + 1);
        const long long minorFirst = std::max(0LL, minor0 + lo);
        const long long minorLast = std::min(minorLimit - 1, minor0 + hi);
        if (minorFirst > minorLast)
            return;
        // The square of the last steps reaches into the end point.
        const long long endFirst = xMajor ? endLeft : endTop;
        const long long endLast = (xMajor ? endRight : endBottom) - 1;
        const long long lowest = std::max(0LL, direction > 0 ? 0LL : endLast + 1);
        const long long highest = std::min(limit - 1, direction > 0 ? endFirst - 1 : limit - 1);
        // Each dash (or the whole line) is one block of pixels.
        const long long run = dashed ? dashOn : last - first + 1;
        for (long long i = first; i <= last;) {
            const long long phase = dashed ? i % dashPeriod : 0;
            if (phase >= run) {
                i += dashPeriod - phase;
                continue;
            }
            const long long j = std::min(last, i + run - 1 - phase);
            const long long a = major0 + direction * i, b = major0 + direction * j;
            const long long from = std::max(lowest, std::min(a, b) + lo);
            const long long to = std::min(highest, std::max(a, b) + hi);
            if (xMajor) {
                for (long long minor = minorFirst; minor <= minorLast && from <= to; ++minor)
                    std::fill(raster.row(minor) + from, raster.row(minor) + to + 1, color);
            } else {
                for (long long major = from; major <= to; ++major)
                    std::fill(raster.row(major) + minorFirst, raster.row(major) + minorLast + 1, color);
            }
            i = j + 1;
        }
        return;
    }

    // Every square lies inside the picture: no test per pixel.
    const bool inside = std::min(x0, x1) + lo >= 0 && std::min(y0, y1) + lo >= 0 && std::max(x0, x1) + hi < raster.width &&
                        std::max(y0, y1) + hi < raster.height;
    const bool guardEnd = scaled && thin;
    const long long endMajorLow = xMajor ? endLeft : endTop, endMajorHigh = xMajor ? endRight : endBottom;
    const long long endMinorLow = xMajor ? endTop : endLeft, endMinorHigh = xMajor ? endBottom : endRight;
    // What a slanted stroke covers is kept piece by piece along it: the
    // rectangle around all of it would be mostly empty.
    constexpr long long Piece = CellSize / 2;
    // The minor coordinate is the nearest pixel of i * dMinor / steps,
    // stepped on incrementally: 2 * i * dMinor + steps = q * 2 * steps + r;
    // in 64 bits where the numbers fit, as for every line near the box.
    const auto walk = [&]<typename Int>(Int) {
        const Int period = 2 * static_cast<Int>(steps);
        const Int start = 2 * static_cast<Int>(first) * dMinor + steps;
        Int q = start / period;
        Int r = start % period;
        if (r < 0) {
            r += period;
            --q;
        }
        const Int step = 2 * static_cast<Int>(dMinor);
        const bool single = lo == hi, square = hi - lo == 1;
        for (long long pieceFirst = first; pieceFirst <= last; pieceFirst += Piece) {
            const long long pieceLast = std::min(last, pieceFirst + Piece - 1);
            const long long pieceMinor = minor0 + static_cast<long long>(q);
            long long minor = pieceMinor;
            for (long long i = pieceFirst; i <= pieceLast; ++i) {
                minor = minor0 + static_cast<long long>(q);
                if (!(dashed && i % dashPeriod >= dashOn)) {
                    const long long major = major0 + direction * i;
                    const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
                    if (inside && !(guardEnd && major + hi >= endMajorLow && major + lo < endMajorHigh &&
                                    minor + hi >= endMinorLow && minor + lo < endMinorHigh)) {
                        QRgb* const corner = raster.row(y + lo) + x + lo;
                        if (single) {
                            *corner = color;
                        } else if (square) {
                            // A thin line at ratio 2, and the resultant.
                            corner[0] = corner[1] = corner[raster.stride] = corner[raster.stride + 1] = color;
                        } else {
                            for (long long row = 0; row <= hi - lo; ++row)
                                std::fill(corner + row * raster.stride, corner + row * raster.stride + (hi - lo) + 1, color);
                        }
                    } else if (minor + hi >= 0 && minor + lo < minorLimit) {
                        for (long long a = lo; a <= hi; ++a)
                            for (long long b = lo; b <= hi; ++b) {
                                const long long px = xMajor ? major + a : minor + b;
                                const long long py = xMajor ? minor + b : major + a;
                                if (guardEnd && px >= endLeft && px < endRight && py >= endTop && py < endBottom)
                                    continue;
                                raster.set(px, py, color);
                            }
                    }
                }
                r += step;
                if (r >= period) {
                    r -= period;
                    ++q;
                } else if (r < 0) {
                    r += period;
                    --q;
                }
            }
            const long long a = major0 + direction * pieceFirst, b = major0 + direction * pieceLast;
            const long long majorLow = std::min(a, b) + lo, majorHigh = std::max(a, b) + hi + 1;
            const long long minorLow = std::min(pieceMinor, minor) + lo, minorHigh = std::max(pieceMinor, minor) + hi + 1;
            if (xMajor)
                box_.drawn(majorLow, minorLow, majorHigh, minorHigh);
            else
                box_.drawn(minorLow, majorLow, minorHigh, majorHigh);
        }
    };
    constexpr long long Fits = 1LL << 60;
    const Wide start = 2 * static_cast<Wide>(first) * dMinor + steps;
    if (steps < Fits && start > -Fits && start < Fits)
        walk(0LL);
    else
        walk(Wide(0));
}

void Canvas::lineTo(int x, int y)
{
    const QPoint ends[] = {position_, {x, y}};
    lines(ends);
}

void Canvas::polyline(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    strokes(points, 1);
    position_ = points.back();
}

void Canvas::lines(std::span<const QPoint> ends)
{
    if (ends.size() < 2)
        return;
    strokes(ends, 2);
    position_ = ends[ends.size() / 2 * 2 - 1];
}

void Canvas::strokes(std::span<const QPoint> points, std::size_t step)
{
    const Pen pen = currentPen();
    if (!box_.pictureMade())
        box_.keep([this, pen, step, kept = std::vector<QPoint>(points.begin(), points.end())](QImage& image) {
            drawStrokes(image, pen, kept, step);
        });
    else
        drawStrokes(box_.surface(), pen, points, step);
    changed();
}

void Canvas::drawStrokes(QImage& image, const Pen& pen, std::span<const QPoint> points, std::size_t step)
{
    const Stroke stroke(image, pen);
    for (std::size_t k = 1; k < points.size(); k += step)
        drawSegment(stroke, points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y());
}

template <typename Step>
void Canvas::draw(Step step, std::optional<QPoint> corner)
{
    if (!box_.pictureMade())
        box_.keep(std::move(step), corner);
    else
        step(box_.surface());
    changed();
}

std::optional<QRgb> Canvas::brushFill() const
{
    if (brushStyle_ != BrushStyle::Solid)
        return std::nullopt;
    return (brushColor_.isValid() ? brushColor_ : box_.backgroundColor()).rgb();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    draw([this, pen = currentPen(), brush = brushFill(), x1, y1, x2, y2](QImage& image) {
        drawRectangle(image, pen, brush, x1, y1, x2, y2);
    });
}

void Canvas::drawRectangle(QImage& image, const Pen& pen, std::optional<QRgb> brush, int x1, int y1, int x2, int y2)
{
    const Raster raster(image);
    const long long left = raster.at(std::min(x1, x2)), right = raster.at(std::max(x1, x2));
    const long long top = raster.at(std::min(y1, y2)), bottom = raster.at(std::max(y1, y2));
    const long long w = raster.width, h = raster.height;
    auto fill = [&](long long l, long long t, long long r, long long b, QRgb color) {
        l = std::max(l, 0LL);
        t = std::max(t, 0LL);
        r = std::min(r, w);
        b = std::min(b, h);
        for (long long y = t; y < b; ++y)
            std::fill(raster.row(y) + l, raster.row(y) + std::max(l, r), color);
    };
    const long long pw = raster.across(pen.width);
    if (brush) {
        fill(left, top, right, bottom, *brush);
        box_.drawn(left, top, right, bottom);
    } else {
        box_.drawn(left, top, right, std::min(bottom, top + pw));
        box_.drawn(left, std::max(top, bottom - pw), right, bottom);
        box_.drawn(left, top, std::min(right, left + pw), bottom);
        box_.drawn(std::max(left, right - pw), top, right, bottom);
    }
    const QRgb ink = pen.color.rgb();
    fill(left, top, right, std::min(bottom, top + pw), ink);
    fill(left, std::max(top, bottom - pw), right, bottom, ink);
    fill(left, top, std::min(right, left + pw), bottom, ink);
    fill(std::max(left, right - pw), top, right, bottom, ink);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    draw([this, pen = currentPen(), brush = brushFill(), x1, y1, x2, y2](QImage& image) {
        drawEllipse(image, pen, brush, x1, y1, x2, y2);
    });
}

void Canvas::drawEllipse(QImage& image, const Pen& pen, std::optional<QRgb> brush, int x1, int y1, int x2, int y2)
{
    const Raster raster(image);
    const double left = raster.at(std::min(x1, x2)), right = raster.at(std::max(x1, x2));
    const double top = raster.at(std::min(y1, y2)), bottom = raster.at(std::max(y1, y2));
    if (right - left < 1 || bottom - top < 1)
        return;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // A thin pen's outline lies inside the box; a wide pen is centred on
    // the ideal outline and reaches half its width beyond it.
    const double penWidth = static_cast<double>(raster.across(pen.width));
    const double grow = pen.width >= 2 ? penWidth / 2.0 : 0.0;
    const double ox = rx + grow, oy = ry + grow;
    const double ix = ox - penWidth, iy = oy - penWidth;
    const QRgb ink = pen.color.rgb();
    const long long xs = std::max<long long>(0, static_cast<long long>(cx - ox - 1));
    const long long xe = std::min<long long>(raster.width - 1, static_cast<long long>(cx + ox + 1));
    const long long ys = std::max<long long>(0, static_cast<long long>(cy - oy - 1));
    const long long ye = std::min<long long>(raster.height - 1, static_cast<long long>(cy + oy + 1));
    box_.drawn(xs, ys, xe + 1, ye + 1);
    auto inside = [](double px, double py, double ax, double ay) {
        if (ax <= 0 || ay <= 0)
            return false;
        return (px * px) / (ax * ax) + (py * py) / (ay * ay) <= 1.0;
    };
    for (long long y = ys; y <= ye; ++y)
        for (long long x = xs; x <= xe; ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            if (!inside(px, py, ox, oy))
                continue;
            if (inside(px, py, ix, iy)) {
                if (brush)
                    raster.set(x, y, *brush);
            } else {
                raster.set(x, y, ink);
            }
        }
}

QSize Canvas::textExtent(const QString& text) const
{
    if (text.isEmpty())
        return {};
    // Measuring costs more than looking up a text drawn before.
    const QFont face = font();
    if (const QSize* size = textCache_->findSize(text, face))
        return *size;
    return TextSize(QFontMetrics(SharpFont(face)), text);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QRgb ink = (fontColor_.isValid() ? fontColor_ : PictureColor(box_.palette(), QPalette::WindowText)).rgb();
    draw([this, x, y, text, face = font(), ink, paper = brushFill()](QImage& image) {
        drawText(image, x, y, text, face, ink, paper);
    }, QPoint(x, y));
}

void Canvas::drawText(QImage& image, int x, int y, const QString& text, const QFont& face, QRgb ink,
                      std::optional<QRgb> background)
{
    const bool opaque = background.has_value();
    const QRgb paper = background.value_or(0);
    const Raster raster(image);
    const QImage* cached = textCache_->find(text, face, ink, paper, opaque, raster.ratio);
    if (!cached) {
        auto& entries = textCache_->entries;
        if (entries.size() >= TextCache::Capacity)
            entries.erase(entries.begin());
        const QFont sharp = SharpFont(face);
        const QFontMetrics metrics(sharp);
        const QSize size = TextSize(metrics, text);
        // Rendered at the picture's resolution; the painter scales the font.
        QImage rendered(QSize(static_cast<int>(raster.across(size.width())), static_cast<int>(raster.across(size.height()))),
                        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        rendered.setDevicePixelRatio(raster.ratio);
        rendered.fill(opaque ? paper : qRgba(0, 0, 0, 0));
        {
            QPainter painter(&rendered);
            painter.setFont(sharp);
            painter.setPen(QColor(ink));
            painter.drawText(0, metrics.ascent(), text);
        }
        entries.push_back({text, face, ink, paper, opaque, raster.ratio, size, std::move(rendered)});
        cached = &entries.back().image;
    }

    const QImage& rendered = *cached;
    const long long dx = raster.at(x), dy = raster.at(y);
    const long long left = std::max<long long>(0, dx);
    const long long right = std::min<long long>(raster.width, dx + rendered.width());
    box_.drawn(dx, dy, dx + rendered.width(), dy + rendered.height());
    const QRgb* const sourceBits = reinterpret_cast<const QRgb*>(rendered.constBits());
    const qsizetype sourceStride = rendered.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const long long lines = rendered.height();
    for (long long line = std::max(0LL, -dy); line < lines && dy + line < raster.height && left < right; ++line) {
        const QRgb* source = sourceBits + line * sourceStride + (left - dx);
        QRgb* target = raster.row(dy + line) + left;
        for (long long n = 0; n < right - left; ++n)
            if (opaque || qAlpha(source[n]) >= 128)
                target[n] = source[n] | 0xff000000u;
    }
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), ratio_(devicePixelRatioF()), canvas_(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PaintBox::event(QEvent* event)
{
    // Asking the screen at every drawing step would cost more than the step.
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::ParentChange:
    case QEvent::Show:
    case QEvent::Paint:
        ratio_ = devicePixelRatioF();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

PaintBox::~PaintBox() = default;

QColor PaintBox::backgroundColor() const { return PictureColor(palette(), QPalette::Window); }

QSize PaintBox::canvasSize() const
{
    if (zoom_ == 1)
        return size();
    return QSize(static_cast<int>(std::lround(width() / zoom_)), static_cast<int>(std::lround(height() / zoom_)));
}

PaintBox::Geometry PaintBox::currentGeometry() const
{
    // Child widgets get their size before any resize event, so the picture
    // follows the size whenever it is used.
    const QSize logical = canvasSize().expandedTo(QSize(1, 1));
    const qreal ratio = ratio_ * zoom_;
    return {QSize(static_cast<int>(DevicePixel(logical.width(), ratio)), static_cast<int>(DevicePixel(logical.height(), ratio))),
            ratio};
}

QImage& PaintBox::surface()
{
    if (plannedGeometry_)
        make();
    const Geometry geometry = currentGeometry();
    if (image_.size() != geometry.device || image_.devicePixelRatio() != geometry.ratio)
        resizeTo(geometry, currentFill());
    return image_;
}

void PaintBox::resizeTo(const Geometry& geometry, const Fill& fill)
{
    QImage resized(geometry.device, QImage::Format_RGB32);
    resized.setDevicePixelRatio(geometry.ratio);
    fillBackground(resized, fill);
    if (!image_.isNull()) {
        // At another ratio the old picture is scaled to its logical size,
        // without smoothing, so its colours stay solid until the next
        // drawing.
        QPainter painter(&resized);
        painter.drawImage(QPointF(0, 0), image_);
        drawnAnywhere_ = true;
    }
    image_ = std::move(resized);
}

void PaintBox::plan()
{
    const Geometry geometry = currentGeometry();
    if (!plannedGeometry_) {
        plannedGeometry_ = lastPlanned_ = geometry;
        plannedFill_ = currentFill();
    } else if (geometry != lastPlanned_) {
        lastPlanned_ = geometry;
        steps_.push_back({[this, geometry, fill = currentFill()](QImage&) { resizeTo(geometry, fill); }, std::nullopt});
        resizeKept_ = true;
    }
}

void PaintBox::keep(std::function<void(QImage&)> draw, std::optional<QPoint> corner)
{
    plan();
    steps_.push_back({std::move(draw), corner});
    // A program drawing on and on into a box never shown keeps no more.
    if (steps_.size() >= MaxKeptSteps)
        surface();
}

std::vector<PaintBox::Step> PaintBox::takeSteps()
{
    plannedGeometry_.reset();
    resizeKept_ = false;
    return std::exchange(steps_, {});
}

void PaintBox::make()
{
    const Geometry geometry = *plannedGeometry_;
    const std::vector<Step> steps = takeSteps();
    resizeTo(geometry, plannedFill_);
    for (const Step& step : steps)
        step.draw(image_);
}

void PaintBox::scheduleUpdate()
{
    // One repaint for a whole batch of drawing steps: a sweep draws tens of
    // thousands of them before the event loop gets a turn.
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, [this] {
        updatePending_ = false;
        update();
    }, Qt::QueuedConnection);
}

PaintBox::Fill PaintBox::currentFill() const
{
    const long long from = columnsOutside_ > 0 ? DevicePixel(std::max(0, canvasSize().width() - columnsOutside_), ratio_ * zoom_)
                                               : std::numeric_limits<long long>::max();
    return {backgroundColor().rgb(), palette().color(QPalette::Window).rgb(), from};
}

namespace {
// Fills rectangles of the picture with the background, the columns from
// outsideFrom on in the window's colour.
class BackgroundFill {
public:
    BackgroundFill(QImage& image, QRgb paper, QRgb window, long long outsideFrom)
        : bits_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
          paper_(paper),
          window_(window),
          outsideFrom_(outsideFrom)
    {
    }
    // Right and bottom exclusive, inside the picture.
    void operator()(int left, int top, int right, int bottom) const
    {
        const long long split = std::clamp<long long>(outsideFrom_, left, right);
        for (int y = top; y < bottom; ++y) {
            QRgb* row = bits_ + y * stride_;
            Run(row + left, row + split, paper_);
            Run(row + split, row + right, window_);
        }
    }

private:
    // Four pixels a store where the compiler can: the rows are short.
    static void Run(QRgb* from, QRgb* to, QRgb colour)
    {
        for (; to - from >= 4; from += 4)
            from[0] = from[1] = from[2] = from[3] = colour;
        for (; from < to; ++from)
            *from = colour;
    }

    QRgb* bits_;
    qsizetype stride_;
    QRgb paper_;
    QRgb window_;
    long long outsideFrom_;
};
} // namespace

void PaintBox::fillBackground(QImage& image, const Fill& fill)
{
    filled_ = fill;
    BackgroundFill(image, filled_.paper, filled_.window, filled_.outsideFrom)(0, 0, image.width(), image.height());
    keptSize_ = image.size();
    cellColumns_ = (image.width() + CellSize - 1) / CellSize;
    cells_.assign(static_cast<std::size_t>(cellColumns_) * ((image.height() + CellSize - 1) / CellSize), Cell{});
    touched_.clear();
    spans_.clear();
    drawnAnywhere_ = false;
}

void PaintBox::drawn(long long left, long long top, long long right, long long bottom)
{
    if (drawnAnywhere_)
        return;
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min<long long>(right, keptSize_.width());
    bottom = std::min<long long>(bottom, keptSize_.height());
    if (left >= right || top >= bottom)
        return;
    // Unsigned, so that the cells are found by shifting.
    const unsigned l = static_cast<unsigned>(left), t = static_cast<unsigned>(top);
    const unsigned r = static_cast<unsigned>(right) - 1, b = static_cast<unsigned>(bottom) - 1;
    const unsigned firstColumn = l / CellSize, lastColumn = r / CellSize;
    const unsigned firstRow = t / CellSize, lastRow = b / CellSize;
    const long long cellsCovered = static_cast<long long>(lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
    if (cellsCovered > 4 && (right - left) * (bottom - top) * 4 < cellsCovered * CellSize * CellSize) {
        // The axes, the frame and the scale come again at every angle of a
        // sweep, onto what is already there.
        const Span area{int(l), int(t), int(r) + 1, int(b) + 1};
        for (const Span& span : spans_)
            if (span.left <= area.left && span.top <= area.top && span.right >= area.right && span.bottom >= area.bottom)
                return;
        if (spans_.size() < SpanCapacity) {
            spans_.push_back(area);
            return;
        }
    }
    const auto mark = [&](std::uint32_t index, std::uint8_t x0, std::uint8_t y0, std::uint8_t x1, std::uint8_t y1) {
        Cell& cell = cells_[index];
        if (cell.right == 0) {
            cell = {x0, y0, x1, y1};
            touched_.push_back(index);
        } else {
            cell = {std::min(cell.left, x0), std::min(cell.top, y0), std::max(cell.right, x1), std::max(cell.bottom, y1)};
        }
    };
    // Most strokes are short and fall into one cell.
    if (cellsCovered == 1) {
        mark(firstRow * static_cast<unsigned>(cellColumns_) + firstColumn, std::uint8_t(l % CellSize),
             std::uint8_t(t % CellSize), std::uint8_t(r % CellSize + 1), std::uint8_t(b % CellSize + 1));
        return;
    }
    for (unsigned row = firstRow; row <= lastRow; ++row) {
        const auto y0 = std::uint8_t(row == firstRow ? t % CellSize : 0);
        const auto y1 = std::uint8_t(row == lastRow ? b % CellSize + 1 : CellSize);
        for (unsigned column = firstColumn; column <= lastColumn; ++column) {
            const auto x0 = std::uint8_t(column == firstColumn ? l % CellSize : 0);
            const auto x1 = std::uint8_t(column == lastColumn ? r % CellSize + 1 : CellSize);
            mark(row * static_cast<unsigned>(cellColumns_) + column, x0, y0, x1, y1);
        }
    }
}

void PaintBox::erase()
{
    ++erasures_;
    if (!pictureMade()) {
        // What was kept is gone: the picture begins anew.
        takeSteps();
        plan();
        scheduleUpdate();
        return;
    }
    QImage& image = surface();
    if (drawnAnywhere_ || currentFill() != filled_ || touched_.size() * 2 > cells_.size()) {
        fillBackground(image, currentFill());
    } else {
        const BackgroundFill fill(image, filled_.paper, filled_.window, filled_.outsideFrom);
        // Neighbours in a row with the same rows drawn, as a straight line
        // leaves them, are filled as one.
        for (std::size_t n = 0; n < touched_.size();) {
            const std::uint32_t first = touched_[n];
            const Cell cell = cells_[first];
            std::size_t next = n + 1;
            std::uint32_t last = first;
            if (cell.right == CellSize)
                while (next < touched_.size() && touched_[next] == last + 1 && (last + 1) % cellColumns_ != 0) {
                    const Cell& c = cells_[last + 1];
                    if (c.left != 0 || c.top != cell.top || c.bottom != cell.bottom)
                        break;
                    ++last;
                    ++next;
                    if (c.right != CellSize)
                        break;
                }
            const int row = static_cast<int>(first) / cellColumns_;
            const int x = static_cast<int>(first) % cellColumns_ * CellSize, y = row * CellSize;
            const int right = static_cast<int>(last) % cellColumns_ * CellSize + cells_[last].right;
            fill(x + cell.left, y + cell.top, right, y + cell.bottom);
            for (std::size_t k = n; k < next; ++k)
                cells_[touched_[k]] = Cell{};
            n = next;
        }
        touched_.clear();
        for (const Span& span : spans_)
            fill(span.left, span.top, span.right, span.bottom);
        spans_.clear();
    }
    scheduleUpdate();
}

bool PaintBox::paintKept(QPainter& painter, const QRect& area)
{
    plan();
    if (resizeKept_ || zoom_ != 1)
        return false;
    const Geometry& geometry = *plannedGeometry_;
    const QRect shown = area & rect();
    if (shown.isEmpty())
        return true;
    // The part from the picture's corner to the area's far corner: the
    // steps draw into it as into the whole, cut at its edges.
    const QSize device(static_cast<int>(std::min<long long>(geometry.device.width(), DevicePixel(shown.right() + 1, geometry.ratio))),
                       static_cast<int>(std::min<long long>(geometry.device.height(), DevicePixel(shown.bottom() + 1, geometry.ratio))));
    if (static_cast<long long>(device.width()) * device.height() * 4 >
        static_cast<long long>(geometry.device.width()) * geometry.device.height())
        return false;
    QImage part(device, QImage::Format_RGB32);
    part.setDevicePixelRatio(geometry.ratio);
    BackgroundFill(part, plannedFill_.paper, plannedFill_.window, plannedFill_.outsideFrom)(0, 0, device.width(), device.height());
    // Nothing drawn here is kept track of: the part is thrown away.
    const bool drawnAnywhere = std::exchange(drawnAnywhere_, true);
    for (const Step& step : steps_)
        if (!step.corner || (step.corner->x() <= shown.right() && step.corner->y() <= shown.bottom()))
            step.draw(part);
    drawnAnywhere_ = drawnAnywhere;
    painter.drawImage(QPointF(0, 0), part);
    return true;
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    if (!pictureMade() && paintKept(painter, event->rect()))
        return;
    if (zoom_ == 1)
        painter.drawImage(QPointF(0, 0), surface());
    else
        painter.drawImage(QRectF(rect()), surface());
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!pictureMade())
        plan();
    else
        surface();
}

} // namespace orbisk
