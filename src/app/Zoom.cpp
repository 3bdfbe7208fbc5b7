// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace orbisk {

namespace {
qreal Factor(int percent) { return percent / 100.0; }
} // namespace

void ApplyZoom(int percent) { qputenv("QT_SCALE_FACTOR", QByteArray::number(Factor(percent), 'g', 6)); }

void PrepareFitZoom() { qunsetenv("QT_SCALE_FACTOR"); }

std::optional<ScreenArea> PrimaryScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return ScreenArea{screen->availableGeometry().size(), screen->devicePixelRatio()};
}

void ApplyZoomToApplication(int percent)
{
    // What Qt reads from QT_SCALE_FACTOR when the application object starts;
    // the screens' geometry and ratio follow at once. The variable says the
    // same for whatever reads it later.
    QHighDpiScaling::setGlobalFactor(Factor(percent));
    ApplyZoom(percent);
}

} // namespace orbisk
