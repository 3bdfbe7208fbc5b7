// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the start-screen logo and writes it as a Windows bitmap, the
// program's icon of one size as a PNG, or the icon as scalable SVG, all from
// the same phasor chain:
//   make_logo <path>/logo.bmp
//   make_logo --icon <side> <path>/orbisk.png
//   make_logo --svg <path>/orbisk.svg
// Runs at build time, headless: the offscreen platform is forced so fonts
// work without a display; with no fonts at all the word is left out.
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

constexpr int Width = 225; // shown centred in a 233 x 89 box with a sunken border
constexpr int Height = 81;

const QColor Ink(0x1c, 0x24, 0x33);
const QColor Resultant(0xc8, 0x1e, 0x1e);
const QColor Subtle(0x5a, 0x66, 0x78);
const QColor Frame(0xc3, 0xcd, 0xda);

// The light background of logo and icons, from top to bottom.
QLinearGradient Sky(double top, double bottom)
{
    QLinearGradient sky(0, top, 0, bottom);
    sky.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    sky.setColorAt(1, QColor(0xe6, 0xec, 0xf4));
    return sky;
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, double head)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, base + u * (head * 0.3));
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(base + n * (head * 0.42));
    tip.lineTo(base - n * (head * 0.42));
    tip.closeSubpath();
    p.fillPath(tip, color);
}

// How the chain is drawn: the logo's is the model, smaller pictures take
// fewer, more turned vectors and bolder strokes so they stay readable.
struct ChainStyle {
    int Count;
    double StepDegrees;
    double InkWidth, InkHead;
    double ResultantWidth, ResultantHead;
    double Dot; // radius; 0 leaves the dots out
};

constexpr ChainStyle LogoChain{5, 20.0, 1.4, 5.5, 2.2, 7.5, 2.0};
constexpr double LogoLength = 17.0;

std::vector<QPointF> ChainTips(QPointF origin, double length, const ChainStyle& style)
{
    const double step = style.StepDegrees * std::numbers::pi / 180.0;
    std::vector<QPointF> tips{origin};
    for (int k = 0; k < style.Count; ++k)
        tips.push_back(tips.back() + QPointF(std::cos(k * step), -std::sin(k * step)) * length);
    return tips;
}

// Equal vectors head to tail, each turned a little further: the phasor
// chain of a multiple slit, with the red resultant from start to end.
void PhasorChain(QPainter& p, QPointF origin, double length, const ChainStyle& style)
{
    const std::vector<QPointF> tips = ChainTips(origin, length, style);

    // Heads stop short of the dots so both stay readable.
    const double gap = style.Dot > 0 ? style.Dot + 0.6 : 0.0;
    const auto shortened = [&](QPointF from, QPointF to) {
        const QPointF d = to - from;
        return to - d / std::hypot(d.x(), d.y()) * gap;
    };
    Arrow(p, origin, shortened(origin, tips.back()), Resultant, style.ResultantWidth, style.ResultantHead);
    for (std::size_t k = 0; k + 1 < tips.size(); ++k)
        Arrow(p, tips[k], shortened(tips[k], tips[k + 1]), Ink, style.InkWidth, style.InkHead);

    if (style.Dot <= 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF& tip : tips)
        p.drawEllipse(tip, style.Dot, style.Dot);
}

// Without a usable font Qt draws the same empty box for every letter;
// then the logo goes without its word.
bool DrawsGlyphs(const QFont& font)
{
    const auto render = [&](const QString& text) {
        QImage probe(48, 48, QImage::Format_RGB32);
        probe.fill(Qt::white);
        QPainter p(&probe);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(4, 40), text);
        p.end();
        return probe;
    };
    const QImage round = render("O");
    return round != render("l") && round != render(" ");
}

// Returns whether it drew anything.
bool Lettering(QPainter& p, double left)
{
    const QString family = QFontDatabase::families().contains("Liberation Sans") ? "Liberation Sans" : QString();
    QFont title(family);
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(38);
    title.setWeight(QFont::Bold);
    title.setHintingPreference(QFont::PreferNoHinting);
    QFont tag = title;
    tag.setPixelSize(10);
    tag.setWeight(QFont::Normal);

    if (!DrawsGlyphs(title))
        return false;

    const QString word = "Orbisk";
    const QString line = "Interferenz am Mehrfachspalt";
    const QFontMetricsF wordMetrics(title), lineMetrics(tag);
    const double right = Width - 10;
    const double wordX = left + (right - left - wordMetrics.horizontalAdvance(word)) / 2;
    const double lineX = left + (right - left - lineMetrics.horizontalAdvance(line)) / 2;

    p.setPen(Ink);
    p.setFont(title);
    p.drawText(QPointF(wordX, 47), word);
    p.setPen(Subtle);
    p.setFont(tag);
    p.drawText(QPointF(lineX, 64), line);
    return true;
}

QImage DrawLogo()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(image.rect(), Sky(0, Height));
    p.setPen(QPen(Frame, 1.0));
    p.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));

    PhasorChain(p, QPointF(9.5, 64.5), LogoLength, LogoChain);
    if (Lettering(p, 77)) {
        p.setPen(QPen(Frame, 1.0));
        p.drawLine(QPointF(75.5, 14), QPointF(75.5, Height - 14));
    }
    p.end();
    return image;
}

// How many vectors an icon shows and how far each turns: the bend must
// stay visible at its size.
ChainStyle IconShape(int side)
{
    if (side < 32)
        return {3, 45.0, 0, 0, 0, 0, 0};
    if (side < 64)
        return {4, 30.0, 0, 0, 0, 0, 0};
    return LogoChain;
}

// The logo's chain scaled to a vector length, strokes bolder by half since
// icons are seen smaller, and never thinner than a small icon needs. The
// smallest icons have no dots, so the bend stays visible.
ChainStyle IconChain(int side, double length)
{
    const double f = length / LogoLength;
    const ChainStyle shape = IconShape(side);
    ChainStyle style{shape.Count,
                     shape.StepDegrees,
                     std::max(LogoChain.InkWidth * f * 1.5, 1.8),
                     std::max(LogoChain.InkHead * f * 1.1, 3.0),
                     std::max(LogoChain.ResultantWidth * f * 1.5, 2.4),
                     std::max(LogoChain.ResultantHead * f * 1.1, 5.0),
                     LogoChain.Dot * f * 1.1};
    if (side < 32)
        style.Dot = 0;
    return style;
}

// The logo's chain on its sky, in a rounded square as desktops show icons,
// painted on a side x side square of any device.
void PaintIcon(QPainter& p, int side)
{
    p.setRenderHint(QPainter::Antialiasing);

    const double s = side;
    const double margin = side <= 16 ? 0.5 : s / 32.0;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
    p.setPen(QPen(Frame, std::max(1.0, s / 64.0)));
    p.setBrush(Sky(tile.top(), tile.bottom()));
    p.drawRoundedRect(tile, s * 0.16, s * 0.16);
    // The strokes need no brush; left set, the SVG would repeat the gradient
    // for each of them.
    p.setBrush(Qt::NoBrush);

    // Scale the chain to fill the tile less a border for strokes and dots.
    const std::vector<QPointF> unit = ChainTips(QPointF(0, 0), 1.0, IconShape(side));
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const QPointF& t : unit) {
        left = std::min(left, t.x());
        right = std::max(right, t.x());
        top = std::min(top, t.y());
        bottom = std::max(bottom, t.y());
    }
    const double pad = margin + (side < 32 ? 2.0 : s / 10.0);
    const double length = std::min((s - 2 * pad) / (right - left), (s - 2 * pad) / (bottom - top));
    const ChainStyle style = IconChain(side, length);
    const QPointF origin(s / 2 - (left + right) / 2 * length, s / 2 - (top + bottom) / 2 * length);
    PhasorChain(p, origin, length, style);
}

QImage DrawIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintIcon(p, side);
    p.end();
    return image;
}

// The scalable icon is the largest picture's drawing, so it shows the
// 256-pixel icon at any size.
constexpr int ScalableSide = 256;

QByteArray DrawScalableIcon()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(ScalableSide, ScalableSide));
    generator.setViewBox(QRect(0, 0, ScalableSide, ScalableSide));
    generator.setTitle("Orbisk");
    generator.setDescription("Phasor chain of a multiple slit with its resultant");
    QPainter p(&generator);
    PaintIcon(p, ScalableSide);
    p.end();
    // The generator gives the size in millimetres at its resolution; an
    // icon's is in pixels, as the hicolor theme and the PNGs have it.
    static const QRegularExpression size(R"(<svg width="[^"]*" height="[^"]*")");
    return QString::fromUtf8(svg.data())
        .replace(size, QStringLiteral(R"(<svg width="%1" height="%1")").arg(ScalableSide))
        .toUtf8();
}

// Writes whole or not at all, so a failed build leaves no half picture.
template <typename Write>
int Save(const char* path, Write write)
{
    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        std::fprintf(stderr, "make_logo: cannot write %s: %s\n", path, qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}

int SaveImage(const QImage& image, const char* path, const char* format)
{
    return Save(path, [&](QIODevice& file) { return image.save(&file, format); });
}

const char* const Usage = "usage: make_logo <logo.bmp>\n"
                          "       make_logo --icon <side> <icon.png>   (side 16 to 512)\n"
                          "       make_logo --svg <icon.svg>\n";

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

} // namespace

int main(int argc, char** argv)
{
    const bool logo = argc == 2 && !Is(argv[1], "--icon") && !Is(argv[1], "--svg");
    const bool icon = argc == 4 && Is(argv[1], "--icon");
    const bool scalable = argc == 3 && Is(argv[1], "--svg");
    if (!logo && !icon && !scalable) {
        std::fputs(Usage, stderr);
        return 2;
    }
    int side = 0;
    if (icon) {
        const std::string_view text(argv[2]);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
        if (error != std::errc() || end != text.data() + text.size() || side < 16 || side > 512) {
            std::fprintf(stderr, "make_logo: bad icon side %s\n%s", argv[2], Usage);
            return 2;
        }
    }
    // Qt sees only our name: a path beginning with '-' is no option to it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    if (icon)
        return SaveImage(DrawIcon(side), argv[3], "PNG");
    if (scalable) {
        const QByteArray svg = DrawScalableIcon();
        return Save(argv[2], [&](QIODevice& file) { return file.write(svg) == svg.size(); });
    }
    // Qt writes an RGB32 image as a 24-bit BI_RGB bitmap, which the start
    // screen's own loader reads.
    return SaveImage(DrawLogo(), argv[1], "BMP");
}
