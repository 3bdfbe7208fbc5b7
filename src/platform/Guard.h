#pragma once

#include <functional>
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
// typed). Tests install a recorder; an empty sink restores the default.
using ErrorBoxSink = std::function<void(const QString& caption, const QString& text)>;
void SetErrorBoxSink(ErrorBoxSink sink);

void ShowErrorBox(const std::string& message);

// Runs one event handler. Qt must never see an exception leave a slot, so
// every binding of an event to a handler goes through here: an error ends
// the handler where it was raised and is shown; the program goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("Unbekannter Fehler");
    }
}

} // namespace orbisk
