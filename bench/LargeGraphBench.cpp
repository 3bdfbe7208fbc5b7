// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include "BenchScreens.h"
#include "drawing/LargeGraph.h"
#include "forms/GraphWindow.h"
#include "forms/Unit1.h"
#include "model/PhasorChain.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

namespace orbisk {
namespace {

// Three whole curves, as three sweeps leave them.
IntensityCurves ThreeCurves()
{
    IntensityCurves curves;
    for (const auto& [count, length] : {std::pair{4, 3.0L}, {2, 3.0L}, {6, 2.0L}})
        for (int angle = 1; angle <= 360; ++angle)
            curves.add({{Extended(count), length, std::size_t(count)}, Extended(angle),
                        EvaluatePhasorChain(count, length, angle).Magnitude});
    return curves;
}

// The window maximised on a 1920 x 1080 screen, its plot about 1900 x 1000
// logical pixels, drawn whole at the ratio given in per cent, with and
// without the theory curve.
void BM_LargeGraphRedraw(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    const bool theory = state.range(1) != 0;
    const IntensityCurves curves = ThreeCurves();
    LargeGraphContent content;
    content.Curves = &curves;
    content.Theory = theory;
    content.Current = curves.curves()[0].Key;
    content.MarkerAngle = 120;
    const QSize size(1908, 1000);
    const LargeGraphLayout layout = LayOutLargeGraph(size, QApplication::font());
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&picture);
        DrawLargeGraph(painter, layout, content);
    }
}
BENCHMARK(BM_LargeGraphRedraw)->ArgNames({"ratio%", "theory"})->ArgsProduct({{100, 150, 200, 300}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A slider step in step mode with the large graph closed or open (and
// painted as the event loop paints it), on the screen of the ratio given.
void BM_SliderStepWithLargeGraph(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    const bool open = state.range(1) != 0;
    const ErrorBoxSinkScope quiet{[](const QString&, const QString&) {}};
    TForm1 form;
    TGraphWindow graph;
    form.setGraphWindow(&graph);
    form.show();
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens())
        if (candidate->devicePixelRatio() == ratio)
            screen = candidate;
    if (!screen)
        return state.SkipWithError("no screen of that ratio");
    form.setScreen(screen);
    if (open) {
        graph.show();
        graph.setScreen(screen);
        graph.resize(1920, 1040);
    }
    QApplication::processEvents();
    bench::MakePictures(form);
    auto* slider = form.findChild<TrackBar*>("TrackBar1");
    // Two curves already there, the third growing.
    form.findChild<QComboBox*>("ComboBox1")->setEditText("4");
    for (int angle = 0; angle <= 360; ++angle) {
        slider->moveAsUser(angle);
        form.findChild<QLineEdit*>("Edit3")->setText(angle % 2 ? "3" : "2");
    }
    form.findChild<QLineEdit*>("Edit3")->setText("1");
    QApplication::processEvents();
    int angle = 0;
    for (auto _ : state) {
        slider->moveAsUser(angle);
        angle = (angle + 1) % 361;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SliderStepWithLargeGraph)->ArgNames({"ratio", "open"})->Args({1, 0})->Args({1, 1})->Args({2, 0})
    ->Args({2, 1})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orbisk
