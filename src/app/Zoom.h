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

// The screen can only be asked through an application object, and the scale
// factor only set before one exists: a short-lived one asks, on the display
// and platform the real one will use, at the screen's own ratio, since the
// zoom replaces the desktop's factor. Nothing where there is no screen.
std::optional<ScreenArea> ProbePrimaryScreen(int argc, char** argv);

} // namespace orbisk
