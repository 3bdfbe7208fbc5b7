// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes to the scene reader. It must answer every input
// with a scene or a reason, never both or neither; a scene it reads must
// come back unchanged through the writer and the reader again, and its
// curves must be ones the main window can plot.

#include "model/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
[[noreturn]] void Fail(const char* what, std::size_t size)
{
    std::fprintf(stderr, "%s for input of %zu bytes\n", what, size);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orbisk::SceneReading reading = orbisk::ReadScene(bytes);
    if (reading.scene.has_value() == (reading.problem.text != nullptr))
        Fail("a scene and a reason, or neither", size);
    if (!reading.scene)
        return 0;
    const orbisk::Scene& scene = *reading.scene;
    if (!orbisk::FitsScene(scene.CountText) || !orbisk::FitsScene(scene.LengthText))
        Fail("a text read that the writer may not write", size);
    if (scene.Angle < 0 || scene.Angle > 360 || scene.GraphMode < 0 || scene.GraphMode > 2)
        Fail("a value out of its range", size);
    if (scene.Curves.size() > orbisk::MaxSceneCurves)
        Fail("more curves than a scene takes", size);
    for (const orbisk::SceneCurve& curve : scene.Curves) {
        if (!(curve.Count <= 6 && curve.Count >= -2147483648.0L && curve.Count == std::trunc(curve.Count)) ||
            !std::isfinite(curve.Length))
            Fail("a curve the main window cannot plot", size);
        if (curve.Angles.empty() || curve.Angles.front() < 0 || curve.Angles.back() > 360 ||
            std::ranges::adjacent_find(curve.Angles, std::greater_equal<>()) != curve.Angles.end())
            Fail("a curve's angles out of order or range", size);
    }
    const std::string written = orbisk::WriteScene(scene);
    const orbisk::SceneReading again = orbisk::ReadScene(written);
    if (!again.scene || !(*again.scene == scene))
        Fail("a scene that does not survive writing and reading", size);
    return 0;
}
