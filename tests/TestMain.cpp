// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <gtest/gtest.h>

#include "core/Numbers.h"
#ifdef ORBISK_TEST_STARTUP
#include "app/Language.h"
#include "app/Startup.h"
#endif

// One application object for every test; windows run offscreen and the event
// loop never runs unless a test processes events itself.
// The offscreen platform reports what it cannot do on every window; that
// says nothing about the program.
static QtMessageHandler standardHandler = nullptr;

static void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    standardHandler(type, context, message);
}

int main(int argc, char** argv)
{
    standardHandler = qInstallMessageHandler(QuietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef ORBISK_TEST_STARTUP
    // The windows are tested as start-up makes them, in German whatever the
    // desktop's language; the English tests switch over themselves.
    orbisk::LoadLanguage({orbisk::Language::German, false});
    orbisk::InitApplication(app);
#endif
    // Tests are written for the German separator, whatever this machine uses.
    orbisk::SetDecimalSeparator(",");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
