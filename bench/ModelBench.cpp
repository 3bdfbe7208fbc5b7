// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PhasorChain.h"

#include <benchmark/benchmark.h>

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

} // namespace
