// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Desktop.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>
#include <QtGlobal>

namespace orbisk {

bool CurrentDesktopIs(std::string_view name)
{
    const QByteArray wanted = QByteArray(name.data(), static_cast<qsizetype>(name.size())).toLower();
    // Entries are compared whole: "ubuntu:GNOME" matches "gnome" but not "gno". An unset variable
    // splits into one empty entry, which no non-empty name matches.
    for (const QByteArray& desktop : qgetenv("XDG_CURRENT_DESKTOP").split(':'))
        if (desktop.trimmed().toLower() == wanted)
            return true;
    return false;
}

// The prefix also covers variants such as "wayland-egl"; before the application object exists the
// name is empty, giving false.
bool WindowSystemPlacesWindows() { return QGuiApplication::platformName().startsWith(u"wayland"); }

} // namespace orbisk
