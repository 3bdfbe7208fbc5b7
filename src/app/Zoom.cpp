// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace orbisk {

// Passes the zoom to Qt through the environment, 150 percent as "1.5"; the probe clears that
// variable, so it has to run before the zoom is applied.
void ApplyZoom(int percent) { qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0, 'g', 6)); }

std::optional<ScreenArea> ProbePrimaryScreen(int argc, char** argv)
{
    qunsetenv("QT_SCALE_FACTOR");
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    // Qt strips the options it knows from count and array; copies keep the caller's whole.
    int count = argc;
    QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return ScreenArea{screen->availableGeometry().size(), screen->devicePixelRatio()};
}

} // namespace orbisk
