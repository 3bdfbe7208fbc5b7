// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>
#include <string_view>

namespace orbisk {

// What of the refresh bears on whether it can fail: whether it plots the
// point for the angle ("Graph schrittweise zeichnen"), and on what scale.
struct RefreshGraph {
    bool PlotsPoint = false;
    bool Fitted = false;
};

// Whether a refresh with these texts would run to its end as they stand:
// nothing written back into either box, no error. Computes what the
// refresh computes, draws nothing; the diagram fitted into the box when one
// is given.
bool RefreshTakesAsTyped(std::string_view countText, std::string_view lengthText, int angle, RefreshGraph graph,
                         std::optional<QSize> fittedDiagram = std::nullopt);

} // namespace orbisk
