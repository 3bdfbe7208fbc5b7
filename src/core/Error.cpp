// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Error.h"

namespace orbisk {

// Builds the message of an error by filling its text, and keeps text and arguments for a later
// translation. The base class is initialised first, so FillIn reads the arguments before they are
// moved away.
Error::Error(const char* text, std::vector<std::string> arguments)
    : std::runtime_error(FillIn(text, arguments)), text_(text), arguments_(std::move(arguments))
{
}

std::string FillIn(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // One digit counts: with "x" as first argument, "%12" gives "x2".
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                filled += arguments[index];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace orbisk
