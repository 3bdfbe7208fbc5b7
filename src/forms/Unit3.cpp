// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit3.h"

#include "ui_Unit3.h"

#include "forms/HelpTexts.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

namespace orbisk {

TForm3::TForm3(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    ui->ScrollBox1->setWidget(ui->ClientArea);
    // The text comes with the activation, and some window systems hand over
    // the focus only after the first paint. Showing puts in the same text
    // beforehand, so the window never paints its placeholder; the activation
    // then finds the text in place.
    connect(this, &Form::shown, this, &TForm3::Button1Click);
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() { Guarded([this] { ui->Label1->setLines(InfoText()); }); }
void TForm3::Ende() { Guarded([this] { close(); }); }

} // namespace orbisk
