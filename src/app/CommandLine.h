// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/Language.h"

namespace orbisk {

// What the command line asks for: the zoom changes the program's size, the
// language its texts.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    // The zoom in percent, or FitZoom; nothing without --zoom.
    std::optional<int> zoom;
    // For Help and Version what goes to standard output, for UsageError the
    // message and the usage for standard error.
    QString text;
    // --sprache / --language; the desktop's languages decide without it.
    std::optional<Language> language;
    // --standard: the plain start, nothing remembered read or written.
    bool standard = false;
    // The scene file to open once "Start" is pressed; empty without one.
    QString scene;
};

inline constexpr int FitZoom = -1;

// The exit status of a usage error.
inline constexpr int UsageErrorStatus = 2;

// Reads the arguments; the first is the program. Qt's own options
// (-platform, -display, -style, ...) are let through for the application
// object, which reads them itself.
CommandLine ParseCommandLine(const QStringList& arguments);

// The last valid --sprache / --language among the arguments, found before
// the whole line is read, so that its messages come in that language.
std::optional<Language> LanguageArgument(const QStringList& arguments);

// The whole command line before the application object: prints help,
// version or a usage error and returns the exit status when the program is
// to end; otherwise applies the zoom (for "fit" it prepares the asking) and
// returns nothing, with what else the command line asks for in line.
std::optional<int> StartFromCommandLine(int argc, char** argv, CommandLine& line);

// For --zoom fit, once the application object exists and before any
// window: the zoom that fits the main window on the primary screen.
void ApplyFitZoom(const CommandLine& line);

} // namespace orbisk
