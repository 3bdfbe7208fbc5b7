#pragma once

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

} // namespace orbisk
