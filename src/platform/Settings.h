// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace orbisk {

// Where remembered settings live: the user's own file, and the system's
// files that give a school's defaults under it. No user file: nothing is
// read or written at all (the plain start).
struct SettingsFiles {
    QString user;
    // The most important first, as XDG_CONFIG_DIRS lists them.
    QStringList defaults;
};

// <config>/org.example/orbisk.conf for the desktop id org.example.orbisk:
// the user's under XDG_CONFIG_HOME (~/.config), the defaults under each of
// XDG_CONFIG_DIRS (/etc/xdg).
SettingsFiles StandardSettingsFiles(const QString& desktopId);

// Settings as INI files through QSettings, read once when made. A missing,
// unreadable or damaged file counts as empty: its values are never errors,
// only the defaults. Every change is written at once, so a crash loses
// nothing.
class SettingsStore {
public:
    explicit SettingsStore(SettingsFiles files);

    bool writes() const { return !user_.isEmpty(); }

    // The user's value, else the first default's that is one: for a flag
    // only "true" or "false".
    std::optional<bool> flag(const QString& key) const;
    std::optional<QString> text(const QString& key) const;

    // Nothing happens without a user file. A file that cannot be written
    // is left alone: remembering is no reason for an error box.
    void set(const QString& key, const QVariant& value);

private:
    std::optional<QString> firstText(const QString& key, bool (*accepts)(const QString&)) const;

    QString user_;
    // Read once, at the start: the user's first, then the defaults.
    std::vector<std::map<QString, QString>> read_;
};

} // namespace orbisk
