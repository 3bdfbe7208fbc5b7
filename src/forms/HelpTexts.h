#pragma once

#include <string>
#include <string_view>

namespace orbisk {

// The fixed German texts of the help and the info dialog, UTF-8. Lines are
// separated by single '\r' with no separator after the last one. Both are
// broken by hand for a monospaced font, so blanks at line ends are part of
// the layout and must be kept.
std::string_view HelpText();

// What the help window shows: HelpText() and, after an empty line, the
// lesson's commands and keys, translated.
std::string HelpWindowText();
const std::string& InfoText();

// Added to the tooltip of a count or length box whose text is not yet taken
// over.
std::string_view PendingInputHint();

} // namespace orbisk
