// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/Form.h"

namespace Ui {
class TForm2;
}

namespace orbisk {

// The help window: the help text in a scrolling client area. It hides as
// soon as another window of the program takes the focus.
class TForm2 : public Form {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    void Button1Click();
    void ende();

private:
    std::unique_ptr<Ui::TForm2> ui;
};

} // namespace orbisk
