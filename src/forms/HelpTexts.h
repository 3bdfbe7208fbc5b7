// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace orbisk {

// The help's German text, UTF-8, as written. Lines are separated by single
// '\r' with no separator after the last one. The texts here are broken by
// hand for a monospaced font, so blanks at line ends are part of the layout
// and must be kept; so must their translations.
std::string_view HelpText();

// What the help window shows, in the program's language: the help and,
// after an empty line, the lesson's commands and keys.
std::string HelpWindowText();
// The info window's text, in the program's language.
std::string InfoText();

// Added to the tooltip of a count or length box whose text is not yet taken
// over, in the program's language.
std::string PendingInputHint();

} // namespace orbisk
