#include "platform/Guard.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace orbisk {

namespace {
QString& Title()
{
    static QString title;
    return title;
}

struct InstalledSink {
    const ErrorBoxSinkScope* scope;
    ErrorBoxSink sink;
};

std::vector<InstalledSink>& Sinks()
{
    static std::vector<InstalledSink> sinks;
    return sinks;
}
} // namespace

ErrorBoxSinkScope::ErrorBoxSinkScope(ErrorBoxSink sink)
{
    if (!sink)
        throw std::invalid_argument("ErrorBoxSinkScope: empty error box sink");
    Sinks().push_back({this, std::move(sink)});
}

ErrorBoxSinkScope::~ErrorBoxSinkScope()
{
    std::erase_if(Sinks(), [this](const InstalledSink& installed) { return installed.scope == this; });
}

void ShowMessageBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SetApplicationTitle(const QString& title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

QString ErrorBoxText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        text += u'.';
    return text;
}

void ShowErrorBox(const std::string& message)
{
    const QString text = ErrorBoxText(message);
    // A copy: the sink may end its own scope while it runs (a nested loop).
    const ErrorBoxSink sink = Sinks().empty() ? ErrorBoxSink(ShowMessageBox) : Sinks().back().sink;
    sink(ApplicationTitle(), text);
}

} // namespace orbisk
