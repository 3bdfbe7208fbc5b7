#include "platform/BitmapLoader.h"

#include "platform/Error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <vector>

#include <QFile>
#include <QFileInfo>

namespace orbisk {

namespace {

constexpr const char* StreamReadError = "Stream-Read-Fehler";
constexpr const char* InvalidBitmap = "Bitmap ist ungültig";

constexpr std::int64_t FileHeaderBytes = 14;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionBitfields = 3;

// The first read of a file; far more than the largest headers and palette
// (14 + 124 + 256 * 4), so a huge file is judged before we read on.
constexpr std::int64_t ProbeBytes = 64 * 1024;

[[noreturn]] void ThrowStreamRead() { throw Error(StreamReadError); }
[[noreturn]] void ThrowInvalid() { throw Error(InvalidBitmap); }

std::uint32_t U16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }

std::uint32_t U32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::int32_t S32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }

// One colour channel of a 16- or 32-bit pixel.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint64_t Max = 0; // largest value after shifting

    Channel() = default;
    explicit Channel(std::uint32_t mask) : Mask(mask)
    {
        if (mask != 0) {
            Shift = std::countr_zero(mask);
            Max = mask >> Shift;
        }
    }

    bool Contiguous() const { return Mask != 0 && ((Max + 1) & Max) == 0; }

    int Value(std::uint32_t pixel) const
    {
        const std::uint64_t v = (pixel & Mask) >> Shift;
        return int((v * 255 + Max / 2) / Max);
    }
};

struct Layout {
    std::int64_t Width = 0;
    std::int64_t Height = 0; // rows, always positive
    bool TopDown = false;
    int Bpp = 0;
    bool Masked = false; // 16 or 32 bits, read through the channel masks
    bool Alpha = false;
    std::array<Channel, 4> Channels{}; // red, green, blue, alpha
    std::int64_t PaletteOffset = 0;
    std::int64_t PaletteCount = 0;
    std::int64_t PaletteEntryBytes = 4;
    std::int64_t PixelOffset = 0;
    std::int64_t Stride = 0;
    std::int64_t End = 0; // offset just past the pixel data
};

bool KnownHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Checks the headers against themselves and against the bytes at hand. With
// complete false the bytes are only the start of a file, and checks that need
// its end are left to the full decode. Header faults are judged before
// truncation, so an absurd header in a short file is invalid, not short.
Layout ParseLayout(const unsigned char* p, std::int64_t size, bool complete)
{
    if (size < FileHeaderBytes)
        ThrowStreamRead();
    if (p[0] != 'B' || p[1] != 'M')
        ThrowInvalid();
    if (size < FileHeaderBytes + 4)
        ThrowStreamRead();
    const std::uint32_t headerSize = U32(p + 14);
    if (!KnownHeaderSize(headerSize))
        ThrowInvalid();
    if (size < FileHeaderBytes + headerSize)
        ThrowStreamRead();

    Layout l;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t compression = CompressionRgb;
    std::uint32_t colorsUsed = 0;
    const bool core = headerSize == 12;
    if (core) {
        l.Width = U16(p + 18);
        height = U16(p + 20);
        planes = U16(p + 22);
        l.Bpp = int(U16(p + 24));
        l.PaletteEntryBytes = 3;
    } else {
        l.Width = S32(p + 18);
        height = S32(p + 22);
        planes = U16(p + 26);
        l.Bpp = int(U16(p + 28));
        compression = U32(p + 30);
        colorsUsed = U32(p + 46);
    }

    if (planes != 1 || l.Width <= 0 || height == 0)
        ThrowInvalid();
    l.TopDown = height < 0;
    l.Height = height < 0 ? -height : height;
    const bool bppOk = core ? (l.Bpp == 1 || l.Bpp == 4 || l.Bpp == 8 || l.Bpp == 24)
                            : (l.Bpp == 1 || l.Bpp == 4 || l.Bpp == 8 || l.Bpp == 16 || l.Bpp == 24 || l.Bpp == 32);
    if (!bppOk)
        ThrowInvalid();
    if (compression != CompressionRgb && !(compression == CompressionBitfields && (l.Bpp == 16 || l.Bpp == 32)))
        ThrowInvalid();
    if (l.Width > MaxBitmapSide || l.Height > MaxBitmapSide || l.Width * l.Height * 4 > MaxBitmapPixelBytes)
        ThrowInvalid();

    if (l.Bpp <= 8) {
        const std::int64_t allowed = std::int64_t(1) << l.Bpp;
        if (colorsUsed > allowed)
            ThrowInvalid();
        l.PaletteCount = colorsUsed == 0 ? allowed : colorsUsed;
    } else if (colorsUsed > 256) {
        // An optional table for palette displays; never used, but bounded.
        ThrowInvalid();
    }

    // Masks follow a 40-byte header; the larger headers hold them.
    const bool bitfields = compression == CompressionBitfields;
    const std::int64_t maskBytes = bitfields && headerSize == 40 ? 12 : 0;
    const std::int64_t masksAt = FileHeaderBytes + 40;
    l.PaletteOffset = FileHeaderBytes + headerSize + maskBytes;
    const std::int64_t headersEnd = l.PaletteOffset + l.PaletteCount * l.PaletteEntryBytes;
    l.PixelOffset = U32(p + 10);
    l.Stride = ((l.Width * l.Bpp + 31) / 32) * 4;
    l.End = l.PixelOffset + l.Stride * l.Height;
    if (l.PixelOffset < headersEnd || l.End > MaxBitmapFileBytes)
        ThrowInvalid();

    l.Masked = l.Bpp == 16 || l.Bpp == 32;
    if (bitfields) {
        if (size < masksAt + 12)
            ThrowStreamRead();
        l.Channels = {Channel(U32(p + masksAt)), Channel(U32(p + masksAt + 4)), Channel(U32(p + masksAt + 8)),
                      Channel(headerSize >= 56 ? U32(p + masksAt + 12) : 0)};
        std::uint32_t seen = 0;
        for (std::size_t i = 0; i < l.Channels.size(); ++i) {
            const Channel& c = l.Channels[i];
            const bool optional = i == 3;
            if (c.Mask == 0 && optional)
                continue;
            if (!c.Contiguous() || (c.Mask & seen) != 0 || (l.Bpp == 16 && c.Mask > 0xFFFF))
                ThrowInvalid();
            seen |= c.Mask;
        }
        l.Alpha = l.Channels[3].Mask != 0;
    } else if (l.Bpp == 16) {
        l.Channels = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()};
    } else if (l.Bpp == 32) {
        l.Channels = {Channel(0x00FF0000), Channel(0x0000FF00), Channel(0x000000FF), Channel()};
    }

    if (size < headersEnd)
        ThrowStreamRead();
    if (complete) {
        if (l.PixelOffset > size)
            ThrowInvalid();
        if (l.End > size)
            ThrowStreamRead();
    }
    return l;
}

QImage Decode(const unsigned char* p, const Layout& l)
{
    std::vector<QRgb> palette(std::size_t(l.PaletteCount));
    for (std::int64_t i = 0; i < l.PaletteCount; ++i) {
        const unsigned char* e = p + l.PaletteOffset + i * l.PaletteEntryBytes;
        palette[std::size_t(i)] = qRgb(e[2], e[1], e[0]);
    }

    QImage image(int(l.Width), int(l.Height), l.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();

    const int width = int(l.Width);
    const auto& ch = l.Channels;
    for (std::int64_t row = 0; row < l.Height; ++row) {
        const unsigned char* src = p + l.PixelOffset + row * l.Stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(int(l.TopDown ? row : l.Height - 1 - row)));
        if (l.Bpp <= 8) {
            const unsigned indexMask = (1u << l.Bpp) - 1;
            for (int x = 0; x < width; ++x) {
                const int bit = x * l.Bpp;
                const unsigned index = (src[bit >> 3] >> (8 - l.Bpp - (bit & 7))) & indexMask;
                if (index >= palette.size())
                    ThrowInvalid();
                dst[x] = palette[index];
            }
        } else if (l.Bpp == 24) {
            for (int x = 0; x < width; ++x, src += 3)
                dst[x] = qRgb(src[2], src[1], src[0]);
        } else {
            const int step = l.Bpp / 8;
            for (int x = 0; x < width; ++x, src += step) {
                const std::uint32_t v = step == 2 ? U16(src) : U32(src);
                dst[x] = qRgba(ch[0].Value(v), ch[1].Value(v), ch[2].Value(v), l.Alpha ? ch[3].Value(v) : 255);
            }
        }
    }
    return image;
}

// Appends from the file until it holds limit bytes or the file ends.
void ReadUpTo(QFile& file, QByteArray& bytes, std::int64_t limit)
{
    constexpr std::int64_t Chunk = 1024 * 1024;
    bytes.reserve(qsizetype(std::min<std::int64_t>(limit, std::max<std::int64_t>(file.size(), bytes.size()))));
    while (bytes.size() < limit) {
        const qsizetype old = bytes.size();
        const qsizetype want = qsizetype(std::min<std::int64_t>(limit - old, Chunk));
        bytes.resize(old + want);
        const qint64 got = file.read(bytes.data() + old, want);
        if (got < 0)
            ThrowStreamRead();
        bytes.resize(old + qsizetype(got));
        if (got == 0)
            break;
    }
}

} // namespace

QImage DecodeBitmap(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    return Decode(p, ParseLayout(p, bytes.size(), true));
}

QImage LoadBitmapFile(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    QFile file(name);
    if (name.isEmpty() || QFileInfo(name).isDir() || !file.open(QIODevice::ReadOnly))
        throw Error("Datei " + fileName + " kann nicht geöffnet werden");

    QByteArray bytes;
    ReadUpTo(file, bytes, ProbeBytes);
    if (bytes.size() == ProbeBytes) {
        // Possibly a huge file: read on only as far as the headers ask.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        const Layout l = ParseLayout(p, bytes.size(), false);
        ReadUpTo(file, bytes, l.End);
    }
    return DecodeBitmap(bytes);
}

} // namespace orbisk
