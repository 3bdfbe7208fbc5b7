// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit2.h"

#include "ui_Unit2.h"

#include "forms/HelpTexts.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PicturePalette.h"

namespace orbisk {

// Sets up the help window with its client area inside a scroll box; Button1Click, not the
// constructor, puts in the text.
TForm2::TForm2(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    ui->ScrollBox1->setWidget(ui->ClientArea);
    DropOwnColoursOnDarkDesktop(this);
}

// Stays out of the header, where Ui::TForm2 is incomplete and unique_ptr could not delete it.
TForm2::~TForm2() = default;

void TForm2::Button1Click() { Guarded([this] { ui->Label1->setLines(HelpWindowText()); }); }
void TForm2::ende() { Guarded([this] { close(); }); }

} // namespace orbisk
