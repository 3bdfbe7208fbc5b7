// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PhasorChain.h"
#include "model/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One refresh: the chain of six vectors at a single angle.
void BM_PhasorChainSixVectors(benchmark::State& state)
{
    const auto angle = static_cast<orbisk::Extended>(state.range(0));
    for (auto _ : state) {
        orbisk::PhasorChain chain = orbisk::EvaluatePhasorChain(6, 3, angle);
        benchmark::DoNotOptimize(chain);
    }
}
// Plain, near-vertical with an override, closing to zero, and above 306.
BENCHMARK(BM_PhasorChainSixVectors)->Arg(0)->Arg(30)->Arg(60)->Arg(311);

// The sweep: one chain per whole degree.
void BM_PhasorChainSweep(benchmark::State& state)
{
    for (auto _ : state) {
        for (int d = 0; d < 360; ++d) {
            orbisk::PhasorChain chain = orbisk::EvaluatePhasorChain(6, 3, d);
            benchmark::DoNotOptimize(chain);
        }
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(BM_PhasorChainSweep);

// Opening a scene with as many whole curves of six vectors as a scene takes:
// the file read, then every intensity evaluated again; the sweep above is
// one curve of it.
void BM_SceneWithAllCurves(benchmark::State& state)
{
    orbisk::Scene scene;
    scene.CountText = "6";
    scene.LengthText = "3";
    std::vector<int> angles;
    for (int d = 0; d <= 360; ++d)
        angles.push_back(d);
    for (std::size_t i = 0; i < orbisk::MaxSceneCurves; ++i)
        scene.Curves.push_back({6, 1 + static_cast<orbisk::Extended>(i) / 8, angles});
    const std::string file = orbisk::WriteScene(scene);
    for (auto _ : state) {
        const orbisk::SceneReading read = orbisk::ReadScene(file);
        orbisk::IntensityCurves curves = orbisk::RebuiltCurves(read.scene->Curves);
        benchmark::DoNotOptimize(curves);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(orbisk::MaxSceneCurves) * 361);
}
BENCHMARK(BM_SceneWithAllCurves)->Unit(benchmark::kMillisecond);

} // namespace
