// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace orbisk {

// The pictures are drawn in black and colours on a light background. On a
// light desktop they take the desktop's palette as it is; on a dark one
// (light text on a dark window) they keep the light palette they were made
// for, so that the ink stays visible.
bool IsDarkPalette(const QPalette& palette);

// One colour of the palette a picture area uses on a desktop with this
// palette; cheap enough for every drawing step.
QColor PictureColor(const QPalette& desktop, QPalette::ColorRole role);

// Gives a control that lies on a picture the picture's palette, with the
// roles it sets itself (a label's red or blue ink) kept, and follows later
// changes of the desktop's palette.
void UsePicturePalette(QWidget* control);

// For a control with light colours of its own (the help window's white):
// on a dark desktop it drops them and takes the desktop's palette, so that
// its text, in the desktop's light ink, stays legible.
void DropOwnColoursOnDarkDesktop(QWidget* control);

} // namespace orbisk
