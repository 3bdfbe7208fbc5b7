#include "platform/Guard.h"

#include <QApplication>
#include <QMessageBox>

namespace orbisk {

namespace {
QString& Title()
{
    static QString title;
    return title;
}

ErrorBoxSink& Sink()
{
    static ErrorBoxSink sink;
    return sink;
}

void ShowMessageBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
} // namespace

void SetApplicationTitle(const QString& title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

QString ErrorBoxText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        text += u'.';
    return text;
}

void SetErrorBoxSink(ErrorBoxSink sink) { Sink() = std::move(sink); }

void ShowErrorBox(const std::string& message)
{
    const QString text = ErrorBoxText(message);
    if (Sink())
        Sink()(ApplicationTitle(), text);
    else
        ShowMessageBox(ApplicationTitle(), text);
}

} // namespace orbisk
