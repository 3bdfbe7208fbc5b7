// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "core/Error.h"
#include "platform/NestedScopes.h"

namespace orbisk {

namespace {

// The writer's format for an ending, or null for an ending we do not write.
const char* FormatOf(const QString& fileName)
{
    const QString ending = QFileInfo(fileName).suffix().toLower();
    if (ending == u"png")
        return "PNG";
    if (ending == u"jpg" || ending == u"jpeg")
        return "JPEG";
    if (ending == u"bmp")
        return "BMP";
    return nullptr;
}


QString ReasonOf(const QFileDevice& file)
{
    return FileErrorReason(file.errorString());
}

NestedScopes<SaveFileChooser>& Choosers()
{
    static NestedScopes<SaveFileChooser> choosers;
    return choosers;
}

// Qt's save dialog, with our ending added before the dialog looks for a
// file to replace: its own question then covers the name we really write.
class EndingSaveDialog : public QFileDialog {
public:
    EndingSaveDialog(QWidget* parent, const SaveFileKind& kind) : QFileDialog(parent, kind.Caption), kind_(kind) {}

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.front()).isDir()) {
            const QString named = kind_.WithEnding(files.front());
            if (named != files.front()) {
                // The dialog leaves a focused name box as typed.
                QWidget* typing = focusWidget();
                if (typing)
                    typing->clearFocus();
                selectFile(named);
                QFileDialog::accept();
                if (typing && isVisible())
                    typing->setFocus();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const SaveFileKind& kind_;
};

QString AskWithDialog(QWidget* parent, const QString& suggestedPath, const SaveFileKind& kind)
{
    EndingSaveDialog dialog(parent, kind);
    // Qt's own dialog, translated like the other standard dialogs, the same
    // on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(kind.Filters);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

namespace {
// "Versuch 2.5" has a number after its dot, no ending.
bool HasEnding(const QString& fileName)
{
    const QString ending = QFileInfo(fileName).suffix();
    return std::any_of(ending.begin(), ending.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

void CannotSaveFile(const QString& fileName, const QString& reason)
{
    throw Error(QCoreApplication::translate("orbisk::Error", "Datei %1 kann nicht gespeichert werden: %2")
                    .arg(fileName, reason)
                    .toStdString());
}

bool IsImageFileName(const QString& fileName) { return FormatOf(fileName) != nullptr; }

QString WithImageEnding(const QString& fileName)
{
    return FormatOf(fileName) || HasEnding(fileName) ? fileName : fileName + QStringLiteral(".png");
}

QString FileErrorReason(const QString& systemText)
{
    struct Reason {
        int number;
        const char* text;
    };
    static const Reason reasons[] = {
        {EISDIR, QT_TRANSLATE_NOOP("orbisk::Error", "unter diesem Namen gibt es einen Ordner")},
        {ENOENT, QT_TRANSLATE_NOOP("orbisk::Error", "den Ordner gibt es nicht")},
        {ENOTDIR, QT_TRANSLATE_NOOP("orbisk::Error", "den Ordner gibt es nicht")},
        {EACCES, QT_TRANSLATE_NOOP("orbisk::Error", "keine Schreibberechtigung")},
        {EPERM, QT_TRANSLATE_NOOP("orbisk::Error", "keine Schreibberechtigung")},
        {EROFS, QT_TRANSLATE_NOOP("orbisk::Error", "der Datenträger ist schreibgeschützt")},
        {ENOSPC, QT_TRANSLATE_NOOP("orbisk::Error", "der Datenträger ist voll")},
        {EDQUOT, QT_TRANSLATE_NOOP("orbisk::Error", "der Speicherplatz ist erschöpft")},
        {EFBIG, QT_TRANSLATE_NOOP("orbisk::Error", "die Datei wird zu groß")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("orbisk::Error", "der Name ist zu lang")},
    };
    for (const Reason& reason : reasons)
        if (systemText == qt_error_string(reason.number))
            return QCoreApplication::translate("orbisk::Error", reason.text);
    return systemText;
}

void SaveImageFile(const QImage& image, const QString& fileName)
{
    const char* format = FormatOf(fileName);
    if (!format)
        CannotSaveFile(fileName,
                   QCoreApplication::translate("orbisk::Error", "unbekanntes Bildformat; gespeichert werden PNG, JPEG und BMP"));
    // Encoded first and written in one go: the writers of some formats
    // write through a stream that keeps a failed write's error but drops
    // its reason, so a full disk would read "unknown error".
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Line drawings blur at the writer's default JPEG quality.
    const int quality = qstrcmp(format, "JPEG") == 0 ? 95 : -1;
    if (!image.save(&buffer, format, quality))
        CannotSaveFile(fileName,
                   QCoreApplication::translate("orbisk::Error", "das Bild kann nicht als %1 geschrieben werden").arg(QString::fromLatin1(format)));
    SaveFileData(fileName, encoded);
}

void SaveFileData(const QString& fileName, const QByteArray& encoded)
{
    // Renaming the finished file onto a folder would fail only at the end.
    if (QFileInfo(fileName).isDir())
        CannotSaveFile(fileName, FileErrorReason(qt_error_string(EISDIR)));

    QSaveFile file(fileName);
    // Unbuffered: a flush cut short would drop the reason too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        CannotSaveFile(fileName, ReasonOf(file));
    // A write the disk cuts short reports no error; the next one does, with
    // the reason. QSaveFile commits after a failed flush: the file's own
    // error state is what counts.
    qint64 written = 0;
    while (written < encoded.size()) {
        const qint64 step = file.write(encoded.constData() + written, encoded.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written != encoded.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = ReasonOf(file);
        file.cancelWriting();
        CannotSaveFile(fileName, reason);
    }
    if (!file.commit())
        CannotSaveFile(fileName, ReasonOf(file));
}

QString PicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

SaveFileChooserScope::SaveFileChooserScope(SaveFileChooser chooser)
{
    if (!chooser)
        throw std::invalid_argument("SaveFileChooserScope: empty save file chooser");
    Choosers().install(this, std::move(chooser));
}

SaveFileChooserScope::~SaveFileChooserScope()
{
    Choosers().remove(this);
}

SaveFileKind PictureFiles()
{
    return {QCoreApplication::translate("orbisk::ImageFile", "Bild speichern"),
            {QCoreApplication::translate("orbisk::ImageFile", "Bilder (*.png *.jpg *.jpeg *.bmp)"),
             QCoreApplication::translate("orbisk::ImageFile", "Alle Dateien (*)")},
            WithImageEnding};
}

QString ChooseSaveFile(QWidget* parent, const QString& suggestedPath, const SaveFileKind& kind)
{
    return Choosers().innermostOr([&kind](QWidget* owner, const QString& path) {
        return AskWithDialog(owner, path, kind);
    })(parent, suggestedPath);
}

} // namespace orbisk
