// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QImage>
#include <QString>
#include <QStringList>

class QByteArray;
class QWidget;

namespace orbisk {

// The name as saved: PNG, JPEG and BMP by their endings; a name without an
// ending gets ".png", so the file always opens as the picture it is. A name
// with another ending stays as it is, and saving it is refused.
QString WithImageEnding(const QString& fileName);

// Whether SaveImageFile writes a picture under this name: PNG, JPEG or BMP
// by its ending.
bool IsImageFileName(const QString& fileName);

// Writes the image whole or not at all: into a temporary file beside the
// target, renamed over it only when everything was written. Raises an Error
// naming the file and the reason in German; nothing is left behind then.
void SaveImageFile(const QImage& image, const QString& fileName);

// Writes data whole or not at all, as SaveImageFile writes a picture, with
// the same errors.
void SaveFileData(const QString& fileName, const QByteArray& data);

// Raises the error of a file that cannot be saved, naming it and the reason.
[[noreturn]] void CannotSaveFile(const QString& fileName, const QString& reason);

// The German reason for a system error text as Qt reports it
// (qt_error_string of errno); texts we have no words for are passed on.
QString FileErrorReason(const QString& systemText);

// Where a new picture is suggested: the user's pictures folder, or the home
// folder when there is none.
QString PicturesFolder();

// Asks for the file to save a picture in, starting at the suggested path.
// An empty result means the user cancelled. By default Qt's own save dialog,
// which asks before replacing a file; tests install a chooser that answers
// at once, for as long as a scope lives.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// What the dialog offers: its caption, its filters, and the name as saved
// for a name as typed (the dialog's question about replacing a file covers
// that name).
struct SaveFileKind {
    QString Caption;
    QStringList Filters;
    std::function<QString(const QString& typed)> WithEnding;
};

// Pictures: PNG, JPEG and BMP, with WithImageEnding.
SaveFileKind PictureFiles();

// Scopes nest: the innermost living one answers, whatever order they end
// in. An empty chooser is refused at once, naming this class.
class SaveFileChooserScope {
public:
    explicit SaveFileChooserScope(SaveFileChooser chooser);
    ~SaveFileChooserScope();
    SaveFileChooserScope(const SaveFileChooserScope&) = delete;
    SaveFileChooserScope& operator=(const SaveFileChooserScope&) = delete;
};

QString ChooseSaveFile(QWidget* parent, const QString& suggestedPath, const SaveFileKind& kind = PictureFiles());

} // namespace orbisk
