// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LayoutFit.h"

namespace orbisk {

// Tries the zooms from the largest down and returns the first that fits both ways: 1920 × 1080 at
// ratio 1 gives 150, since 1.5 × 689 + 32 = 1065.5. The smallest is returned untested.
int FitZoomPercent(QSize available, qreal devicePixelRatio, QSize frame)
{
    const double frameWidth = frame.width() / devicePixelRatio;
    const double frameHeight = frame.height() / devicePixelRatio;
    for (int percent = MaxZoom; percent > MinZoom; percent -= ZoomStep) {
        const double factor = percent / 100.0;
        if (factor * MainLayoutSize.width() + frameWidth <= available.width() &&
            factor * (MainLayoutSize.height() + MenuBarAllowance) + frameHeight <= available.height())
            return percent;
    }
    return MinZoom;
}

} // namespace orbisk
