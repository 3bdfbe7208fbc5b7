// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/Settings.h"

class QApplication;

namespace orbisk {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TGraphWindow;

// The program's windows in creation order. Destroying them runs each
// window's destroyed event, the last created first.
struct Windows {
    // Outlives the windows, which write into it.
    std::unique_ptr<SettingsStore> Settings;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2; // help
    std::unique_ptr<TForm3> Form3; // info
    std::unique_ptr<TForm4> Form4; // start screen
    std::unique_ptr<TGraphWindow> Graph; // "Großer Graph", hidden until asked for

    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
};

// Title, fonts, German standard texts of the toolkit, the locale's decimal
// separator, the icon, the desktop entry's name and where the toolkit's
// settings go: everything start-up sets before the first window.
void InitApplication(QApplication& app);

// The user's and the system's settings files, named after the desktop id.
SettingsFiles ProgramSettingsFiles();

// What start-up takes from the command line.
struct StartOptions {
    // None by default: nothing read or written, the plain start.
    SettingsFiles settings;
    // A scene file to open once "Start" is pressed; none when empty.
    QString scene;
};

// Creates the windows exactly as start-up does: the main window shown with
// the remembered items of "Ansicht" and "Winkel", the help and info windows
// hidden, the large graph hidden with its remembered place, the start
// screen shown last, the scene waiting for "Start". The event loop is not
// run.
std::unique_ptr<Windows> CreateWindows(const StartOptions& options = {});

} // namespace orbisk
