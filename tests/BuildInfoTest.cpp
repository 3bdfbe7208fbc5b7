// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "forms/HelpTexts.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "platform/Guard.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// Every place the program shows its version, against project() itself
// (ORBISK_PROJECT_NAME and ORBISK_PROJECT_VERSION come from CMake, not
// through BuildInfo.h): the captions, the start screen, the error boxes'
// title, the info window and --version.
TEST(BuildInfo, WhatTheProgramShowsCarriesTheProjectVersion)
{
    const QString name = QStringLiteral(ORBISK_PROJECT_NAME);
    const QString version = QStringLiteral(ORBISK_PROJECT_VERSION);
    ASSERT_EQ(name, "Orbisk");

    TForm1 main;
    TForm4 start(main);
    EXPECT_EQ(main.windowTitle(), name + " V" + version);
    EXPECT_EQ(start.windowTitle(), name + " V" + version);
    auto* label = testing::Find<QLabel>(&start, "Label4");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Version v" + version);
    EXPECT_EQ(ApplicationTitle(), name + " v" + version);
    EXPECT_EQ(QString::fromUtf8(InfoText()).split(u'\r').value(4), " V" + version);
    const CommandLine line = ParseCommandLine({QStringLiteral("orbisk"), QStringLiteral("--version")});
    EXPECT_EQ(line.action, CommandLine::Action::Version);
    EXPECT_EQ(line.text, name + ' ' + version + '\n');
}

} // namespace
} // namespace orbisk
