// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the bitmap decoder. It may only return an image
// within the caps or throw orbisk::Error; anything else aborts.
#include "platform/BitmapLoader.h"

#include "core/Error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QImage image = orbisk::DecodeBitmap(bytes);
        // Only an empty input is an empty picture.
        if (image.isNull() != (size == 0))
            std::abort();
        if (!image.isNull()) {
            const std::int64_t w = image.width(), h = image.height();
            if (w > orbisk::MaxBitmapSide || h > orbisk::MaxBitmapSide || w * h * 4 > orbisk::MaxBitmapPixelBytes)
                std::abort();
            if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
                std::abort();
        }
    } catch (const orbisk::Error&) {
    }
    return 0;
}
