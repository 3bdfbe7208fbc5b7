// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the choice of language adds to start-up: loading the program's and
// the toolkit's translations and handing them to the application.

#include <benchmark/benchmark.h>

#include "app/Language.h"

namespace {

void BM_LoadAndInstallLanguage(benchmark::State& state)
{
    const orbisk::LanguageChoice choice{static_cast<orbisk::Language>(state.range(0)), false};
    for (auto _ : state) {
        orbisk::LoadLanguage(choice);
        orbisk::InstallLanguage();
    }
    orbisk::LoadLanguage({orbisk::Language::German, false});
    orbisk::InstallLanguage();
}
BENCHMARK(BM_LoadAndInstallLanguage)
    ->Arg(static_cast<int>(orbisk::Language::German))
    ->Arg(static_cast<int>(orbisk::Language::English))
    ->ArgName("english")
    ->Unit(benchmark::kMicrosecond);

} // namespace
