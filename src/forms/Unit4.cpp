// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit4.h"

#include "ui_Unit4.h"

#include "BuildInfo.h"

#include <QThread>

#include <utility>

#include "platform/Desktop.h"
#include "platform/Guard.h"

namespace orbisk {

TForm4::TForm4(Form& main) : Form(nullptr), ui(std::make_unique<Ui::TForm4>()), main_(main)
{
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(build::Caption));
    ui->Label4->setText(tr("Version v%1").arg(QString::fromUtf8(build::Version)));
    setOwner(&main);
    // The window's own fill is always the window colour; the label and the
    // client area inherit the role.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    ui->Label4->fitToText();
    // Window managers that guard against focus stealing (metacity, mutter)
    // leave the focus with the main window, shown just before; asked, they
    // hand it over, so that the keys, Alt+F4 among them, reach the start
    // screen.
    connect(this, &Form::shown, this, [this] { activateWindow(); });
}

TForm4::~TForm4() = default;

void TForm4::Button1Click() { Guarded([this] { showLogo(); }); }
void TForm4::Button2Click() { Guarded([this] { startProgram(); }); }

void TForm4::showLogo()
{
    emit showingLogo();
    main_.setEnabled(false);
    // Where the window system places windows itself, the shrunk main window
    // would stand beside the start screen instead of behind it: it is
    // hidden until the start screen goes, also when the logo fails.
    if (WindowSystemPlacesWindows() && main_.isVisible()) {
        mainHidden_ = true;
        main_.hide();
    }
    ui->DBImage1->loadFromFile(QStringLiteral("logo.bmp"));
    // Blocking on purpose: nothing is painted or handled meanwhile.
    QThread::msleep(30);
    main_.resize(2, main_.height());
    main_.resize(main_.width(), 2);
}

void TForm4::startProgram()
{
    emit startingProgram();
    main_.setEnabled(true);
    // At the end of the program the main window is closed already; it must
    // not come back for the moment before it is destroyed.
    const bool hidden = std::exchange(mainHidden_, false);
    if (hidden || main_.isVisible())
        main_.maximize();
    hide();
    emit programStarted();
}

} // namespace orbisk
