// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QDir>
#include <QSettings>

#include <map>

namespace orbisk {

namespace {
// org.example.orbisk: the folder org.example, the file orbisk.conf.
QString RelativePath(const QString& desktopId)
{
    const qsizetype dot = desktopId.lastIndexOf(u'.');
    return desktopId.left(dot) + u'/' + desktopId.mid(dot + 1) + QStringLiteral(".conf");
}

QString EnvironmentFolder(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// What a file holds, as text; damaged means empty. QSettings keeps what
// this process wrote as it was given, what it read as text; and it reports
// a damaged file only to the first reader, so each is read once.
std::map<QString, QString> ReadTexts(const QString& file)
{
    std::map<QString, QString> texts;
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return texts;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::Bool)
            texts[key] = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (value.typeId() == QMetaType::QString)
            texts[key] = value.toString();
    }
    return texts;
}
} // namespace

SettingsFiles StandardSettingsFiles(const QString& desktopId)
{
    const QString relative = RelativePath(desktopId);
    SettingsFiles files;
    files.user = QDir(EnvironmentFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))).filePath(relative);
    for (const QString& folder :
         EnvironmentFolder("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(u':', Qt::SkipEmptyParts))
        files.defaults.push_back(QDir(folder).filePath(relative));
    return files;
}

SettingsStore::SettingsStore(SettingsFiles files) : user_(std::move(files.user))
{
    if (!writes())
        return;
    read_.push_back(ReadTexts(user_));
    for (const QString& file : files.defaults)
        read_.push_back(ReadTexts(file));
}

std::optional<QString> SettingsStore::firstText(const QString& key, bool (*accepts)(const QString&)) const
{
    // A value that is no setting of its kind counts as absent: the next
    // file's, or the default, takes its place.
    for (const std::map<QString, QString>& texts : read_)
        if (const auto found = texts.find(key); found != texts.end() && accepts(found->second))
            return found->second;
    return std::nullopt;
}

std::optional<bool> SettingsStore::flag(const QString& key) const
{
    const std::optional<QString> written =
        firstText(key, [](const QString& t) { return t == QLatin1String("true") || t == QLatin1String("false"); });
    if (!written)
        return std::nullopt;
    return *written == QLatin1String("true");
}

std::optional<QString> SettingsStore::text(const QString& key) const
{
    return firstText(key, [](const QString&) { return true; });
}

void SettingsStore::set(const QString& key, const QVariant& value)
{
    if (!writes())
        return;
    QSettings settings(user_, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    read_.front()[key] = value.toString();
}

} // namespace orbisk
