// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/GraphWindow.h"

#include "ui_GraphWindow.h"

#include "forms/GraphPlot.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/Guard.h"
#include "platform/ImageFile.h"
#include "platform/Settings.h"

namespace orbisk {

namespace {

// Looks a text up in the context "TGraphWindow", the same one the QT_TRANSLATE_NOOP marks in this
// file name; under another context the lookup would find nothing and give the German source back.
QString Translated(const char* text) { return QCoreApplication::translate("TGraphWindow", text); }

bool EndsWith(const QString& name, const char* ending)
{
    // suffix() is what follows the last dot, so "a.b.SVG" ends with "svg", while a bare "svg" has
    // no suffix and does not.
    return QFileInfo(name).suffix().compare(QLatin1String(ending), Qt::CaseInsensitive) == 0;
}

// SVG as vector graphics for worksheets; every other name as a picture.
QString WithGraphEnding(const QString& name) { return EndsWith(name, "svg") ? name : WithImageEnding(name); }

// "Kurven.txt" becomes "Kurven.txt.csv" and "Kurven.CSV" stays. A name that went through once
// comes out unchanged the second time.
QString WithCsvEnding(const QString& name) { return EndsWith(name, "csv") ? name : name + QStringLiteral(".csv"); }

const SaveFileKind& GraphPictureFiles()
{
    // Built on the first call and kept, so its texts are in the language installed by then.
    static const SaveFileKind kind{
        Translated(QT_TRANSLATE_NOOP("TGraphWindow", "Bild speichern")),
        {Translated(QT_TRANSLATE_NOOP("TGraphWindow", "Bilder (*.png *.svg)")),
         Translated(QT_TRANSLATE_NOOP("TGraphWindow", "Alle Dateien (*)"))},
        WithGraphEnding};
    return kind;
}

const SaveFileKind& DataFiles()
{
    static const SaveFileKind kind{
        Translated(QT_TRANSLATE_NOOP("TGraphWindow", "Daten speichern")),
        {Translated(QT_TRANSLATE_NOOP("TGraphWindow", "CSV-Dateien (*.csv)")),
         Translated(QT_TRANSLATE_NOOP("TGraphWindow", "Alle Dateien (*)"))},
        WithCsvEnding};
    return kind;
}

// Kept as the source text and translated at each use, unlike the dialog texts above.
const char* const SuggestedName = QT_TRANSLATE_NOOP("TGraphWindow", "Intensitätskurven");

// "Maximiert" and "Normiert" a school can set by hand; "Geometrie" is the
// toolkit's own record of place, size and screen, as text.
const QString GeometryKey = QStringLiteral("GrosserGraph/Geometrie");
const QString MaximizedKey = QStringLiteral("GrosserGraph/Maximiert");
const QString NormalizedKey = QStringLiteral("GrosserGraph/Normiert");

// The toolkit takes a record whose window rectangle is empty and shrinks
// the window to its least size: such a record counts as damaged.
bool PlausibleGeometry(const QByteArray& record, QSize least)
{
    // Reads the head of the record in the order saveGeometry() writes it. The frame is read only
    // to get to the normal rectangle behind it.
    QDataStream stream(record);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    stream >> magic >> major >> minor >> frame >> normal;
    // An empty or cut-off record runs the stream past its end, which the status shows; the
    // rectangle is then not relied on.
    return stream.status() == QDataStream::Ok && normal.width() >= least.width() && normal.height() >= least.height();
}

} // namespace

GraphPlot::GraphPlot(QWidget* parent) : QWidget(parent)
{
    // The toolkit no longer clears the background, so paintEvent must cover every pixel of the
    // area it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 180);
}

// Draws the graph anew instead of copying base_, which is null until the first paint and gets the
// marker only on screen.
QImage GraphPlot::picture() const
{
    const qreal ratio = devicePixelRatioF();
    // Device pixels: 240 by 180 at a ratio of 2 gives an image of 480 by 360. With the ratio set
    // on it, the drawing still counts in logical pixels.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (content_) {
        QPainter painter(&image);
        DrawLargeGraph(painter, graphLayout(), *content_);
    }
    return image;
}

bool GraphPlot::toSvg(QByteArray& bytes) const
{
    // Made whole first: the generator's stream would not notice a write
    // that the disk cuts short.
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    // The view box has the widget's logical size, so the coordinates of graphLayout() hold in the
    // SVG unchanged.
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(window()->windowTitle());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    if (content_)
        DrawLargeGraph(painter, graphLayout(), *content_);
    // The document is complete only once the painter has ended, so bytes may be used only after
    // true.
    return painter.end();
}

void GraphPlot::contentChanged()
{
    // A null base_ means out of date: the next paintEvent draws it again, once, however many
    // changes came before it.
    base_ = QImage();
    update();
}

void GraphPlot::pointAdded(std::size_t curve, Extended angle)
{
    // The short way needs an up-to-date base_ to draw on. Without one, or while hidden, base_ is
    // dropped and the whole graph drawn at the next paint.
    if (base_.isNull() || !content_ || !isVisible())
        return contentChanged();
    QPainter painter(&base_);
    // The point must already be in the content, with legend and axis as base_ shows them;
    // TGraphWindow::addPoint sees to that. Only the area the point covers is repainted.
    updateArea(DrawLargeGraphPoint(painter, graphLayout(), *content_, curve, angle));
}

QRectF GraphPlot::markerArea() const
{
    return content_ ? LargeGraphMarkerArea(graphLayout(), *content_) : QRectF();
}

// Takes the area measured before the content changed, as the old place cannot be found afterwards.
// Both places are repainted from base_, which stays as it is.
void GraphPlot::markerMoved(const QRectF& before)
{
    updateArea(before);
    updateArea(markerArea());
}

void GraphPlot::updateArea(const QRectF& area)
{
    // Rounded outwards, then one pixel more for soft edges: from 10.4 to 20.6 becomes 10 to 21,
    // then 9 to 22.
    if (!area.isEmpty())
        update(area.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void GraphPlot::resizeEvent(QResizeEvent* event)
{
    base_ = QImage();
    QWidget::resizeEvent(event);
}

void GraphPlot::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!content_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const LargeGraphLayout layout = graphLayout();
    // The ratio changes when the window moves to another screen. The size is compared by the same
    // rounded product that made the image, so a fractional ratio does not force a new drawing at
    // each paint.
    if (base_.isNull() || base_.size() != size() * ratio || base_.devicePixelRatio() != ratio) {
        base_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        base_.setDevicePixelRatio(ratio);
        QPainter onBase(&base_);
        DrawLargeGraphBase(onBase, layout, *content_);
    }
    // The target is in logical pixels, the source in device pixels: at a ratio of 1.5 the area 10,
    // 20, 30 by 40 is taken from 15, 30, 45 by 60.
    for (const QRect& area : event->region())
        painter.drawImage(QRectF(area), base_, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    // Drawn over the copy and never into base_, so a moved marker costs no new drawing of the
    // curves.
    DrawLargeGraphMarker(painter, layout, *content_);
}

void GraphPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Forgets the last angle, so a click on the angle reached before is announced again.
    reached_.reset();
    choose(event->position().x());
}

void GraphPlot::mouseMoveEvent(QMouseEvent* event)
{
    // reached_ is empty unless a press in the plot began the drag.
    if (!(event->buttons() & Qt::LeftButton) || !reached_)
        return QWidget::mouseMoveEvent(event);
    choose(event->position().x());
}

void GraphPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        reached_.reset();
    QWidget::mouseReleaseEvent(event);
}

void GraphPlot::choose(qreal x)
{
    const int angle = graphLayout().angleAt(x);
    // Several pixels can fall on one whole angle, which a drag then announces once. An empty
    // reached_ equals no angle.
    if (reached_ == angle)
        return;
    reached_ = angle;
    emit angleChosen(angle);
}

TGraphWindow::TGraphWindow(QWidget* parent)
    : Form(parent), ui(std::make_unique<Ui::TGraphWindow>()), content_(std::make_unique<LargeGraphContent>())
{
    ui->setupUi(this);
    // The content points at curves_ itself, so the curves are changed in place from here on and
    // the plot sees them without being handed anything new.
    content_->Curves = &curves_;
    ui->GraphPlot1->setContent(content_.get());
    connect(ui->GraphPlot1, &GraphPlot::angleChosen, this, &TGraphWindow::angleChosen);
    // Taken before rememberIn can restore another size; restoreDefaults goes back to it.
    builtSize_ = size();
}

// Defined here, where the types behind both unique_ptr members are complete, as their deletion
// requires.
TGraphWindow::~TGraphWindow() = default;

GraphWindowState TGraphWindow::state() const { return {ui->Normiert1->isChecked()}; }

void TGraphWindow::setState(const GraphWindowState& state) { ui->Normiert1->setChecked(state.Normalized); }

// The remembered values are applied before the connections are made, so taking them over writes
// nothing back. Each call adds connections, so it is to be called once, and the settings must
// outlive the window's use of them.
void TGraphWindow::rememberIn(SettingsStore& settings)
{
    if (const std::optional<bool> normalized = settings.flag(NormalizedKey))
        setState({*normalized});
    // A record that is no geometry changes nothing: the first size.
    if (const std::optional<QString> geometry = settings.text(GeometryKey)) {
        const QByteArray record = QByteArray::fromBase64(geometry->toLatin1());
        if (PlausibleGeometry(record, minimumSize()))
            restoreGeometry(record);
    }
    // After restoreGeometry, whose record carries a maximised state of its own: the separate key
    // has the last word, and a missing one counts as not maximised.
    setWindowState(settings.flag(MaximizedKey).value_or(false) ? windowState() | Qt::WindowMaximized
                                                                : windowState() & ~Qt::WindowMaximized);
    settings_ = &settings;
    connect(this, &TGraphWindow::stateChanged, this, [this] { settings_->set(NormalizedKey, state().Normalized); });
    connect(this, &Form::hidden, this, &TGraphWindow::writePlace);
    // A window destroyed while open has not been hidden yet, so its place is written here.
    connect(this, &Form::destroying, this, [this] {
        if (isVisible())
            writePlace();
    });
}

void TGraphWindow::writePlace()
{
    // Only what differs from what is kept, so a window opened and closed
    // again where it was comes back without a write.
    const QString geometry = QString::fromLatin1(saveGeometry().toBase64());
    if (settings_->text(GeometryKey) != geometry)
        settings_->set(GeometryKey, geometry);
    // A missing key reads as false, so a window that was never maximised leaves no entry.
    if (settings_->flag(MaximizedKey).value_or(false) != isMaximized())
        settings_->set(MaximizedKey, isMaximized());
}

void TGraphWindow::restoreDefaults()
{
    setState({});
    // showNormal() would open a closed window, so a hidden one only has its flag taken away. This
    // comes before the resize, which is meant for the normal window.
    if (isMaximized())
        isVisible() ? showNormal() : setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(builtSize_);
    if (!settings_)
        return;
    settings_->set(NormalizedKey, false);
    settings_->set(MaximizedKey, false);
    // Decodes to an empty record, which PlausibleGeometry turns down: the next start keeps the
    // first size.
    settings_->set(GeometryKey, QString());
}

void TGraphWindow::showCurves(const IntensityCurves& curves)
{
    curves_ = curves;
    ui->GraphPlot1->contentChanged();
}

void TGraphWindow::addPoint(const PlottedPoint& point)
{
    // A new curve changes the legend, a greater one the axis: all anew.
    const std::size_t curves = curves_.curves().size();
    // Both values are read before the point is added, since they are compared with those after it.
    const Extended greatest = GreatestOfCurves(curves_);
    curves_.add(point);
    if (curves_.curves().size() == curves && GreatestOfCurves(curves_) == greatest)
        ui->GraphPlot1->pointAdded(curves_.find(point.Curve.Count, point.Curve.Length), point.AngleDegrees);
    else
        ui->GraphPlot1->contentChanged();
}

void TGraphWindow::clearCurves()
{
    curves_.clear();
    ui->GraphPlot1->contentChanged();
}

void TGraphWindow::showChain(const CurveKey& chain, int angle)
{
    // Hidden, the plot paints the whole of itself when it is shown: the
    // marker's place is not measured, which would load its font at start.
    const bool shown = ui->GraphPlot1->isVisible();
    // Measured before Current and MarkerAngle change, for the old marker has to be painted over.
    const QRectF before = shown ? ui->GraphPlot1->markerArea() : QRectF();
    const bool sameChain = content_->Current && content_->Current->Count == chain.Count &&
                           content_->Current->Length == chain.Length && content_->Current->Vectors == chain.Vectors;
    content_->Current = chain;
    content_->MarkerAngle = angle;
    // The screen strip shows the chain's pattern.
    if (!sameChain)
        ui->GraphPlot1->contentChanged();
    else if (shown)
        ui->GraphPlot1->markerMoved(before);
}

void TGraphWindow::setTheory(bool on)
{
    content_->Theory = on;
    ui->GraphPlot1->contentChanged();
}

void TGraphWindow::KurvenLoeschen1Click() { Guarded([this] { clearCurves(); }); }

void TGraphWindow::Normiert1Click()
{
    Guarded([this] {
        // The plot reads this flag and not the box, so it is set before the repaint is asked for
        // and before the signal has the setting written.
        content_->Normalized = ui->Normiert1->isChecked();
        ui->GraphPlot1->contentChanged();
        emit stateChanged();
    });
}

void TGraphWindow::GraphBildKopieren1Click()
{
    Guarded([this] { QGuiApplication::clipboard()->setImage(ui->GraphPlot1->picture()); });
}

void TGraphWindow::GraphBildSpeichern1Click() { Guarded([this] { savePicture(); }); }
void TGraphWindow::DatenSpeichern1Click() { Guarded([this] { saveData(); }); }

void TGraphWindow::savePicture()
{
    // Taken before the dialog: the picture is what the window showed when
    // the user asked.
    const QImage image = ui->GraphPlot1->picture();
    const QString chosen = ChooseSaveFile(
        this, QDir(PicturesFolder()).filePath(Translated(SuggestedName) + QStringLiteral(".png")), GraphPictureFiles());
    if (chosen.isEmpty())
        return;
    // Decides the way below: "Kurven.svg" stays and is written as vectors, other names go through
    // WithImageEnding and get the image taken above.
    const QString name = WithGraphEnding(chosen);
    if (!EndsWith(name, "svg")) {
        // The picture writer's own message would leave SVG out.
        if (!IsImageFileName(name))
            CannotSaveFile(name, Translated(QT_TRANSLATE_NOOP(
                                     "TGraphWindow", "unbekanntes Bildformat; gespeichert werden PNG, JPEG, BMP und SVG")));
        return SaveImageFile(image, name);
    }
    QByteArray svg;
    if (!ui->GraphPlot1->toSvg(svg))
        CannotSaveFile(name, Translated(QT_TRANSLATE_NOOP("TGraphWindow", "die Grafik kann nicht als SVG geschrieben werden")));
    // The bytes are whole by now, so a drawing that fails leaves the file untouched.
    SaveFileData(name, svg);
}

void TGraphWindow::saveData()
{
    // Made before the dialog, so the file holds the curves as they were when the user asked.
    const std::string text = CurvesCsv(curves_);
    const QByteArray csv(text.data(), static_cast<qsizetype>(text.size()));
    const QString chosen = ChooseSaveFile(
        this, QDir(PicturesFolder()).filePath(Translated(SuggestedName) + QStringLiteral(".csv")), DataFiles());
    if (chosen.isEmpty())
        return;
    SaveFileData(WithCsvEnding(chosen), csv);
}

} // namespace orbisk
