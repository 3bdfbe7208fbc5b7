// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/Form.h"

namespace Ui {
class TForm4;
}

namespace orbisk {

// The start screen: shows the logo while it holds the main window back,
// and hands over to the main window, maximised, when it goes away by
// whatever means (Start, closing, another program window taking the focus,
// the end of the program).
class TForm4 : public Form {
    Q_OBJECT

public:
    // The main window must outlive the start screen.
    explicit TForm4(Form& main);
    ~TForm4() override;

public slots:
    void Button1Click();
    void Button2Click();

signals:
    // At the start of every Button1Click and Button2Click.
    void showingLogo();
    void startingProgram();
    // At the end of Button2Click, with the main window enabled and
    // maximised.
    void programStarted();

private:
    void showLogo();
    void startProgram();

    std::unique_ptr<Ui::TForm4> ui;
    Form& main_;
    bool mainHidden_ = false;
};

} // namespace orbisk
