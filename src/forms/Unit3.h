// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/Form.h"

namespace Ui {
class TForm3;
}

namespace orbisk {

// The info window: title, version and contact in a scrolling client area.
// It hides as soon as another window of the program takes the focus.
class TForm3 : public Form {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

public slots:
    void Button1Click();
    void Ende();

private:
    std::unique_ptr<Ui::TForm3> ui;
};

} // namespace orbisk
