// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
//   Ende
//
// The first line names the format and its version; "Ende" closes the file,
// so a cut one is told from a whole one. Blank lines and lines starting
// with # are passed over. Count and length stand as typed, everything after
// the "=" up to the line's end. Version 1 holds no curves of the large
// graph: a version that does gets a number of its own.
struct Scene {
    std::string CountText;
    std::string LengthText;
    int Angle = 0;
    // 0 step by step, 1 the whole curve, 2 no graph, as the radio group.
    int GraphMode = 0;
    bool Resultant = true;
    // The switches by their names, in the order of the file.
    std::vector<std::pair<std::string, bool>> ViewItems;

    bool operator==(const Scene&) const = default;
};

inline constexpr int SceneVersion = 1;
inline constexpr std::size_t MaxSceneBytes = 64 * 1024;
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

// The file for a scene whose texts fit; ReadScene gives it back unchanged.
std::string WriteScene(const Scene& scene);

} // namespace orbisk
