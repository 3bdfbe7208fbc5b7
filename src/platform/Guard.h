// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <QString>

namespace orbisk {

// Caption of every error box; start-up sets it to the program's title.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The text an error box shows for a message: a full stop is added when the
// last character sorts after '.' (letters and digits do).
QString ErrorBoxText(const std::string& message);

// Where error boxes go. By default a modal message box with the error symbol
// and OK, its text shown as plain text (the message may hold what the user
// typed). Tests install a recorder for as long as a scope lives.
using ErrorBoxSink = std::function<void(const QString& caption, const QString& text)>;

// Scopes nest: the innermost living one takes the boxes, whatever order they
// end in, so no sink outlives what it refers to. An empty sink is refused at
// once, naming this class, instead of failing when the first box comes.
class ErrorBoxSinkScope {
public:
    explicit ErrorBoxSinkScope(ErrorBoxSink sink);
    ~ErrorBoxSinkScope();
    ErrorBoxSinkScope(const ErrorBoxSinkScope&) = delete;
    ErrorBoxSinkScope& operator=(const ErrorBoxSinkScope&) = delete;
};

// The default sink: the real message box.
void ShowMessageBox(const QString& caption, const QString& text);

void ShowErrorBox(const std::string& message);

// What the user reads of an error: its text in the program's language, with
// what was filled into the German message filled in again.
std::string UserMessage(const std::exception& error);
// The text of an error that is not an exception we know.
std::string UnknownErrorMessage();

// Runs one event handler. Qt must never see an exception leave a slot, so
// every binding of an event to a handler goes through here: an error ends
// the handler where it was raised and is shown; the program goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowErrorBox(UserMessage(error));
    } catch (...) {
        ShowErrorBox(UnknownErrorMessage());
    }
}

} // namespace orbisk
