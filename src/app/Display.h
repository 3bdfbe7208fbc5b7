// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orbisk {

// From its making until passed(): where the toolkit finds no display to
// show windows on (no X server or Wayland compositor reachable, no platform
// that starts), the program says so in German, naming DISPLAY and
// WAYLAND_DISPLAY, and ends with status 1 instead of aborting with the
// toolkit's English message and a core dump. The toolkit's other messages
// of that time are held back and passed on once the display is there.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application object stands: a display was found.
    void passed();
};

} // namespace orbisk
