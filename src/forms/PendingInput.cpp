// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PendingInput.h"

#include <QLineEdit>
#include <QWidget>

namespace orbisk {

PendingInputs::PendingInputs(QWidget* countBox, QLineEdit* countEditor, QLineEdit* lengthBox,
                             const QString& hint)
    : count(countBox, countEditor, hint), length(lengthBox, lengthBox, hint)
{
}

namespace {
// Taken before a text written back is shown, so a correction never flashes
// a mark.
std::string Taken(PendingInputMark& mark, std::string text)
{
    mark.taken(QString::fromStdString(text));
    return text;
}
} // namespace

std::string TakingInputs::CountText() const { return Taken(marks_.count, controls_.CountText()); }
void TakingInputs::SetCountText(const std::string& text) { controls_.SetCountText(Taken(marks_.count, text)); }
std::string TakingInputs::LengthText() const { return Taken(marks_.length, controls_.LengthText()); }
void TakingInputs::SetLengthText(const std::string& text) { controls_.SetLengthText(Taken(marks_.length, text)); }

} // namespace orbisk
