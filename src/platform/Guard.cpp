// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

#include "core/Error.h"
#include "platform/NestedScopes.h"
#include "platform/WrappingLabel.h"

namespace orbisk {

namespace {
QString& Title()
{
    static QString title;
    return title;
}

NestedScopes<ErrorBoxSink>& Sinks()
{
    static NestedScopes<ErrorBoxSink> sinks;
    return sinks;
}
} // namespace

ErrorBoxSinkScope::ErrorBoxSinkScope(ErrorBoxSink sink)
{
    if (!sink)
        throw std::invalid_argument("ErrorBoxSinkScope: empty error box sink");
    Sinks().install(this, std::move(sink));
}

ErrorBoxSinkScope::~ErrorBoxSinkScope()
{
    Sinks().remove(this);
}

void ShowMessageBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The box's own label keeps the text; ours shows it, with a long input
    // shortened so that the box and its OK stay on the screen.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && box.layout()) {
        auto* shown = new WrappingLabel(text, &box);
        shown->setFont(label->font());
        shown->shortenQuote(4);
        delete box.layout()->replaceWidget(label, shown);
        label->hide();
    }
    // Strg+C copies the whole message, also what is shown shortened.
    auto* copy = new QAction(&box);
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, &box, [text] { QGuiApplication::clipboard()->setText(text); });
    box.addAction(copy);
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

std::string UserMessage(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Error*>(&error); ours && ours->text())
        return FillIn(QCoreApplication::translate(ErrorTextContext, ours->text()).toStdString(), ours->arguments());
    return error.what();
}

std::string UnknownErrorMessage()
{
    return QCoreApplication::translate("orbisk::Error", "Unbekannter Fehler").toStdString();
}

void ShowErrorBox(const std::string& message)
{
    // Every resize and activation refreshes: with a bad input in place each
    // step of a drag would stack a box of its own. The handler has ended at
    // its error all the same.
    static bool boxOpen = false;
    if (boxOpen)
        return;
    boxOpen = true;
    const struct Closed {
        ~Closed() { boxOpen = false; }
    } closed;
    const QString text = ErrorBoxText(message);
    // The sink may end its own scope while it runs (a nested loop).
    const ErrorBoxSink sink = Sinks().innermostOr(ShowMessageBox);
    sink(ApplicationTitle(), text);
}

} // namespace orbisk
