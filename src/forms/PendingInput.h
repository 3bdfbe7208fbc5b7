// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "model/Inputs.h"
#include "platform/PendingInputMark.h"

class QLineEdit;
class QWidget;

namespace orbisk {

// The count and the length box, marked alike.
struct PendingInputs {
    PendingInputs(QWidget* countBox, QLineEdit* countEditor, QLineEdit* lengthBox, const QString& hint);

    PendingInputMark count;
    PendingInputMark length;

    void takeShown()
    {
        count.takeShown();
        length.takeShown();
    }
};

// The window's controls as the refresh reads them: every text read or
// written back is taken, also when the reading ends in an error.
class TakingInputs : public InputControls {
public:
    TakingInputs(InputControls& controls, PendingInputs& marks) : controls_(controls), marks_(marks) {}

    std::string CountText() const override;
    void SetCountText(const std::string& text) override;
    std::string LengthText() const override;
    void SetLengthText(const std::string& text) override;
    int AnglePosition() const override { return controls_.AnglePosition(); }
    void ShowCountMessage(const std::string& message) override { controls_.ShowCountMessage(message); }

private:
    InputControls& controls_;
    PendingInputs& marks_;
};

} // namespace orbisk
