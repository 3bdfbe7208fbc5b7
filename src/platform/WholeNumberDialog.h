// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace orbisk {

// A small modal dialog with a spin box of whole numbers from minimum to
// maximum, starting at value. The number on OK or Enter; nothing on Escape
// or closing. The spin box takes no text outside the range.
std::optional<int> AskWholeNumber(QWidget* parent, const QString& title, const QString& label, int value,
                                  int minimum, int maximum, const QString& suffix);

} // namespace orbisk
