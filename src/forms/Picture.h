// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstddef>
#include <optional>

#include <QString>

#include "core/Numbers.h"

namespace orbisk {

// What the diagram on screen was drawn from: the chain of the last refresh,
// or after "Neu" the inputs without a result.
struct ShownChain {
    Extended Count = 0;
    Extended Length = 0;
    Extended AngleDegrees = 0;
    std::optional<Extended> Magnitude;
};

// Two decimals are what a class reads off the projector; the diagram shows
// the rest.
QString MagnitudeText(Extended magnitude);

// "Anzahl 4 · Länge 3 · Winkel 132° · Betrag 3,27"; empty while no chain is
// shown.
QString PictureCaption(const std::optional<ShownChain>& shown);

// "Zeigerdiagramm-4-3-132.png"; without a chain "Zeigerdiagramm.png".
QString PictureFileName(const std::optional<ShownChain>& shown);

// What a screen reader is told of the diagram: "4 Zeiger der Länge 3,
// Phasenwinkel 40°, Resultierende 8,64, Minimum", the labels shown last;
// without a chain (after "Neu") the inputs alone.
QString DiagramDescription(const ShownChain& shown, const QStringList& labels);

// ... and of the graph: "Punkte im Graphen: 41; Intensität bei 40°: 74,65",
// the intensity being the shown resultant's length squared.
QString GraphDescription(std::size_t points, const ShownChain& shown);

} // namespace orbisk
