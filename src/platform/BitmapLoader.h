// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include <QByteArray>
#include <QImage>

namespace orbisk {

// Windows bitmaps as the start screen reads them (logo.bmp). Decoded here,
// not by Qt's reader, which hands back a half-filled image for a truncated
// file.
//
// Accepted: the 12-byte core header, BITMAPINFOHEADER (40), the 52/56-byte
// variants with masks, V4 (108) and V5 (124); 1, 4 and 8 bits with a palette,
// 16, 24 and 32 bits uncompressed, BI_BITFIELDS for 16 and 32 bits (an alpha
// mask of a 56/108/124 header gives an image with alpha), BI_RLE8 and
// BI_RLE4 (bottom-up only); bottom-up and top-down rows. Rejected as
// invalid: JPEG/PNG payloads, pixels that index past the palette, runs that
// leave the image.
//
// The result is Format_RGB32, or Format_ARGB32 with an alpha mask. A file is
// decoded as it is read: beside the image only a small buffer is held.

// Caps, so a hostile header cannot make us allocate or read without bound.
inline constexpr std::int64_t MaxBitmapSide = 8192;
inline constexpr std::int64_t MaxBitmapPixelBytes = 64 * 1024 * 1024; // width * height * 4
// Headers, palette and pixel data must all lie within this many bytes.
inline constexpr std::int64_t MaxBitmapFileBytes = 80 * 1024 * 1024;

// Reads and decodes a file. An empty file gives a null image. Throws Error:
//   "Datei <fileName> kann nicht geöffnet werden" - cannot open for reading,
//       or not a regular file (a link to one is fine); never waits on a pipe
//       or a device
//   "Stream-Read-Fehler" - the file ends inside a header, the palette or the pixels
//   "Bitmap ist ungültig" - not a bitmap, or one we do not accept
QImage LoadBitmapFile(const std::string& fileName);

// Decodes the bytes of a whole file, with the same results as above.
QImage DecodeBitmap(const QByteArray& bytes);

} // namespace orbisk
