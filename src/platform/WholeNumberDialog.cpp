// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeNumberDialog.h"

#include <QInputDialog>
#include <QSpinBox>

namespace orbisk {

// Runs a stack-built QInputDialog in integer mode modally and turns its outcome into an optional,
// so that a cancelled dialog can't be mistaken for a number such as 0.
std::optional<int> AskWholeNumber(QWidget* parent, const QString& title, const QString& label, int value,
                                  int minimum, int maximum, const QString& suffix)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("WholeNumberDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntStep(1);
    // Set after the range: until then the box allows only 0 to 99 and would cut 120 down to 99.
    dialog.setIntValue(value);
    if (auto* box = dialog.findChild<QSpinBox*>()) {
        box->setSuffix(suffix);
        box->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}

} // namespace orbisk
