// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    // Without a display the application object ends the program, in German.
    orbisk::DisplayCheck display;
    // Help, version and usage errors end here, before any window; a zoom in
    // percent is set before the application object exists, the fit once it
    // can ask the screen.
    orbisk::CommandLine line;
    if (const std::optional<int> status = orbisk::StartFromCommandLine(argc, argv, line))
        return *status;
    QApplication app(argc, argv);
    display.passed();
    orbisk::ApplyFitZoom(line);
    orbisk::InitApplication(app);
    orbisk::StartOptions options;
    if (!line.standard)
        options.settings = orbisk::ProgramSettingsFiles();
    options.scene = line.scene;
    const auto windows = orbisk::CreateWindows(options);
    return app.exec();
}
