// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Display.h"

#include "app/Language.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orbisk {

namespace {

// Holds back the toolkit's messages while the application object is made, then replays them in
// order. The constructor puts Hold in place of the current handler, which Previous() keeps; Hold
// stores messages in Held(), except a fatal one, which ends the program through NoDisplay.
// passed() restores the old handler and empties the store; the destructor calls it too.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

QtMessageHandler& Previous()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

const char* const NotSet = QT_TRANSLATE_NOOP("orbisk::Display", "nicht gesetzt");
const char* const NoDisplayText = QT_TRANSLATE_NOOP(
    "orbisk::Display", "orbisk: Orbisk braucht eine grafische Arbeitsumgebung und findet keine (DISPLAY für X11: "
                       "%1, WAYLAND_DISPLAY für Wayland: %2). Bitte in einer Desktop-Sitzung starten.\n");

// An unset and an empty variable both read as not set; a DISPLAY of :0 comes out as „:0“.
QString Shown(const char* variable)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? ProgramText("orbisk::Display", NotSet) : u'„' + value + u'“';
}

[[noreturn]] void NoDisplay()
{
    // The application object is not there yet: the language is the one the
    // command line loaded.
    const QString message =
        ProgramText("orbisk::Display", NoDisplayText).arg(Shown("DISPLAY"), Shown("WAYLAND_DISPLAY"));
    std::fputs(message.toLocal8Bit().constData(), stderr);
    // _Exit need not flush any stream, so it is done by hand.
    std::fflush(stderr);
    // Inside the toolkit's start: nothing of it is to be torn down.
    std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        NoDisplay();
    // The context's pointers may be null and need not outlive the call, so the strings are copied,
    // null as empty.
    Held().push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                      context.category ? context.category : "", context.line, text});
}

} // namespace

DisplayCheck::DisplayCheck() { Previous() = qInstallMessageHandler(Hold); }

DisplayCheck::~DisplayCheck() { passed(); }

void DisplayCheck::passed()
{
    // Null once passed() has run, so the destructor's later call does nothing.
    if (!Previous())
        return;
    const QtMessageHandler previous = Previous();
    Previous() = nullptr;
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : Held()) {
        // The context only points into the held strings, so the store is cleared after the loop.
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        previous(message.type, context, message.text);
    }
    Held().clear();
}

} // namespace orbisk
