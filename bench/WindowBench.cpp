// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>

#include "BenchScreens.h"
#include "forms/Unit1.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/ImageFile.h"

namespace orbisk {
namespace {

// The main window as the slider finds it, offscreen, on the screen of the
// device pixel ratio given by the benchmark's argument (bench/screens.json).
struct Window {
    explicit Window(benchmark::State& state)
    {
        form.show();
        bench::MoveToRatio(form, state);
        bench::MakePictures(form);
        slider = form.findChild<TrackBar*>("TrackBar1");
    }
    ErrorBoxSinkScope quiet{[](const QString&, const QString&) {}};
    TForm1 form;
    TrackBar* slider = nullptr;
};

// Items of the menu "Ansicht" switched on.
void SwitchOn(TForm1& form, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        form.findChild<QAction*>(name)->setChecked(true);
}

// Every item of the menu "Ansicht": theory curve, fitted graph, fitted
// diagram, arrowheads, phase angles, refresh while typing.
const std::initializer_list<const char*> AllViewItems = {
    "Theoriekurve1", "Anpassen1", "Einpassen1", "Pfeilspitzen1", "WinkelEinzeichnen1", "Eingabe1"};

// One refresh pass in graph mode 0: diagram, labels, axes, maximum line,
// point, marker and scale, as under a moving slider.
void RefreshPass(benchmark::State& state, std::initializer_list<const char*> viewItems)
{
    Window window(state);
    SwitchOn(window.form, viewItems);
    window.form.findChild<QComboBox*>("ComboBox1")->setEditText("6");
    int angle = 0;
    for (auto _ : state) {
        window.slider->setValue(angle);
        angle = (angle + 7) % 361;
        window.form.Button1click();
    }
}
void BM_RefreshPass(benchmark::State& state) { RefreshPass(state, {}); }
void BM_RefreshPassAllViewItems(benchmark::State& state) { RefreshPass(state, AllViewItems); }
// "Zeigerdiagramm einpassen" alone: within 5 % of the plain pass.
void BM_RefreshPassFittedDiagram(benchmark::State& state) { RefreshPass(state, {"Einpassen1"}); }
// Against BM_RefreshPass: the arcs should cost no more than a tenth of it.
void BM_RefreshPassPhaseAngles(benchmark::State& state) { RefreshPass(state, {"WinkelEinzeichnen1"}); }
// At ratio 2 the pictures have four times the pixels. The toolkit's floor
// for the same pass is BM_FloorPass.
BENCHMARK(BM_RefreshPass)->Apply(bench::Ratios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshPassPhaseAngles)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshPassAllViewItems)->Apply(bench::Ratios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshPassFittedDiagram)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// One step of the animation at "Schnell" (a tick every 11 ms), with every
// "Ansicht" item on and six vectors, running round with "Wiederholen": the
// slider's step and its refresh must fit in a frame at 60 Hz (16.7 ms).
void BM_AnimationStepFastAllViewItems(benchmark::State& state)
{
    Window window(state);
    SwitchOn(window.form, AllViewItems);
    window.form.findChild<QComboBox*>("ComboBox1")->setEditText("6");
    for (const char* name : {"Schnell1", "Wiederholen1", "Animation1"})
        window.form.findChild<QAction*>(name)->trigger();
    // The slowest single step, as every step counts, not the mean.
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        window.form.AnimationStep();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - begin);
    }
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    if (!window.form.findChild<QAction*>("Animation1")->isChecked())
        state.SkipWithError("the animation stopped");
}
BENCHMARK(BM_AnimationStepFastAllViewItems)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The whole curve: 360 evaluations and 360 frames.
void Sweep(benchmark::State& state, bool viewItems)
{
    Window window(state);
    if (viewItems)
        SwitchOn(window.form, AllViewItems);
    for (auto _ : state)
        window.form.Button2Click();
}
void BM_Sweep(benchmark::State& state) { Sweep(state, false); }
void BM_SweepAllViewItems(benchmark::State& state) { Sweep(state, true); }
BENCHMARK(BM_Sweep)->Apply(bench::Ratios)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepAllViewItems)->Apply(bench::Ratios)->Unit(benchmark::kMillisecond);

// "Bild kopieren" after a refresh: the picture composed with its caption and
// put on the clipboard.
void BM_CopyPicture(benchmark::State& state)
{
    Window window(state);
    window.form.Button1click();
    QAction* copy = window.form.findChild<QAction*>("BildKopieren1");
    for (auto _ : state)
        copy->trigger();
}
BENCHMARK(BM_CopyPicture)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// "Bild speichern..." with the name given at once: composing, PNG encoding
// and the write through a temporary file.
void BM_SavePicture(benchmark::State& state)
{
    Window window(state);
    window.form.Button1click();
    QTemporaryDir scratch;
    const QString path = QDir(scratch.path()).filePath("bild.png");
    const SaveFileChooserScope answer{[&](QWidget*, const QString&) { return path; }};
    QAction* save = window.form.findChild<QAction*>("BildSpeichern1");
    for (auto _ : state)
        save->trigger();
}
BENCHMARK(BM_SavePicture)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbisk
