// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "platform/PaintBox.h"

namespace orbisk::bench {

// The device pixel ratios the pictures are measured at, in per cent as the
// benchmark's argument: the offscreen screens of bench/screens.json.
inline void Ratios(benchmark::internal::Benchmark* b)
{
    b->ArgName("ratio%");
    for (int percent : {100, 150, 200, 300})
        b->Arg(percent);
}

// Puts the shown window on the screen of the benchmark's ratio; a skip with
// an error where there is none.
inline bool MoveToRatio(QWidget& window, benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            window.setScreen(screen);
    QApplication::processEvents();
    if (window.devicePixelRatioF() == ratio)
        return true;
    state.SkipWithError("no screen of that ratio");
    return false;
}

// The main window works maximised, its pictures shown whole and so made;
// at the first size the benchmarks show it at, they would only be kept as
// steps (PaintBox.h).
inline void MakePictures(QWidget& window)
{
    for (PaintBox* box : window.findChildren<PaintBox*>())
        box->image();
}

} // namespace orbisk::bench
