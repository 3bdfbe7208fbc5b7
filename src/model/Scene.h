// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/IntensityCurves.h"

namespace orbisk {

// A lesson's set-up as a small UTF-8 text file (".orbisk"):
//
//   Orbisk-Szene=1
//   Anzahl=6
//   Länge=3
//   Winkel=149
//   Graph=schrittweise            (or sofort, keiner)
//   Resultierende=an              (or aus)
//   Ansicht.Theoriekurve1=an      (one line per "Ansicht" switch)
//   Kurve=6;3;1-360               (version 2: one line per curve of "Großer Graph")
//   Kurve=4;2.5;0,5,90-149
//   Ende
//
// The first line names the format and its version; "Ende" closes the file,
// so a cut one is told from a whole one. Blank lines and lines starting
// with # are passed over. Count and length stand as typed, everything after
// the "=" up to the line's end. A curve gives the count and length the
// evaluation used, exactly, with a decimal point, and its whole angles,
// ascending, a run of three or more as "from-to"; its intensities are not
// kept, the evaluation gives them again bit for bit. A scene without curves
// is written as version 1, which every Orbisk with scenes reads.

// A curve of the large graph as a scene keeps it.
struct SceneCurve {
    Extended Count = 0;
    Extended Length = 0;
    std::vector<int> Angles;

    bool operator==(const SceneCurve&) const = default;
};

struct Scene {
    std::string CountText;
    std::string LengthText;
    int Angle = 0;
    // 0 step by step, 1 the whole curve, 2 no graph, as the radio group.
    int GraphMode = 0;
    bool Resultant = true;
    // The switches by their names, in the order of the file.
    std::vector<std::pair<std::string, bool>> ViewItems;
    // "Großer Graph"'s curves, in the order of its legend; none when it was
    // closed.
    std::vector<SceneCurve> Curves;

    bool operator==(const Scene&) const = default;
};

// The newest version read and written.
inline constexpr int SceneVersion = 2;
inline constexpr std::size_t MaxSceneBytes = 64 * 1024;
// So many curves of 361 angles each fit into MaxSceneBytes whatever their
// angles, counts, lengths and the texts beside them.
inline constexpr std::size_t MaxSceneCurves = 64;
// For a count or length as typed: a number is far shorter.
inline constexpr std::size_t MaxSceneText = 200;

// Why bytes are no scene: a German text for the translation tools (context
// "orbisk::Scene") with %1.. filled by the arguments.
struct SceneProblem {
    const char* text = nullptr;
    std::vector<std::string> arguments;
};

struct SceneReading {
    std::optional<Scene> scene;
    SceneProblem problem;
};

// Reads the whole file or nothing: the first fault found is the answer.
SceneReading ReadScene(std::string_view bytes);

// Whether a text typed into the count or the length can stand in a scene:
// valid UTF-8 of at most MaxSceneText bytes without control characters.
bool FitsScene(std::string_view text);

// The file for a scene whose texts fit and that has at most MaxSceneCurves
// curves; ReadScene gives it back unchanged.
std::string WriteScene(const Scene& scene);

// The curves of the large graph for a scene, and back again. The main
// window plots whole angles from 0 to 360 only.
std::vector<SceneCurve> SceneCurves(const IntensityCurves& curves);
IntensityCurves RebuiltCurves(const std::vector<SceneCurve>& curves);

} // namespace orbisk
