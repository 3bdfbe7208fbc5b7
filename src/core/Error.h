// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Translatable.h"

namespace orbisk {

// The context under which the texts of errors are translated.
inline constexpr const char* ErrorTextContext = "orbisk::Error";

// The one error type of the program. Raised by the number conversions, the
// bitmap loader and the pixel rounding; shown by the guard around every
// event handler. The message is UTF-8 and may contain what the user typed.
//
// An error made from a text with placeholders %1..%9 keeps the text and what
// fills them, so the error box can show the text in the user's language;
// what() is always the German message.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    Error(const char* text, std::vector<std::string> arguments);

    // The untranslated text with its placeholders, or nullptr for a message
    // that was given whole.
    const char* text() const noexcept { return text_; }
    const std::vector<std::string>& arguments() const noexcept { return arguments_; }

private:
    const char* text_ = nullptr;
    std::vector<std::string> arguments_;
};

// The text with %1..%9 replaced by the arguments in one pass, so an argument
// holding "%1" stays as it is. A placeholder without an argument stays too.
std::string FillIn(std::string_view text, const std::vector<std::string>& arguments);

} // namespace orbisk
