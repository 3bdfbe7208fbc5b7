// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orbisk {

// Enlarges a layout of fixed geometry by a factor, from the geometry and
// fonts it had at factor 1: the root's size, the place and size of every
// widget within that no layout places, every font size, and the pictures of
// paint boxes, which keep their canvas. Labels fit their text in the zoomed
// font. Factor 1 gives the layout back as it was, with a label that changed
// its text meanwhile fitting it.
void ZoomLayout(QWidget& root, double factor);

} // namespace orbisk
