#pragma once

#include <string_view>

namespace orbisk {

// The fixed German texts of the help and the info dialog, UTF-8. Lines are
// separated by single '\r' with no separator after the last one. The help
// text is broken by hand for a monospaced font, so its trailing blanks are
// part of the layout and must be kept.
std::string_view HelpText();
std::string_view InfoText();

} // namespace orbisk
