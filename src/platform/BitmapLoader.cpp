// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapLoader.h"

#include "core/Error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbisk {

namespace {

constexpr const char* StreamReadError = QT_TRANSLATE_NOOP("orbisk::Error", "Stream-Read-Fehler");
constexpr const char* InvalidBitmap = QT_TRANSLATE_NOOP("orbisk::Error", "Bitmap ist ungültig");

constexpr std::int64_t FileHeaderBytes = 14;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitfields = 3;

// The largest headers with the largest table: all of it is at hand before
// the headers are judged.
constexpr std::int64_t HeadersMaxBytes = FileHeaderBytes + 124 + 256 * 4;

// What a file is read in; it holds the headers or one row of the widest
// image, never the whole file.
constexpr std::int64_t InputBufferBytes = 64 * 1024;
static_assert(InputBufferBytes >= HeadersMaxBytes && InputBufferBytes >= MaxBitmapSide * 4);

[[noreturn]] void ThrowStreamRead() { throw Error(StreamReadError, {}); }
[[noreturn]] void ThrowInvalid() { throw Error(InvalidBitmap, {}); }

std::uint32_t U16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }

std::uint32_t U32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::int32_t S32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }

// The bytes of a bitmap in reading order: all in memory, or read from a file
// as the decoder asks for them, so that a file is never held whole.
class Input {
public:
    explicit Input(const QByteArray& bytes)
        : data_(reinterpret_cast<const unsigned char*>(bytes.constData())), length_(bytes.size())
    {
    }

    Input(int fd, std::int64_t fileSize)
        : fd_(fd), buffer_(std::size_t(InputBufferBytes)), data_(buffer_.data()), total_(fileSize)
    {
    }

    // How many bytes the data has in all, as far as known before reading.
    std::int64_t Total() const { return fd_ >= 0 ? total_ : length_; }

    // Makes n bytes from the read position available, fewer only where the
    // data ends; returns how many there are.
    std::int64_t Fill(std::int64_t n)
    {
        if (Available() < n && fd_ >= 0)
            Read(n);
        return Available();
    }

    // The available bytes; valid until the next Fill.
    const unsigned char* Here() const { return data_ + (position_ - start_); }

    void Skip(std::int64_t n) { position_ += n; }
    std::int64_t Position() const { return position_; }

private:
    std::int64_t Available() const { return std::max<std::int64_t>(0, start_ + length_ - position_); }

    void Read(std::int64_t n)
    {
        if (position_ <= start_ + length_) {
            const std::int64_t keep = start_ + length_ - position_;
            std::memmove(buffer_.data(), Here(), std::size_t(keep));
            length_ = keep;
        } else {
            // A gap before the pixels is not read, only passed over.
            if (::lseek(fd_, position_, SEEK_SET) < 0)
                ThrowStreamRead();
            length_ = 0;
        }
        start_ = position_;
        while (length_ < n) {
            const ssize_t got = ::read(fd_, buffer_.data() + length_, buffer_.size() - std::size_t(length_));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                ThrowStreamRead();
            if (got == 0)
                break;
            length_ += got;
        }
    }

    int fd_ = -1;
    std::vector<unsigned char> buffer_;
    const unsigned char* data_ = nullptr;
    std::int64_t start_ = 0;  // offset of data_[0]
    std::int64_t length_ = 0; // bytes in data_
    std::int64_t position_ = 0;
    std::int64_t total_ = 0;
};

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
    bool Rle = false;
    bool Alpha = false;
    std::array<Channel, 4> Channels{}; // red, green, blue, alpha
    std::int64_t PaletteOffset = 0;
    std::int64_t PaletteCount = 0;
    std::int64_t PaletteEntryBytes = 4;
    std::int64_t PixelOffset = 0;
    std::int64_t Stride = 0;
};

bool KnownHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Checks the headers against themselves and against the size bytes at hand
// (all of the file, or at least HeadersMaxBytes of it). Header faults are
// judged before truncation, so an absurd header in a short file is invalid,
// not short. Whether the pixels are all there shows only while reading them.
Layout ParseLayout(const unsigned char* p, std::int64_t size)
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
    const bool bitfields = compression == CompressionBitfields;
    l.Rle = (compression == CompressionRle8 && l.Bpp == 8) || (compression == CompressionRle4 && l.Bpp == 4);
    if (compression != CompressionRgb && !l.Rle && !(bitfields && (l.Bpp == 16 || l.Bpp == 32)))
        ThrowInvalid();
    // Run-length data has no top-down form.
    if (l.Rle && l.TopDown)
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
    const std::int64_t maskBytes = bitfields && headerSize == 40 ? 12 : 0;
    const std::int64_t masksAt = FileHeaderBytes + 40;
    l.PaletteOffset = FileHeaderBytes + headerSize + maskBytes;
    const std::int64_t headersEnd = l.PaletteOffset + l.PaletteCount * l.PaletteEntryBytes;
    l.PixelOffset = U32(p + 10);
    l.Stride = ((l.Width * l.Bpp + 31) / 32) * 4;
    // Run-length data is at least its end marker.
    const std::int64_t end = l.PixelOffset + (l.Rle ? 2 : l.Stride * l.Height);
    if (l.PixelOffset < headersEnd || end > MaxBitmapFileBytes)
        ThrowInvalid();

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
    return l;
}

// Palette colours by index. An index past the table is remembered, not
// thrown at once, so that a file cut further on still reads as short.
class Palette {
public:
    Palette(const unsigned char* p, const Layout& l)
    {
        colours_.resize(std::size_t(l.PaletteCount));
        for (std::int64_t i = 0; i < l.PaletteCount; ++i) {
            const unsigned char* e = p + l.PaletteOffset + i * l.PaletteEntryBytes;
            colours_[std::size_t(i)] = qRgb(e[2], e[1], e[0]);
        }
    }

    QRgb operator[](unsigned index)
    {
        if (index < colours_.size())
            return colours_[index];
        pastTheEnd_ = true;
        return 0;
    }

    bool PastTheEnd() const { return pastTheEnd_; }

private:
    std::vector<QRgb> colours_;
    bool pastTheEnd_ = false;
};

void DecodeRow(const unsigned char* src, QRgb* dst, const Layout& l, Palette& palette)
{
    const int width = int(l.Width);
    if (l.Bpp <= 8) {
        const unsigned indexMask = (1u << l.Bpp) - 1;
        for (int x = 0; x < width; ++x) {
            const int bit = x * l.Bpp;
            dst[x] = palette[(src[bit >> 3] >> (8 - l.Bpp - (bit & 7))) & indexMask];
        }
    } else if (l.Bpp == 24) {
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    } else {
        const auto& ch = l.Channels;
        const int step = l.Bpp / 8;
        for (int x = 0; x < width; ++x, src += step) {
            const std::uint32_t v = step == 2 ? U16(src) : U32(src);
            dst[x] = qRgba(ch[0].Value(v), ch[1].Value(v), ch[2].Value(v), l.Alpha ? ch[3].Value(v) : 255);
        }
    }
}

void DecodeRows(Input& in, const Layout& l, Palette& palette, QImage& image)
{
    for (std::int64_t row = 0; row < l.Height; ++row) {
        if (in.Fill(l.Stride) < l.Stride)
            ThrowStreamRead();
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(int(l.TopDown ? row : l.Height - 1 - row)));
        DecodeRow(in.Here(), dst, l, palette);
        in.Skip(l.Stride);
    }
}

// BI_RLE8 and BI_RLE4: pairs of count and value, or a zero count and an
// escape: 0 end of line, 1 end of bitmap, 2 a move right and up, 3 to 255
// that many pixels stored as they are, padded to a 16-bit boundary. Pixels
// the data passes over take palette index 0.
void DecodeRle(Input& in, const Layout& l, Palette& palette, QImage& image)
{
    // Encoders write whole stored rows, as long as the padded plain row:
    // runs and moves may reach into the padding, whose pixels are dropped.
    const std::int64_t rowEnd = l.Stride * 8 / l.Bpp;
    std::int64_t x = 0;
    std::int64_t y = 0; // from the bottom, as stored
    const auto take = [&in](std::int64_t n) {
        if (in.Position() + n > MaxBitmapFileBytes)
            ThrowInvalid();
        if (in.Fill(n) < n)
            ThrowStreamRead();
        const unsigned char* bytes = in.Here();
        in.Skip(n);
        return bytes;
    };
    const auto row = [&](std::int64_t stored) {
        return reinterpret_cast<QRgb*>(image.scanLine(int(l.Height - 1 - stored)));
    };
    // Filled only as the cursor passes, so that short or bad data fails
    // without first touching all of a large image.
    const QRgb skipped = palette[0];
    const auto passTo = [&](std::int64_t toX, std::int64_t toY) {
        for (; y < toY; ++y, x = 0)
            std::fill(row(y) + std::min(x, l.Width), row(y) + l.Width, skipped);
        if (y < l.Height && x < std::min(toX, l.Width))
            std::fill(row(y) + x, row(y) + std::min(toX, l.Width), skipped);
        x = toX;
    };
    QRgb* dst = nullptr;
    // Places a run at the cursor; returns how many of its pixels are shown.
    const auto run = [&](std::int64_t count) {
        if (y >= l.Height || count > rowEnd - x)
            ThrowInvalid();
        const std::int64_t shown = std::clamp<std::int64_t>(l.Width - x, 0, count);
        dst = row(y) + std::min(x, l.Width);
        x += count;
        return shown;
    };
    for (;;) {
        const unsigned char* code = take(2);
        const unsigned count = code[0];
        const unsigned value = code[1];
        if (count > 0) {
            const std::int64_t shown = run(count);
            // Halves of an RLE4 value that no shown pixel takes are not looked up.
            const QRgb even = shown > 0 ? palette[l.Bpp == 8 ? value : value >> 4] : 0;
            const QRgb odd = l.Bpp == 8 ? even : shown > 1 ? palette[value & 0xF] : 0;
            for (std::int64_t i = 0; i < shown; ++i)
                dst[i] = i % 2 == 0 ? even : odd;
        } else if (value == 0) {
            // The line above the top one is where a final end of line leads.
            if (y >= l.Height)
                ThrowInvalid();
            passTo(0, y + 1);
        } else if (value == 1) {
            passTo(0, l.Height);
            return;
        } else if (value == 2) {
            const unsigned char* move = take(2);
            const std::int64_t toX = x + move[0];
            const std::int64_t toY = y + move[1];
            if (toY < l.Height ? toX > rowEnd : toY > l.Height || toX > 0)
                ThrowInvalid();
            passTo(toX, toY);
        } else {
            const std::int64_t shown = run(value);
            const std::int64_t bytes = l.Bpp == 8 ? value : (value + 1) / 2;
            const unsigned char* src = take(bytes + bytes % 2);
            for (std::int64_t i = 0; i < shown; ++i)
                dst[i] = palette[l.Bpp == 8 ? src[i] : (src[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 0xF];
        }
    }
}

QImage Decode(Input& in)
{
    const std::int64_t size = in.Fill(HeadersMaxBytes);
    if (size == 0)
        return QImage();
    const unsigned char* p = in.Here();
    const Layout l = ParseLayout(p, size);
    Palette palette(p, l);
    // Plain rows have a known length: data too short for them fails before
    // a large image is made for it.
    if (!l.Rle && l.PixelOffset + l.Height * l.Stride > in.Total())
        ThrowStreamRead();

    QImage image(int(l.Width), int(l.Height), l.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    in.Skip(l.PixelOffset);
    if (l.Rle)
        DecodeRle(in, l, palette, image);
    else
        DecodeRows(in, l, palette, image);
    if (palette.PastTheEnd())
        ThrowInvalid();
    return image;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QImage DecodeBitmap(const QByteArray& bytes)
{
    Input in(bytes);
    return Decode(in);
}

QImage LoadBitmapFile(const std::string& fileName)
{
    const auto cannotOpen = [&] { return Error(QT_TRANSLATE_NOOP("orbisk::Error", "Datei %1 kann nicht geöffnet werden"), {fileName}); };
    // Non-blocking, so a pipe or a device cannot hold us in open(); then the
    // open file itself is checked, which a swap after a check by name could
    // not fool. O_NONBLOCK does nothing to reads of a regular file.
    const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpen();
    Input in(file.Get(), status.st_size);
    return Decode(in);
}

} // namespace orbisk
