// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

namespace orbisk {

// Sets Qt's scale factor to the zoom in percent, in place of the desktop's;
// the screen's own ratio still applies. Must run before the application
// object exists.
void ApplyZoom(int percent);

// The primary screen's free area in logical pixels and its ratio.
struct ScreenArea {
    QSize available;
    qreal devicePixelRatio;
};

// The fit asks the screen, which only an application object can, at the
// screen's own ratio, since the zoom replaces the desktop's factor: before
// the application object exists, the desktop's factor is put aside.
void PrepareFitZoom();

// The primary screen of the application object; nothing where there is none.
std::optional<ScreenArea> PrimaryScreenArea();

// The zoom of the fit, once the application object exists and before any
// window: Qt's scale factor as ApplyZoom would have set it at the start, so
// the one application object serves both the asking and the program.
void ApplyZoomToApplication(int percent);

} // namespace orbisk
