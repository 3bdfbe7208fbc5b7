// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace orbisk {

// Whether XDG_CURRENT_DESKTOP, a colon-separated list, names this desktop
// (in any case).
bool CurrentDesktopIs(std::string_view name);

// Whether the window system places windows itself, whatever position the
// program asks for: a Wayland compositor does.
bool WindowSystemPlacesWindows();

} // namespace orbisk
