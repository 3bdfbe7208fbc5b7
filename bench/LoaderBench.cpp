// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapLoader.h"

#include "core/Error.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstdint>

namespace {

// A file header and an info header for a bitmap of the largest accepted
// size, with plain 32-bit rows, followed by only `pixelBytes` of its pixels.
QByteArray LargestBitmapCutAfter(int pixelBytes)
{
    QByteArray bytes(54 + pixelBytes, '\0');
    const auto put = [&bytes](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put(0, 'B' | 'M' << 8, 2);
    put(2, std::uint32_t(54 + 8192 * 2048 * 4), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 8192, 4);
    put(22, 2048, 4);
    put(26, 1, 2);
    put(28, 32, 2);
    return bytes;
}

// Bad input must fail at once: a cut file is refused before a 64 MiB image
// is made for it.
void BM_RejectCutLargestBitmap(benchmark::State& state)
{
    const QByteArray bytes = LargestBitmapCutAfter(64);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(orbisk::DecodeBitmap(bytes));
            state.SkipWithError("a cut bitmap was accepted");
        } catch (const orbisk::Error&) {
        }
    }
}
BENCHMARK(BM_RejectCutLargestBitmap)->Unit(benchmark::kMicrosecond);

} // namespace
