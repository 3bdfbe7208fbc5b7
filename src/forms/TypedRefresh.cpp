// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TypedRefresh.h"

#include <optional>

#include "drawing/IntensityGraph.h"
#include "drawing/PhasorDiagram.h"
#include "model/PhasorChain.h"
#include "model/Theory.h"
#include "model/TypedInput.h"
#include "core/Error.h"
#include "core/Numbers.h"

namespace orbisk {

// Rehearses a refresh on the typed texts: they are parsed, the chain evaluated and its pixels
// computed, and when a point is to be plotted the intensity must fit the graph too. An unreadable
// text or an Error at a later stage gives false.
bool RefreshTakesAsTyped(std::string_view countText, std::string_view lengthText, int angle, RefreshGraph graph,
                         std::optional<QSize> fittedDiagram)
{
    const std::optional<ChainInputs> inputs = ReadAsTyped(countText, lengthText, angle);
    if (!inputs)
        return false;
    try {
        const PhasorChain chain = EvaluatePhasorChain(inputs->Count, inputs->Length, inputs->AngleDegrees);
        // The pixels are dropped; the call matters only for an Error it may raise.
        ComputeDiagramPixels(chain, DiagramScaleFor(chain, fittedDiagram));
        // Without a point, refresh() skips drawIntensity(), so the graph's conditions don't apply.
        if (!graph.PlotsPoint)
            return true;
        // The graph reads the count as a whole number.
        StrToInt(countText);
        const Extended greatest = GreatestIntensity(chain.VectorCount, chain.Length);
        return IntensityRowsFit(greatest, IntensityScale(graph.Fitted, greatest).perUnit);
    } catch (const Error&) {
        return false;
    }
}

} // namespace orbisk
