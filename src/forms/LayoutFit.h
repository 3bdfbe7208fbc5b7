// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace orbisk {

// Zooms in percent of the main window's layout, in steps of 25.
inline constexpr int MinZoom = 100;
inline constexpr int MaxZoom = 400;
inline constexpr int ZoomStep = 25;

// What the main window needs in logical pixels at zoom 100: the layout and
// the menu bar. The window manager's frame comes on top, in device pixels.
// CommandLine.TheFitMeasuresTheMainWindowAsBuilt holds it to Unit1.ui.
inline constexpr QSize MainLayoutSize(993, 665);
inline constexpr int MenuBarAllowance = 24;
inline constexpr QSize FrameAllowance(8, 32);

// The largest zoom at which the main window, with a frame of that many
// device pixels, fits an area given in logical pixels at the screen's
// ratio; never below 100 (the window scrolls then) nor above 400. Full
// screen has no frame.
int FitZoomPercent(QSize available, qreal devicePixelRatio, QSize frame = FrameAllowance);

} // namespace orbisk
