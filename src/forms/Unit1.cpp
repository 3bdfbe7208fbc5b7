// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit1.h"

#include "ui_Unit1.h"

#include "BuildInfo.h"

#include "core/Error.h"
#include "drawing/IntensityGraph.h"
#include "drawing/PhasorDiagram.h"
#include "forms/GraphWindow.h"
#include "forms/HelpTexts.h"
#include "forms/LayoutFit.h"
#include "forms/PendingInput.h"
#include "forms/TypedRefresh.h"
#include "forms/ViewItems.h"
#include "model/Classification.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"
#include "platform/LayoutZoom.h"
#include "platform/ImageFile.h"
#include "platform/PicturePalette.h"
#include "platform/WholeNumberDialog.h"
#include "platform/WidgetPicture.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QMenuBar>

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace orbisk {

namespace {

enum GraphMode { StepByStep = 0, WholeCurve = 1, NoGraph = 2 };

void ShowWindow(QWidget* window)
{
    if (!window || window->isVisible())
        return;
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

TForm1::TForm1(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    takeKeys();
    ui->ScrollBox1->setWidget(ui->ClientArea);
    setWindowTitle(QString::fromUtf8(build::Caption));
    graph_ = std::make_unique<GraphPicture>(*ui->PaintBox2);
    // The count box makes its edit line itself; the description cannot name it.
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm1::InputChange);
    // What the box asks for names its edit line too.
    ui->ComboBox1->lineEdit()->setAccessibleName(ui->ComboBox1->accessibleName());
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &TForm1::InputEnter);
    ui->Label4->fitToText();
    // Plain F5 too, for desktops whose window manager keeps Strg+F5 for
    // itself; the menu shows the first one, so on Xfce, whose default
    // shortcuts take Strg+F5, the one that works there.
    const QKeySequence ctrlF5 = ui->Zeichne->shortcut(), f5(Qt::Key_F5);
    ui->Zeichne->setShortcuts(CurrentDesktopIs("XFCE") ? QList{f5, ctrlF5} : QList{ctrlF5, f5});
    // Restored from maximised, the window shows the whole layout.
    setNormalSize(ui->ClientArea->size() + QSize(0, ui->MainMenu1->sizeHint().height()));
    // What lies on the pictures stays as light as the pictures themselves.
    for (QWidget* onPicture :
         std::initializer_list<QWidget*>{ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->CheckBox1})
        UsePicturePalette(onPicture);
    ui->PaintBox1->setColumnsOutside(DiagramFrameInset);
    auto* tempo = new QActionGroup(this);
    for (QAction* speed : {ui->Langsam1, ui->Mittel1, ui->Schnell1})
        tempo->addAction(speed);
    setAnimationClock(std::make_unique<TimerClock>());
    // A key or a press on the slider is the user taking the angle back.
    ui->TrackBar1->installEventFilter(this);
    // Escape leaves the full screen, as F11 does; nowhere else does it act.
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { Guarded([this] { ui->Vollbild1->setChecked(false); }); });
    pending_ = std::make_unique<PendingInputs>(ui->ComboBox1, ui->ComboBox1->lineEdit(), ui->Edit3,
                                               FromUtf8(PendingInputHint()));
    // Last: every item of "Ansicht" is built by now, in its plain state.
    viewItems_ = new ViewItems(*ui->Ansicht1);
    angleItems_ = new ViewItems(*ui->Winkel1);
    addExamples();
}

TForm1::~TForm1() = default;

namespace {
QString MagnitudeCaption() { return TForm1::tr("Der Betrag der Resultierenden ist:"); }
} // namespace

void TForm1::setAnimationClock(std::unique_ptr<StepClock> clock)
{
    if (animation_)
        stopAnimation();
    animation_ = std::move(clock);
    animation_->onTick([this] { AnimationStep(); });
}

void TForm1::setInfoWindows(QWidget* help, QWidget* info)
{
    helpWindow_ = help;
    infoWindow_ = info;
}

QString TForm1::pictureFolder() const { return pictureFolder_.isEmpty() ? PicturesFolder() : pictureFolder_; }

void TForm1::setGraphWindow(TGraphWindow* graph)
{
    graphWindow_ = graph;
    connect(this, &TForm1::pointPlotted, graph, &TGraphWindow::addPoint);
    connect(this, &TForm1::graphCleared, graph, &TGraphWindow::clearCurves);
    connect(this, &TForm1::chainShown, graph, &TGraphWindow::showChain);
    connect(ui->Theoriekurve1, &QAction::toggled, graph, &TGraphWindow::setTheory);
    graph->setTheory(ui->Theoriekurve1->isChecked());
    connect(graph, &TGraphWindow::angleChosen, ui->TrackBar1, &TrackBar::moveAsUser);
    connect(graph, &Form::shown, ui->GrosserGraph1, [this] { ui->GrosserGraph1->setChecked(true); });
    connect(graph, &Form::hidden, ui->GrosserGraph1, [this] { ui->GrosserGraph1->setChecked(false); });
}

void TForm1::Button1click() { Guarded([this] { refresh(); }); }
void TForm1::Neu1Click() { Guarded([this] { reset(); }); }
void TForm1::Ende1Click() { Guarded([this] { close(); }); }
void TForm1::Hilfe2Click() { Guarded([this] { ShowWindow(helpWindow_); }); }
void TForm1::Copyright1Click() { Guarded([this] { ShowWindow(infoWindow_); }); }
void TForm1::Graph() { Guarded([this] { selectGraphMode(); }); }
void TForm1::Button2Click() { Guarded([this] { sweep(); }); }
void TForm1::BildKopieren1Click() { Guarded([this] { QGuiApplication::clipboard()->setImage(picture()); }); }
void TForm1::BildSpeichern1Click() { Guarded([this] { savePicture(); }); }
void TForm1::GraphLoeschen1Click() { Guarded([this] { clearGraph(); }); }
void TForm1::WinkelEingeben1Click() { Guarded([this] { askAngle(); }); }
void TForm1::NaechstesMinimum1Click() { Guarded([this] { jump(Situation::Minimum, +1); }); }
void TForm1::VorherigesMinimum1Click() { Guarded([this] { jump(Situation::Minimum, -1); }); }
void TForm1::NaechstesMaximum1Click() { Guarded([this] { jump(Situation::Maximum, +1); }); }
void TForm1::VorherigesMaximum1Click() { Guarded([this] { jump(Situation::Maximum, -1); }); }
void TForm1::Animation1Click()
{
    Guarded([this] { ui->Animation1->isChecked() ? startAnimation() : stopAnimation(); });
}
void TForm1::AnimationStep() { Guarded([this] { animationStep(); }); }
void TForm1::Tempo1Click()
{
    Guarded([this] {
        if (animation_->running())
            animation_->start(animationInterval());
    });
}
void TForm1::MenueTaste1Click()
{
    Guarded([this] { ui->MainMenu1->setActiveAction(ui->Datei1->menuAction()); });
}

void TForm1::GrosserGraph1Click()
{
    Guarded([this] {
        if (!graphWindow_)
            return;
        if (ui->GrosserGraph1->isChecked())
            ShowWindow(graphWindow_);
        else
            graphWindow_->close();
    });
}

void TForm1::Vollbild1Click()
{
    Guarded([this] {
        if (ui->Vollbild1->isChecked() && !isFullScreen())
            showFullScreen();
        else if (!ui->Vollbild1->isChecked() && isFullScreen())
            showMaximized();
    });
}

void TForm1::changeEvent(QEvent* event)
{
    // Zoomed before the state change's refresh, which then draws at the
    // new scale; also when the window manager ends the full screen.
    if (event->type() == QEvent::WindowStateChange)
        Guarded([this] { followFullScreen(); });
    Form::changeEvent(event);
}

void TForm1::followFullScreen()
{
    if (!leaveFullScreen_)
        return;
    const bool full = isFullScreen();
    double factor = 1;
    if (const QScreen* shown = screen(); full && shown)
        factor = FitZoomPercent(shown->geometry().size(), shown->devicePixelRatio(), QSize()) / 100.0;
    ZoomLayout(*ui->ClientArea, factor);
    ZoomLayout(*ui->MainMenu1, factor);
    const QSignalBlocker quiet(ui->Vollbild1);
    ui->Vollbild1->setChecked(full);
    leaveFullScreen_->setEnabled(full);
}

void TForm1::refresh()
{
    emit refreshing();
    Canvas& diagram = ui->PaintBox1->canvas();
    Canvas& graph = ui->PaintBox2->canvas();
    Canvas& marker = ui->PaintBox3->canvas();

    ui->PaintBox1->erase();
    shown_.reset();
    ui->Label5->setCaption(tr("Winkel: ") + QString::number(ui->TrackBar1->value()) + QChar(0x00B0));

    TakingInputs reading(*this, *pending_);
    const ChainInputs inputs = ReadChainInputs(reading);
    const PhasorChain chain = EvaluatePhasorChain(inputs.Count, inputs.Length, inputs.AngleDegrees);
    const bool fitted = ui->Einpassen1->isChecked();
    const DiagramScale scale = DiagramScaleFor(chain, fittedDiagramBox());
    const DiagramPixels pixels = ComputeDiagramPixels(chain, scale);

    // Under the chain, so that no arc hides a dot or a vector.
    if (ui->WinkelEinzeichnen1->isChecked())
        DrawPhaseAngles(diagram, chain, pixels);
    DrawPhasorChain(diagram, pixels);
    shown_ = ShownChain{chain.Count, chain.Length, chain.AngleDegrees, chain.Magnitude};
    const bool arrowheads = ui->Pfeilspitzen1->isChecked();
    if (arrowheads)
        DrawChainArrowheads(diagram, chain, pixels);
    const ChainVerdict verdict = ClassifyChain(
        chain, {ui->Label7->text().toStdString(), ui->Label9->text().toStdString()});
    // A kept text is shown already, and no German text: it stays as it is.
    ui->Label7->setCaption(QCoreApplication::translate(VerdictTextContext, verdict.Maximum.c_str()));
    ui->Label9->setCaption(QCoreApplication::translate(VerdictTextContext, verdict.Minimum.c_str()));
    ui->Label4->setCaption(MagnitudeCaption() + u' ' + MagnitudeText(chain.Magnitude));
    DrawResultant(diagram, pixels, ui->CheckBox1->isChecked());
    if (arrowheads)
        DrawResultantArrowhead(diagram, chain, pixels, ui->CheckBox1->isChecked());
    if (fitted)
        DrawScaleNote(diagram, scale, ui->PaintBox1->size());
    diagram.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    DrawDiagramFrame(diagram, ui->PaintBox1->canvasSize());

    emit chainShown({chain.Count, chain.Length, chain.VectorCount}, ui->TrackBar1->value());
    const int mode = ui->RadioGroup1->itemIndex();
    if (mode == StepByStep)
        drawIntensity(chain, chain.AngleDegrees);
    ui->PaintBox3->erase();
    if (mode == StepByStep || mode == WholeCurve)
        DrawPositionMarker(marker, ui->TrackBar1->value(), MarkerVariant::Refresh);
    DrawGraphScale(graph);
    describePictures();
}

void TForm1::describePictures()
{
    if (!shown_)
        return;
    ui->PaintBox1->setAccessibleDescription(DiagramDescription(*shown_, {ui->Label7->text(), ui->Label9->text()}));
    ui->PaintBox2->setAccessibleDescription(GraphDescription(graph_->points(), *shown_));
}

std::optional<QSize> TForm1::fittedDiagramBox() const
{
    if (!ui->Einpassen1->isChecked())
        return std::nullopt;
    return ui->PaintBox1->size();
}

void TForm1::reset()
{
    stopAnimation();
    Canvas& diagram = ui->PaintBox1->canvas();
    ui->PaintBox1->erase();
    diagram.setPen(Qt::black, 1, Canvas::PenStyle::Solid);
    DrawDiagramFrame(diagram, ui->PaintBox1->canvasSize());
    SetCountText("4");
    SetLengthText("3");
    pending_->takeShown();
    ui->TrackBar1->setValue(0);
    ui->Label5->setCaption(tr("Winkel:"));
    ui->Label4->setCaption(MagnitudeCaption());
    shown_ = ShownChain{4, 3, 0, std::nullopt};
    clearGraph();
    emit chainShown({4, 3, 4}, ui->TrackBar1->value());
}

void TForm1::clearGraph()
{
    Canvas& graph = ui->PaintBox2->canvas();
    graph_->clear();
    // Points come with the line they were drawn under: a cleared graph in
    // step mode shows the line of the chain on screen at once.
    // The typed count may not be taken over yet; the line is the shown chain's.
    if (ui->RadioGroup1->itemIndex() == StepByStep && shown_ && shown_->Magnitude && shown_->Count >= 1 &&
        shown_->Count <= 6 && shown_->Count == std::floor(shown_->Count)) {
        const GraphScale scale =
            IntensityScale(ui->Anpassen1->isChecked(), GreatestIntensity(shown_->Count, shown_->Length));
        graph_->prepare(scale, std::nullopt);
        DrawMaximumLine(graph, static_cast<std::int32_t>(shown_->Count), shown_->Length, scale);
    }
    DrawGraphScale(graph);
    ui->PaintBox3->erase();
    DrawPositionMarker(ui->PaintBox3->canvas(), ui->TrackBar1->value(), MarkerVariant::Reset);
    describePictures();
    emit graphCleared();
}

void TForm1::askAngle()
{
    stopAnimation();
    const std::optional<int> angle =
        AskWholeNumber(this, tr("Winkel eingeben"), tr("Winkel zwischen benachbarten Zeigern, 0° bis 360°:"),
                       ui->TrackBar1->value(), ui->TrackBar1->minimum(), ui->TrackBar1->maximum(), QString(QChar(0x00B0)));
    if (angle)
        moveAngleTo(*angle);
}

void TForm1::jump(Situation wanted, int step)
{
    stopAnimation();
    // The count and length as the refresh will read them, corrections and
    // errors included, but nothing written into the window before the move.
    CopiedInputs texts(CountText(), LengthText(), AnglePosition());
    const ChainInputs inputs = ReadChainInputs(texts);
    const ChainVerdict shown{ui->Label7->text().toStdString(), ui->Label9->text().toStdString()};
    if (const std::optional<int> angle =
            NextAngleShowing(wanted, inputs.Count, inputs.Length, ui->TrackBar1->value(), step, shown))
        moveAngleTo(*angle);
}

std::chrono::milliseconds TForm1::animationInterval() const
{
    using std::chrono::milliseconds;
    if (ui->Langsam1->isChecked())
        return milliseconds(100);
    if (ui->Schnell1->isChecked())
        return milliseconds(11);
    return milliseconds(33);
}

void TForm1::startAnimation()
{
    animationFromEnd_ = ui->TrackBar1->value() >= ui->TrackBar1->maximum();
    ui->Animation1->setChecked(true);
    animation_->start(animationInterval());
}

void TForm1::stopAnimation()
{
    animation_->stop();
    ui->Animation1->setChecked(false);
}

void TForm1::animationStep()
{
    // A modal box or dialog has the user's attention: the run ends there.
    if (QApplication::activeModalWidget()) {
        stopAnimation();
        return;
    }
    const int end = ui->TrackBar1->maximum();
    int next = ui->TrackBar1->value() + 1;
    if (next > end) {
        if (!animationFromEnd_ && !ui->Wiederholen1->isChecked()) {
            stopAnimation();
            return;
        }
        next = ui->TrackBar1->minimum();
    }
    animationFromEnd_ = false;
    try {
        moveAngleTo(next);
    } catch (...) {
        // Stopped before the box comes up: one box, not one per tick.
        stopAnimation();
        throw;
    }
    if (next == end && !ui->Wiederholen1->isChecked())
        stopAnimation();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->TrackBar1 && animation_ && animation_->running() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        stopAnimation();
    return Form::eventFilter(watched, event);
}

void TForm1::moveAngleTo(int angle)
{
    ui->TrackBar1->setValue(angle);
    refresh();
}

void TForm1::sweep()
{
    Canvas& diagram = ui->PaintBox1->canvas();
    Canvas& graph = ui->PaintBox2->canvas();
    DrawDiagramFrame(diagram, ui->PaintBox1->canvasSize());
    for (Extended angle = 0; angle < 360;) {
        angle = angle + 1;
        const SweepInputs inputs = ReadSweepInputs(*this);
        const PhasorChain chain = EvaluatePhasorChain(inputs.Count, inputs.Length, angle);
        // Every angle reads the same texts, so its axes and maximum line are
        // those of every other and go over every point before them: drawn at
        // the first angle, where an error of theirs shows, and again under
        // the last point, they leave the picture of drawing them at each.
        drawIntensity(chain, angle, angle == 1 || angle == 360 ? Frame::Drawn : Frame::Later);
    }
    // Each angle's scale would go over all that came before it, so the one
    // after the last angle gives the same picture.
    DrawGraphScale(graph);
    describePictures();
}

void TForm1::drawIntensity(const PhasorChain& chain, Extended angle, Frame frame)
{
    Canvas& graph = ui->PaintBox2->canvas();
    if (frame == Frame::Drawn)
        DrawGraphAxes(graph);
    const std::int32_t count = StrToInt(CountText());
    const GraphScale scale = IntensityScale(ui->Anpassen1->isChecked(), GreatestIntensity(chain.VectorCount, chain.Length));
    std::optional<GraphPicture::Theory> theory;
    if (ui->Theoriekurve1->isChecked())
        theory = GraphPicture::Theory{chain.VectorCount, chain.Length};
    graph_->prepare(scale, theory);
    if (frame == Frame::Drawn)
        DrawMaximumLine(graph, count, chain.Length, scale);
    try {
        PlotIntensityPoint(graph, angle, chain.Magnitude, scale);
    } catch (...) {
        // The point fails before it draws: the frame it would have stood on
        // goes on the picture first, as at every angle, and the point fails
        // again on it, leaving pen and brush as it does.
        if (frame == Frame::Later) {
            DrawGraphAxes(graph);
            DrawMaximumLine(graph, count, chain.Length, scale);
            PlotIntensityPoint(graph, angle, chain.Magnitude, scale);
        }
        throw;
    }
    graph_->notePoint();
    emit pointPlotted({{chain.Count, chain.Length, chain.VectorCount}, angle, chain.Magnitude});
}

void TForm1::selectGraphMode()
{
    stopAnimation();
    const int mode = ui->RadioGroup1->itemIndex();
    if (mode == StepByStep || mode == WholeCurve) {
        ui->Button2->setEnabled(mode == WholeCurve);
        ui->PaintBox2->show();
        ui->PaintBox3->show();
        reset();
        ui->Label6->show();
        ui->Label8->show();
    } else if (mode == NoGraph) {
        ui->PaintBox2->hide();
        ui->PaintBox3->hide();
        ui->Button2->setEnabled(false);
        ui->Label6->hide();
        ui->Label8->hide();
    }
}

QImage TForm1::picture()
{
    QWidget* const parts[] = {ui->PaintBox1, ui->Label7, ui->Label9, ui->PaintBox2,
                              ui->Label6,    ui->Label8, ui->PaintBox3};
    return PictureOfWidgets(*ui->ClientArea, parts, PictureCaption(shown_));
}

void TForm1::savePicture()
{
    // Taken before the dialog: the picture is what the window showed when
    // the user asked.
    const QImage image = picture();
    const QString chosen = ChooseSaveFile(this, QDir(pictureFolder()).filePath(PictureFileName(shown_)));
    if (chosen.isEmpty())
        return;
    keepFolder(chosen);
    SaveImageFile(image, WithImageEnding(chosen));
}

void TForm1::InputChange()
{
    Guarded([this] {
        keepCountItemWithText();
        // Only texts the refresh takes as they stand; anything else waits,
        // marked, for Enter, Strg+F5 or the slider.
        if (ui->Eingabe1->isChecked() &&
            RefreshTakesAsTyped(CountText(), LengthText(), AnglePosition(),
                                {ui->RadioGroup1->itemIndex() == StepByStep, ui->Anpassen1->isChecked()},
                                fittedDiagramBox()))
            Button1click();
    });
}

void TForm1::InputEnter()
{
    Guarded([this] {
        if (ui->Eingabe1->isChecked())
            Button1click();
    });
}

void TForm1::Standard1Click()
{
    Guarded([this] {
        viewItems_->restoreBuiltStates();
        angleItems_->restoreBuiltStates();
        // A run goes on at the speed put back.
        if (animation_->running())
            animation_->start(animationInterval());
        if (graphWindow_)
            graphWindow_->restoreDefaults();
    });
}

void TForm1::keepCountItemWithText()
{
    // The current item is always the one the text names. Otherwise the box
    // announces such a text as a pick of that item when the typing ends
    // (Enter, or the focus leaving), and a typed count would be refreshed a
    // second time.
    const int item = ui->ComboBox1->findText(ui->ComboBox1->currentText());
    if (item >= 0 && item != ui->ComboBox1->currentIndex())
        ui->ComboBox1->setCurrentIndex(item);
}

std::string TForm1::CountText() const { return ui->ComboBox1->currentText().toStdString(); }

void TForm1::SetCountText(const std::string& text)
{
    ui->ComboBox1->setEditText(QString::fromStdString(text));
    keepCountItemWithText();
}

std::string TForm1::LengthText() const { return ui->Edit3->text().toStdString(); }

void TForm1::SetLengthText(const std::string& text) { ui->Edit3->setText(QString::fromStdString(text)); }

int TForm1::AnglePosition() const { return ui->TrackBar1->value(); }

void TForm1::ShowCountMessage(const std::string& message)
{
    repaintAll();
    ui->Label4->setCaption(QCoreApplication::translate(ErrorTextContext, message.c_str()));
}

} // namespace orbisk
