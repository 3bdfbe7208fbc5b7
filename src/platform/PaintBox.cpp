#include "platform/PaintBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <vector>

namespace orbisk {

namespace {
using Wide = __int128;

// Direct access to the picture's pixels for the span of one drawing step.
struct Raster {
    explicit Raster(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
          width(image.width()),
          height(image.height())
    {
    }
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
};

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
        QImage image;
    };
    static constexpr std::size_t Capacity = 64;
    std::vector<Entry> entries;

    const QImage* find(const QString& text, const QFont& font, QRgb ink, QRgb paper, bool opaque) const
    {
        for (const Entry& e : entries)
            if (e.text == text && e.ink == ink && e.opaque == opaque && (!opaque || e.paper == paper) && e.font == font)
                return &e.image;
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

void Canvas::drawSegment(long long x0, long long y0, long long x1, long long y1)
{
    const Raster raster(box_.surface());
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return;
    const QRgb color = penColor_.rgb();
    const int width = penWidth_;
    // A thin pen leaves out the end point; a wide one is a stroke with caps.
    const bool thin = width == 1;
    const long long lo = -(width / 2);
    const long long hi = lo + width - 1;
    const bool dashed = penStyle_ == PenStyle::Dash && thin;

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
    // The minor coordinate is the nearest pixel of first * dMinor / steps,
    // stepped on incrementally: 2 * i * dMinor + steps = q * 2 * steps + r.
    const Wide period = 2 * static_cast<Wide>(steps);
    const Wide start = 2 * static_cast<Wide>(first) * dMinor + steps;
    Wide q = start / period;
    Wide r = start % period;
    if (r < 0) {
        r += period;
        --q;
    }
    const long long step = 2 * dMinor;

    // Axes, ticks and frames are straight and thin: filled as spans.
    if (dMinor == 0 && width == 1) {
        if (minor0 < 0 || minor0 >= minorLimit)
            return;
        for (long long i = first; i <= last; ++i) {
            if (dashed && i % DashPeriod >= DashOn)
                continue;
            const long long major = major0 + direction * i;
            if (xMajor)
                raster.bits[minor0 * raster.stride + major] = color;
            else
                raster.bits[major * raster.stride + minor0] = color;
        }
        return;
    }

    for (long long i = first; i <= last; ++i) {
        if (!(dashed && i % DashPeriod >= DashOn)) {
            const long long major = major0 + direction * i;
            const long long minor = minor0 + static_cast<long long>(q);
            if (minor + hi >= 0 && minor + lo < minorLimit) {
                for (long long a = lo; a <= hi; ++a)
                    for (long long b = lo; b <= hi; ++b) {
                        if (xMajor)
                            raster.set(major + a, minor + b, color);
                        else
                            raster.set(minor + b, major + a, color);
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
}

void Canvas::lineTo(int x, int y)
{
    drawSegment(position_.x(), position_.y(), x, y);
    position_ = {x, y};
    changed();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    QImage& image = box_.surface();
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    const long long w = image.width(), h = image.height();
    auto fill = [&](long long l, long long t, long long r, long long b, QRgb color) {
        l = std::max(l, 0LL);
        t = std::max(t, 0LL);
        r = std::min(r, w);
        b = std::min(b, h);
        for (long long y = t; y < b; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            std::fill(row + l, row + std::max(l, r), color);
        }
    };
    if (brushStyle_ == BrushStyle::Solid)
        fill(left, top, right, bottom, (brushColor_.isValid() ? brushColor_ : box_.backgroundColor()).rgb());
    const long long pw = penWidth_;
    const QRgb pen = penColor_.rgb();
    fill(left, top, right, std::min(bottom, top + pw), pen);
    fill(left, std::max(top, bottom - pw), right, bottom, pen);
    fill(left, top, std::min(right, left + pw), bottom, pen);
    fill(std::max(left, right - pw), top, right, bottom, pen);
    changed();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1)
        return;
    const Raster raster(box_.surface());
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // A thin pen's outline lies inside the box; a wide pen is centred on
    // the ideal outline and reaches half its width beyond it.
    const double grow = penWidth_ >= 2 ? penWidth_ / 2.0 : 0.0;
    const double ox = rx + grow, oy = ry + grow;
    const double ix = ox - penWidth_, iy = oy - penWidth_;
    const QRgb pen = penColor_.rgb();
    const QRgb brush = (brushColor_.isValid() ? brushColor_ : box_.backgroundColor()).rgb();
    const bool filled = brushStyle_ == BrushStyle::Solid;
    const long long xs = std::max<long long>(0, static_cast<long long>(cx - ox - 1));
    const long long xe = std::min<long long>(raster.width - 1, static_cast<long long>(cx + ox + 1));
    const long long ys = std::max<long long>(0, static_cast<long long>(cy - oy - 1));
    const long long ye = std::min<long long>(raster.height - 1, static_cast<long long>(cy + oy + 1));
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
                if (filled)
                    raster.set(x, y, brush);
            } else {
                raster.set(x, y, pen);
            }
        }
    changed();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont face = font();
    const bool opaque = brushStyle_ == BrushStyle::Solid;
    const QRgb ink = (fontColor_.isValid() ? fontColor_ : box_.palette().color(QPalette::WindowText)).rgb();
    const QRgb paper = (brushColor_.isValid() ? brushColor_ : box_.backgroundColor()).rgb();

    const QImage* cached = textCache_->find(text, face, ink, paper, opaque);
    if (!cached) {
        auto& entries = textCache_->entries;
        if (entries.size() >= TextCache::Capacity)
            entries.erase(entries.begin());
        QFont sharp = face;
        sharp.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(sharp);
        const QSize size(std::max(1, metrics.horizontalAdvance(text)), std::max(1, metrics.height()));
        QImage rendered(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        rendered.fill(opaque ? paper : qRgba(0, 0, 0, 0));
        {
            QPainter painter(&rendered);
            painter.setFont(sharp);
            painter.setPen(QColor(ink));
            painter.drawText(0, metrics.ascent(), text);
        }
        entries.push_back({text, face, ink, paper, opaque, std::move(rendered)});
        cached = &entries.back().image;
    }

    const QImage& rendered = *cached;
    const Raster raster(box_.surface());
    const long long left = std::max<long long>(0, x);
    const long long right = std::min<long long>(raster.width, static_cast<long long>(x) + rendered.width());
    for (int line = 0; line < rendered.height() && left < right; ++line) {
        const long long ty = static_cast<long long>(y) + line;
        if (ty < 0 || ty >= raster.height)
            continue;
        const QRgb* source = reinterpret_cast<const QRgb*>(rendered.constScanLine(line)) + (left - x);
        QRgb* target = raster.row(ty) + left;
        for (long long n = 0; n < right - left; ++n)
            if (opaque || qAlpha(source[n]) >= 128)
                target[n] = source[n] | 0xff000000u;
    }
    changed();
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), canvas_(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PaintBox::~PaintBox() = default;

QColor PaintBox::backgroundColor() const { return palette().color(QPalette::Window); }

QImage& PaintBox::surface()
{
    // Child widgets get their size before any resize event, so the picture
    // follows the size whenever it is used.
    if (image_.size() != size().expandedTo(QSize(1, 1))) {
        QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        resized.fill(backgroundColor());
        if (!image_.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, image_);
        }
        image_ = std::move(resized);
    }
    return image_;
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

void PaintBox::erase()
{
    surface().fill(backgroundColor());
    scheduleUpdate();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), surface(), event->rect());
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface();
}

} // namespace orbisk
