// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SceneFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <stdexcept>

#include "core/Error.h"
#include "platform/NestedScopes.h"

namespace orbisk {

namespace {
// Asks for the path of a scene file and reads small files whole into memory. A path request goes
// to the innermost installed chooser, with a Qt dialog as the fallback. A SceneFileChooserScope
// installs its chooser when built and removes it when destroyed. Reading reports its failures by
// throwing an Error that carries the file name and a reason.
QString Reason(const char* text) { return QCoreApplication::translate("orbisk::Error", text); }

NestedScopes<SceneFileChooser>& Choosers()
{
    // Built on the first call and shared by the scopes and ChooseSceneFile.
    static NestedScopes<SceneFileChooser> choosers;
    return choosers;
}

QString AskWithDialog(QWidget* parent, SceneQuestion question, const QString& suggestedPath)
{
    const bool save = question == SceneQuestion::Save;
    QFileDialog dialog(parent, save ? QCoreApplication::translate("orbisk::SceneFile", "Szene speichern")
                                    : QCoreApplication::translate("orbisk::SceneFile", "Szene öffnen"));
    // Qt's own dialog, like the picture's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without a suffix gets this one: "a" comes back as "a.orbisk".
    dialog.setDefaultSuffix(QStringLiteral("orbisk"));
    dialog.setNameFilters({QCoreApplication::translate("orbisk::SceneFile", "Szenen (*.orbisk)"),
                           QCoreApplication::translate("orbisk::SceneFile", "Alle Dateien (*)")});
    // An existing folder only sets where the dialog starts; any other path, even of a file yet to
    // be written, is preselected.
    if (QFileInfo(suggestedPath).isDir())
        dialog.setDirectory(suggestedPath);
    else
        dialog.selectFile(suggestedPath);
    // Cancelling gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
} // namespace

// Never returns: the checks in ReadSmallFile rely on the throw to stop.
void CannotOpen(const QString& fileName, const QString& reason)
{
    throw Error(QT_TRANSLATE_NOOP("orbisk::Error", "Datei %1 kann nicht geöffnet werden: %2"),
                {fileName.toStdString(), reason.toStdString()});
}

std::string ReadSmallFile(const QString& fileName, std::size_t limit)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        CannotOpen(fileName, Reason(QT_TRANSLATE_NOOP("orbisk::Error", "die Datei gibt es nicht")));
    if (info.isDir())
        CannotOpen(fileName, Reason(QT_TRANSLATE_NOOP("orbisk::Error", "unter diesem Namen gibt es einen Ordner")));
    // A device or a pipe could block or never end.
    if (!info.isFile())
        CannotOpen(fileName, Reason(QT_TRANSLATE_NOOP("orbisk::Error", "das ist keine gewöhnliche Datei")));
    // Tested before opening, so that an oversized file is not read at all.
    if (static_cast<std::size_t>(info.size()) > limit)
        CannotOpen(fileName, Reason(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist größer als 64 KiB")));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        CannotOpen(fileName, info.isReadable() ? file.errorString()
                                               : Reason(QT_TRANSLATE_NOOP("orbisk::Error", "keine Leseberechtigung")));
    // One byte more than allowed shows a file that grew meanwhile.
    const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
    // A failed read can also yield no bytes; only the error state tells it from an empty file,
    // which is valid here.
    if (file.error() != QFileDevice::NoError)
        CannotOpen(fileName, file.errorString());
    // With a limit of 10, up to 11 bytes are read: 10 pass, 11 throw.
    if (static_cast<std::size_t>(bytes.size()) > limit)
        CannotOpen(fileName, Reason(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist größer als 64 KiB")));
    return bytes.toStdString();
}

SceneFileChooserScope::SceneFileChooserScope(SceneFileChooser chooser)
{
    // Throwing before the install leaves nothing to remove, as the destructor does not run for a
    // scope whose constructor threw.
    if (!chooser)
        throw std::invalid_argument("SceneFileChooserScope: empty scene file chooser");
    Choosers().install(this, std::move(chooser));
}

// The scope's own address, given to install, names the entry to remove.
SceneFileChooserScope::~SceneFileChooserScope() { Choosers().remove(this); }

QString ChooseSceneFile(QWidget* parent, SceneQuestion question, const QString& suggestedPath)
{
    return Choosers().innermostOr(AskWithDialog)(parent, question, suggestedPath);
}

} // namespace orbisk
