// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <QString>

class QWidget;

namespace orbisk {

// The bytes of a small regular file, at most limit of them: a folder, a
// device, a pipe or a larger file is refused before anything is read.
// Raises an Error naming the file and the reason in German.
std::string ReadSmallFile(const QString& fileName, std::size_t limit);

// "Datei %1 kann nicht geöffnet werden: %2", for a file whose bytes are no
// scene.
[[noreturn]] void CannotOpen(const QString& fileName, const QString& reason);

// Asks for a scene file to open or to save, starting in the folder given;
// saving adds ".orbisk" to a name without an ending and asks before
// replacing a file. An empty result means the user cancelled. By default
// Qt's own dialog; tests install a chooser that answers at once, for as
// long as a scope lives.
enum class SceneQuestion { Open, Save };
using SceneFileChooser = std::function<QString(QWidget* parent, SceneQuestion question, const QString& suggestedPath)>;

// Scopes nest: the innermost living one answers, whatever order they end
// in. An empty chooser is refused at once, naming this class.
class SceneFileChooserScope {
public:
    explicit SceneFileChooserScope(SceneFileChooser chooser);
    ~SceneFileChooserScope();
    SceneFileChooserScope(const SceneFileChooserScope&) = delete;
    SceneFileChooserScope& operator=(const SceneFileChooserScope&) = delete;
};

QString ChooseSceneFile(QWidget* parent, SceneQuestion question, const QString& suggestedPath);

} // namespace orbisk
