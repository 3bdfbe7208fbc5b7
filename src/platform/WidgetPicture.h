// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <span>

namespace orbisk {

// A picture of some children of a container, as the screen shows them:
// the visible parts at their places over the container's background, cut to
// the rectangle they cover together, and nothing else of the container (its
// other controls stay out even where they lie on top). Below that one line
// of caption in the window's font; an empty caption adds no line. At the
// screen's device pixel ratio.
QImage PictureOfWidgets(QWidget& container, std::span<QWidget* const> parts, const QString& caption);

// The height of the caption line below the widgets, in logical pixels.
int CaptionHeight(const QWidget& container);

} // namespace orbisk
