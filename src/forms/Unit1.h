// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QPointer>

#include "forms/Picture.h"
#include "model/Inputs.h"
#include "model/IntensityCurves.h"
#include "model/Jumps.h"
#include "model/PhasorChain.h"
#include "platform/Form.h"
#include "platform/StepClock.h"

class QShortcut;

namespace Ui {
class TForm1;
}

namespace orbisk {

struct PendingInputs;
class GraphPicture;
class ViewItems;
class TGraphWindow;
class SettingsStore;
struct Scene;

// The main window: the three inputs of the chain, the graph modes, the
// phasor diagram, the intensity graph and its marker, the result labels and
// the menu. It keeps no model: every handler reads the controls afresh.
class TForm1 : public Form, private InputControls {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // What paces the animation; the window's own is a timer.
    void setAnimationClock(std::unique_ptr<StepClock> clock);

    // The help and info windows, which the menu "Hilfe" shows.
    void setInfoWindows(QWidget* help, QWidget* info);
    // The large graph, which "Großer Graph" shows and hides: it learns every
    // point plotted and every clearing of the graph, and its clicks move the
    // slider as the user does.
    void setGraphWindow(TGraphWindow* graph);

    // Where "Bild speichern..." opens: the folder saved to last, at first
    // the pictures folder (or a folder given here).
    QString pictureFolder() const;
    void setPictureFolder(const QString& folder) { pictureFolder_ = folder; }

    // The switches of the menu "Ansicht".
    ViewItems& viewItems() { return *viewItems_; }

    // Takes over the remembered switches of "Ansicht" and "Winkel" and the
    // folder saved into last, and remembers their changes from now on.
    void rememberIn(SettingsStore& settings);

    // Sets the scene of the file as if typed, then refreshes once; a file
    // that is no scene gives one error box and changes nothing.
    void openSceneFile(const QString& fileName);

public slots:
    void Button1click();
    void Neu1Click();
    void Ende1Click();
    void Hilfe2Click();
    void Copyright1Click();
    void Graph();
    void Button2Click();
    void BildKopieren1Click();
    void BildSpeichern1Click();
    // Clears the graph as a mode change does, keeping the inputs, the angle,
    // the diagram and the labels.
    void GraphLoeschen1Click();
    // A dialog for the angle: OK runs what moving the slider there runs.
    void WinkelEingeben1Click();
    // The slider to the next or previous whole angle where the refresh will
    // show "Minimum", or a maximum; nothing when there is none before the end.
    void NaechstesMinimum1Click();
    void VorherigesMinimum1Click();
    void NaechstesMaximum1Click();
    void VorherigesMaximum1Click();
    // "Animation" on: the angle runs up by 1° per tick of the clock, each
    // step one step of the slider; off, or any stop, ends the run.
    void Animation1Click();
    // A tick of the animation's clock.
    void AnimationStep();
    // "Langsam", "Mittel", "Schnell": about 10, 30 and 90° per second.
    void Tempo1Click();
    // F10: opens the first menu, as desktops do.
    void MenueTaste1Click();
    // "Vollbild" switched: the window full screen with the layout zoomed to
    // fit that screen, or maximised again at its own size.
    void Vollbild1Click();
    // Typing into or picking from the count box, typing into the length box,
    // ticking "Resultierende zeichnen": a refresh with "Bei Eingabe
    // aktualisieren" on, where it takes both texts as they stand.
    void InputChange();
    // Enter in the count or the length box: a refresh with "Bei Eingabe
    // aktualisieren" on, whatever the texts hold.
    void InputEnter();
    // "Standard wiederherstellen": every remembered item of "Ansicht" and
    // "Winkel" and the large graph's set-up as at a plain start.
    void Standard1Click();
    // "Großer Graph" switched: the large graph shown or closed.
    void GrosserGraph1Click();
    void SzeneOeffnen1Click();
    void SzeneSpeichern1Click();

signals:
    // At the start of every refresh pass, whatever started it.
    void refreshing();
    // A point drawn on the graph, once it is drawn.
    void pointPlotted(const orbisk::PlottedPoint& point);
    // The graph erased by "Neu" or a change of the graph mode.
    void graphCleared();
    // The chain the diagram shows and the slider's angle, after a refresh
    // or "Neu".
    void chainShown(const orbisk::CurveKey& chain, int angle);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The zoom, the item and Escape follow whether the window is full screen.
    void followFullScreen();
    void refresh();
    // For screen readers: what the diagram and the graph show now.
    void describePictures();
    void reset();
    // The diagram's box while "Zeigerdiagramm einpassen" fits the chain into it.
    std::optional<QSize> fittedDiagramBox() const;
    void clearGraph();
    void askAngle();
    void jump(Situation wanted, int step);
    void startAnimation();
    void stopAnimation();
    void animationStep();
    std::chrono::milliseconds animationInterval() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The slider put at the angle and one refresh, as one step of the user.
    void moveAngleTo(int angle);
    void sweep();
    void selectGraphMode();
    // The diagram and, when shown, the graph with a caption, for worksheets.
    QImage picture();
    void savePicture();
    // The folder of a file the user chose to save: the next dialog starts
    // there, in later runs too.
    void keepFolder(const QString& chosen);
    Scene currentScene() const;
    void applyScene(const Scene& scene);
    void readSceneFile(const QString& fileName);
    void openScene();
    void saveScene();
    void addExamples();
    // The axes and the maximum line under the point; the sweep leaves them
    // out where the same ones follow over it (Frame::Later).
    enum class Frame { Drawn, Later };
    void drawIntensity(const PhasorChain& chain, Extended angle, Frame frame = Frame::Drawn);
    void keepCountItemWithText();

    std::string CountText() const override;
    void SetCountText(const std::string& text) override;
    std::string LengthText() const override;
    void SetLengthText(const std::string& text) override;
    int AnglePosition() const override;
    void ShowCountMessage(const std::string& message) override;

    std::unique_ptr<Ui::TForm1> ui;
    QShortcut* leaveFullScreen_ = nullptr;
    QWidget* helpWindow_ = nullptr;
    QWidget* infoWindow_ = nullptr;
    QPointer<TGraphWindow> graphWindow_;
    std::optional<ShownChain> shown_;
    QString pictureFolder_;
    // Where the folder saved into last is remembered; none in tests and
    // with --standard.
    SettingsStore* settings_ = nullptr;
    // Marks a count or length not yet taken over.
    std::unique_ptr<PendingInputs> pending_;
    std::unique_ptr<StepClock> animation_;
    // The first step of a run started at 360° goes back to 0°.
    bool animationFromEnd_ = false;
    // What the intensity graph shows: its scale and theory curve.
    std::unique_ptr<GraphPicture> graph_;
    // Owned by the menus "Ansicht" and "Winkel".
    ViewItems* viewItems_ = nullptr;
    ViewItems* angleItems_ = nullptr;
};

} // namespace orbisk
