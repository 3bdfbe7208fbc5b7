// Draws the start-screen logo and writes it as a Windows bitmap:
//   make_logo <path>/logo.bmp
// Runs at build time, headless: the offscreen platform is forced so fonts
// work without a display; with no fonts at all the word is left out.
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
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int Width = 225; // shown centred in a 233 x 89 box with a sunken border
constexpr int Height = 81;

const QColor Ink(0x1c, 0x24, 0x33);
const QColor Resultant(0xc8, 0x1e, 0x1e);
const QColor Subtle(0x5a, 0x66, 0x78);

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

    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    sky.setColorAt(1, QColor(0xe6, 0xec, 0xf4));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(0xc3, 0xcd, 0xda), 1.0));
    p.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));

    PhasorChain(p, QPointF(9.5, 64.5), 17.0, LogoChain);
    if (Lettering(p, 77)) {
        p.setPen(QPen(QColor(0xc3, 0xcd, 0xda), 1.0));
        p.drawLine(QPointF(75.5, 14), QPointF(75.5, Height - 14));
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo <file.bmp>\n");
        return 2;
    }
    // Qt sees only our name: a path beginning with '-' is no option to it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    // Qt writes an RGB32 image as a 24-bit BI_RGB bitmap, which the start
    // screen's own loader reads.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !DrawLogo().save(&file, "BMP") || !file.commit()) {
        std::fprintf(stderr, "make_logo: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
