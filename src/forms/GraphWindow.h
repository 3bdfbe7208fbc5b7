// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "model/IntensityCurves.h"
#include "platform/Form.h"

namespace Ui {
class TGraphWindow;
}

namespace orbisk {

struct LargeGraphContent;
class SettingsStore;

// What the window keeps beyond its geometry (saveGeometry/restoreGeometry).
struct GraphWindowState {
    bool Normalized = false;
};

// "Großer Graph": the main window's intensity curves in a window of their
// own, for the projector and the worksheet. It keeps every curve the main
// window plots, also while it is closed, until either clears them.
class TGraphWindow : public Form {
    Q_OBJECT

public:
    explicit TGraphWindow(QWidget* parent = nullptr);
    ~TGraphWindow() override;

    const IntensityCurves& curves() const { return curves_; }
    const LargeGraphContent& content() const { return *content_; }

    GraphWindowState state() const;
    void setState(const GraphWindowState& state);

    // Takes over the remembered "normiert", place, size and maximised state,
    // and remembers them from now on: "normiert" when switched, the place
    // when the window closes or the program ends while it is open. Whether
    // it is open is not remembered.
    void rememberIn(SettingsStore& settings);
    // "Standard wiederherstellen": not normiert, its first size, not
    // maximised; also written, over a school's defaults.
    void restoreDefaults();

    // The curves of a scene in place of those shown.
    void showCurves(const IntensityCurves& curves);

public slots:
    // What the main window tells: a point it plotted, its graph cleared, the
    // chain and angle it shows, the theory curve switched.
    void addPoint(const orbisk::PlottedPoint& point);
    void clearCurves();
    void showChain(const orbisk::CurveKey& chain, int angle);
    void setTheory(bool on);

    void KurvenLoeschen1Click();
    void Normiert1Click();
    void GraphBildKopieren1Click();
    void GraphBildSpeichern1Click();
    void DatenSpeichern1Click();

signals:
    // A click or drag in the plot reached this whole angle.
    void angleChosen(int degrees);
    // "normiert" switched.
    void stateChanged();

private:
    void savePicture();
    void saveData();
    void writePlace();

    std::unique_ptr<Ui::TGraphWindow> ui;
    IntensityCurves curves_;
    std::unique_ptr<LargeGraphContent> content_;
    // None in tests and with --standard.
    SettingsStore* settings_ = nullptr;
    QSize builtSize_;
};

} // namespace orbisk
