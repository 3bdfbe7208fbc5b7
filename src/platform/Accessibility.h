// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orbisk {

// What screen readers are told of our own widgets: paint boxes and the
// image box are pictures (their names and descriptions say what they show),
// and the angle slider speaks its value in degrees. Installed once, before
// the first window.
void InstallAccessibleInterfaces();

// "40 Grad": the slider's value as a screen reader reads it.
QString DegreesText(int degrees);

} // namespace orbisk
