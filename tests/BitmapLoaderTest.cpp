// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapLoader.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "FileTesting.h"

namespace orbisk {
namespace {

// The loader's two verdicts on content. The first stands for bytes that run out or cannot be read,
// the second for bytes that are there and break a rule. The tests compare the whole text, so a
// change of wording in the loader has to be repeated here.
const std::string kStreamRead = "Stream-Read-Fehler";
const std::string kInvalid = "Bitmap ist ungültig";

// ------------------------------------------------------------ a tiny writer

void Append16(QByteArray& out, std::uint32_t v)
{
    // Low byte first, as BMP stores its numbers: 0x1234 becomes 34 12. Bits above the lowest 16
    // are dropped, which lets callers pass negative sizes cast to unsigned.
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Append32(QByteArray& out, std::uint32_t v)
{
    // The low half goes first, so 0x12345678 is stored as 78 56 34 12.
    Append16(out, v & 0xFFFF);
    Append16(out, v >> 16);
}

void Put16(QByteArray& out, int at, std::uint32_t v)
{
    // Overwrites bytes in place and never grows the array: at and at + 1 must already exist. Tests
    // use this to patch one field of a finished file without moving anything behind it.
    out[at] = char(v & 0xFF);
    out[at + 1] = char((v >> 8) & 0xFF);
}

void Put32(QByteArray& out, int at, std::uint32_t v)
{
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

// Field offsets in a file with a 40-byte or larger header.
constexpr int kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kBpp = 28,
              kCompression = 30, kColorsUsed = 46, kMasks = 54;

// Describes a file for Build, which writes the values as they are and checks none of them. The
// defaults give a 1 x 1 picture with 24 bits and no pixel bytes; a test sets only what it is
// about.
struct Bmp {
    std::int32_t width = 1;
    std::int32_t height = 1; // negative: rows stored top-down
    std::uint16_t bpp = 24;
    std::uint32_t headerSize = 40;
    std::uint32_t compression = 0;
    std::vector<QRgb> palette;
    // Kept apart from the palette so that the count in the header can differ from the entries
    // written, such as 0 with a full table of 16.
    std::optional<std::uint32_t> colorsUsed; // default: the palette's size
    // The first mask is at offset 54 in both layouts. After a 40-byte header the masks push the
    // palette and pixels back; in a larger header they take up room that is there anyway.
    std::vector<std::uint32_t> masks;        // after a 40-byte header, else inside the header
    int gap = 0;                             // bytes between palette and pixels
    // Top row first: palette indices, QRgb for 24 bits, raw values for 16/32.
    std::vector<std::vector<std::uint32_t>> rows;
    QByteArray data; // stored as it is in place of rows: run-length data
};

// Lays the parts out in file order: headers, masks, palette, gap, then run-length data or rows.
// The file size and the pixel offset are not known when their places are written, so both start as
// 0 and are patched once the array has grown that far.
QByteArray Build(const Bmp& b)
{
    QByteArray out = "BM";
    Append32(out, 0); // file size, set below
    Append32(out, 0);
    Append32(out, 0); // pixel offset, set below
    Append32(out, b.headerSize);
    // The 12-byte header has 16-bit sizes and no fields for compression or colour count, so those
    // members of the description, and the masks, are ignored for it.
    if (b.headerSize == 12) {
        Append16(out, std::uint32_t(b.width));
        Append16(out, std::uint32_t(b.height));
        Append16(out, 1);
        Append16(out, b.bpp);
    } else {
        Append32(out, std::uint32_t(b.width));
        Append32(out, std::uint32_t(b.height));
        Append16(out, 1);
        Append16(out, b.bpp);
        Append32(out, b.compression);
        Append32(out, 0);
        Append32(out, 2835);
        Append32(out, 2835);
        // Without an explicit count the header states the true palette size, so most descriptions
        // cannot contradict themselves by accident.
        Append32(out, b.colorsUsed.value_or(std::uint32_t(b.palette.size())));
        Append32(out, 0);
        for (std::uint32_t mask : b.masks)
            Append32(out, mask);
        // Fills the header with zeros up to its declared size. A 124-byte header ends at 138; with
        // four masks 70 bytes are written so far, so 68 zeros follow. The masks must fit into the
        // header, or the count would be negative.
        if (b.headerSize > 40)
            out.append(qsizetype(14 + b.headerSize) - out.size(), '\0');
    }
    // Entries are stored blue, green, red. A fourth, zero byte follows except after a 12-byte
    // header, where an entry has three bytes.
    for (QRgb c : b.palette) {
        out += char(qBlue(c));
        out += char(qGreen(c));
        out += char(qRed(c));
        if (b.headerSize != 12)
            out += '\0';
    }
    out.append(b.gap, '\0');
    // Must come after the gap and before any pixel byte: the current length is exactly where the
    // pixels begin, 54 for a plain 24-bit file without a table.
    Put32(out, kOffBits, std::uint32_t(out.size()));
    out += b.data;

    // Rows are rounded up to whole groups of 32 bits. Three pixels of 24 bits are 72 bits: (72 +
    // 31) / 32 is 3, so 12 bytes. Ten pixels of 1 bit give 4 bytes.
    const int stride = ((b.width * b.bpp + 31) / 32) * 4;
    const int count = int(b.rows.size());
    for (int r = 0; r < count; ++r) {
        // The sign of the height only picks the order here; the number of rows written comes from
        // the list itself. With two rows and a positive height, row 1 is written first and row 0
        // last.
        const auto& row = b.rows[std::size_t(b.height < 0 ? r : count - 1 - r)];
        // Starting from zeros fills the padding, and also the rest of a row that lists fewer
        // pixels than the width. A row may therefore be short or empty, but must not reach beyond
        // the stride.
        QByteArray packed(stride, '\0');
        for (int x = 0; x < int(row.size()); ++x) {
            const std::uint32_t v = row[std::size_t(x)];
            if (b.bpp <= 8) {
                const int bit = x * b.bpp;
                // The leftmost pixel takes the highest bits. With 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0, so indices 5 and 15 become 0x5F. An index must fit into the
                // bit depth, or it would spill into its neighbour.
                packed[bit / 8] = char(packed[bit / 8] | (v << (8 - b.bpp - bit % 8)));
            } else if (b.bpp == 16) {
                Put16(packed, x * 2, v);
            } else if (b.bpp == 24) {
                packed[x * 3] = char(qBlue(v));
                packed[x * 3 + 1] = char(qGreen(v));
                packed[x * 3 + 2] = char(qRed(v));
            } else {
                // Written raw, low byte first, so a test decides on all four bytes, including one
                // that belongs to no colour.
                Put32(packed, x * 4, v);
            }
        }
        out += packed;
    }
    // Last, because only now is the full length known.
    Put32(out, 2, std::uint32_t(out.size()));
    return out;
}

// Bytes written as numbers, for run-length data.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// The three channels of the grey differ by one each, so a decoder that swaps two of them is caught
// even on this colour.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255), kWhite = qRgb(255, 255, 255),
           kBlack = qRgb(0, 0, 0), kGrey = qRgb(0x80, 0x81, 0x82);

// 3 x 2, 24 bits: each row 9 bytes padded to 12.
Bmp TrueColor()
{
    // Builds to 78 bytes, 54 of headers and two rows of 12. Tests that cut or patch the file at
    // fixed places count on this layout.
    Bmp b;
    b.width = 3;
    b.height = 2;
    b.rows = {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}};
    return b;
}

// 5 x 3, 8 bits with three colours.
Bmp Paletted()
{
    // Builds to 90 bytes: the palette ends at 66, then come three rows of 5 indices and 3 padding
    // bytes. The last pixel of the top row is therefore the fourth byte from the end.
    Bmp b;
    b.width = 5;
    b.height = 3;
    b.bpp = 8;
    b.palette = {kRed, kGreen, kGrey};
    b.rows = {{0, 1, 2, 0, 1}, {2, 2, 2, 2, 2}, {1, 0, 1, 0, 2}};
    return b;
}

// Turns the outcome of a call into text, so that a call that wrongly succeeds shows up as a
// readable mismatch. Only Error is caught; another exception type passes through and fails the
// test.
std::string MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

std::string DecodeMessage(const QByteArray& bytes)
{
    return MessageOf([&] { DecodeBitmap(bytes); });
}

// The sizes are compared first, as the loops index rows by them. Each inner list must hold at
// least width entries; that is not checked. The comparison covers alpha too: qRgb sets it to 255,
// which is also what an image without alpha reports.
void ExpectPixels(const QImage& image, int width, int height, const std::vector<std::vector<QRgb>>& rows)
{
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    ASSERT_EQ(int(rows.size()), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(image.pixel(x, y), rows[std::size_t(y)][std::size_t(x)]) << "at " << x << "," << y;
}

// Makes a scratch folder the current one, as the start screen finds logo.bmp.
class InFolder {
public:
    // The folder exists before the body runs, since members are initialised first. The current
    // directory belongs to the whole process, so relative names work for Qt, for the POSIX calls
    // and for a load on another thread alike, but two unnested objects of this class would disturb
    // each other.
    InFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // Runs before the members are destroyed, so the process has left the folder by the time
    // QTemporaryDir removes it.
    ~InFolder() { QDir::setCurrent(previous_); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on. An
// existing file is truncated, so a name can be reused, and the file is closed on return, which
// flushes it before a load.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// ------------------------------------------------------------ LoadBitmapFile

// Loads on a thread of its own. Should the open wait for a writer to a pipe,
// one is opened to set it free, and the wait is a failure, not a hang.
std::string LoadMessageUnblocked(const std::string& name)
{
    // The async policy is needed: a deferred task would not start before get(), and wait_for would
    // not report a timeout for it. The name is copied into the task.
    auto load = std::async(std::launch::async, [name] { return MessageOf([&] { LoadBitmapFile(name); }); });
    if (load.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        ADD_FAILURE() << "opening " << name << " waits";
        // Succeeds if the loader is waiting as the pipe's reader, and so releases it. Without
        // O_NONBLOCK this open would itself wait if no reader were there.
        const int writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Waits for the task to finish, so no load outlives the call. After a timeout the message is
    // still returned, but the failure recorded above stands.
    return load.get();
}

// Checks which message belongs to which kind of file. What is not a regular file, after following
// links, counts as impossible to open; a regular file is judged by its content.
TEST(LoadBitmapFile, ReportsEachKindOfFile)
{
    enum class Setup { Missing, Directory, Fifo, Socket, Device, LinkToFile, DanglingLink, File };
    struct Case {
        const char* name;
        Setup setup;
        QByteArray content;
        std::string message; // empty: loads
    };
    const std::string cannotOpen = "Datei logo.bmp kann nicht geöffnet werden";
    // Cuts 16 bytes into the 40-byte info header: size, bit depth and signature are there, the
    // compression field is not.
    QByteArray cutInInfoHeader = Build(TrueColor()).left(30);
    QByteArray shortPixels = Build(TrueColor());
    // The byte removed is padding of the last stored row, not colour. A file that lacks only
    // padding still counts as short.
    shortPixels.chop(1);
    // The signature is judged once the 14 bytes of the file header are complete. 13 bytes are
    // therefore short whatever they say, 14 bytes of text are invalid, and 14 bytes starting with
    // BM are short again because the info header is missing.
    const std::vector<Case> cases = {
        {"missing", Setup::Missing, {}, cannotOpen},
        {"directory", Setup::Directory, {}, cannotOpen},
        {"named pipe without a writer", Setup::Fifo, {}, cannotOpen},
        {"socket", Setup::Socket, {}, cannotOpen},
        {"link to a device", Setup::Device, {}, cannotOpen},
        {"link to nothing", Setup::DanglingLink, {}, cannotOpen},
        {"link to a bitmap", Setup::LinkToFile, Build(TrueColor()), ""},
        {"1 byte", Setup::File, "B", kStreamRead},
        {"13 bytes", Setup::File, QByteArray("BM").append(11, '\0'), kStreamRead},
        {"14 bytes BM", Setup::File, QByteArray("BM").append(12, '\0'), kStreamRead},
        {"14 bytes text", Setup::File, "Hallo Welt, ke", kInvalid},
        {"text", Setup::File, "Hallo Welt, kein Bild", kInvalid},
        {"cut in info header", Setup::File, cutInInfoHeader, kStreamRead},
        {"pixel data short", Setup::File, shortPixels, kStreamRead},
        {"valid", Setup::File, Build(TrueColor()), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that logo.bmp from one setup cannot stand in the way of
        // the next.
        InFolder folder;
        int socket = -1;
        switch (c.setup) {
        case Setup::Missing:
            break;
        case Setup::Directory:
            ASSERT_TRUE(QDir(folder.Path(".")).mkdir("logo.bmp"));
            break;
        case Setup::Fifo:
            ASSERT_EQ(::mkfifo("logo.bmp", 0600), 0);
            break;
        case Setup::Socket: {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(socket, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The relative name matters: sun_path is a small fixed array, and a full temporary
            // path could be too long for it. The structure was zeroed, so the name is terminated.
            std::strcpy(address.sun_path, "logo.bmp");
            ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(socket, 1), 0);
            break;
        }
        case Setup::Device:
            // /dev/null opens and reads without an error and yields no bytes, just like an empty
            // file. Only a look at the kind of file leads to the expected refusal instead of an
            // empty picture.
            ASSERT_EQ(::symlink("/dev/null", "logo.bmp"), 0);
            break;
        case Setup::DanglingLink:
            ASSERT_EQ(::symlink("fehlt.bmp", "logo.bmp"), 0);
            break;
        case Setup::LinkToFile:
            // The picture has another name than the link, so loading it proves that the link is
            // followed.
            WriteFile(folder.Path("echt.bmp"), c.content);
            ASSERT_EQ(::symlink("echt.bmp", "logo.bmp"), 0);
            break;
        case Setup::File:
            WriteFile(folder.Path("logo.bmp"), c.content);
            break;
        }
        if (c.message.empty()) {
            ExpectPixels(LoadBitmapFile("logo.bmp"), 3, 2, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}});
        } else {
            // Failing cases go through the guarded load because the named pipe is among them: a
            // plain open for reading would wait for a writer forever.
            EXPECT_EQ(LoadMessageUnblocked("logo.bmp"), c.message);
        }
        // Closed only after the load, so the socket is still listening when the loader meets it.
        if (socket >= 0)
            ::close(socket);
    }
}

// No bytes at all give a null image and no error, while a single byte is already a short file.
TEST(LoadBitmapFile, EmptyFileIsAnEmptyPicture)
{
    InFolder folder;
    WriteFile(folder.Path("logo.bmp"), {});
    EXPECT_TRUE(LoadBitmapFile("logo.bmp").isNull());
}

TEST(LoadBitmapFile, NamesTheFileExactlyAsPassed)
{
    InFolder folder;
    // Nothing of this name is created. An absolute path must appear in the message in full, and
    // the next check shows that a relative one is not tidied up either.
    const std::string absolute = folder.Path("fehlt.bmp").toStdString();
    EXPECT_EQ(MessageOf([&] { LoadBitmapFile(absolute); }), "Datei " + absolute + " kann nicht geöffnet werden");
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("./unter/../logo.bmp"); }),
              "Datei ./unter/../logo.bmp kann nicht geöffnet werden");
    EXPECT_EQ(MessageOf([] { LoadBitmapFile(""); }), "Datei  kann nicht geöffnet werden");

    // A file below a plain file cannot be opened even by root.
    WriteFile(folder.Path("bild.txt"), "x");
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("bild.txt/logo.bmp"); }),
              "Datei bild.txt/logo.bmp kann nicht geöffnet werden");

    // UTF-8 names reach the file system and the message unchanged.
    WriteFile(folder.Path(QString::fromUtf8("Übung.bmp")), Build(TrueColor()));
    EXPECT_EQ(LoadBitmapFile("Übung.bmp").size(), QSize(3, 2));
}

TEST(LoadBitmapFile, UnreadableFileCannotBeOpened)
{
    InFolder folder;
    const QString path = folder.Path("logo.bmp");
    WriteFile(path, Build(TrueColor()));
    // Takes every permission from the file, after the content has been written.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    // The folder lets anyone through, so only the file's own rights refuse.
    ASSERT_TRUE(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // Declared after the folder and therefore destroyed before it, so the folder is left and
    // removed only once this object is gone.
    const testing::AsUnprivileged unprivileged;
    ASSERT_TRUE(unprivileged.unprivileged()) << "cannot act as an unprivileged user";
    // Checks the premise with a plain open. If the file could still be read, the expectation below
    // would say nothing about how the loader treats a refusal.
    ASSERT_FALSE(QFile(path).open(QIODevice::ReadOnly)) << "the file is readable after all";
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("logo.bmp"); }), "Datei logo.bmp kann nicht geöffnet werden");
}

// A read that fails is reported with the same message as a file that is too short; the message for
// files that cannot be opened is reserved for the open itself.
TEST(LoadBitmapFile, ReadFailureIsAStreamError)
{
    // Opens fine, but reading at offset 0 of our own address space fails.
    if (!QFile::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc";
    }
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("/proc/self/mem"); }), kStreamRead);
}

// Past the first read the loader goes on only as far as the headers ask.
TEST(LoadBitmapFile, LargeFilesAreReadAsFarAsTheHeadersAsk)
{
    Bmp big;
    big.width = 200;
    big.height = 150; // 90000 bytes of pixels, more than one first read
    // Colours depend on both coordinates, so a block of bytes read twice, skipped or put in the
    // wrong place changes the picture.
    for (int y = 0; y < 150; ++y) {
        big.rows.emplace_back();
        for (int x = 0; x < 200; ++x)
            big.rows.back().push_back(qRgb(x, y, (x * y) & 0xFF));
    }
    const QByteArray bytes = Build(big);
    InFolder folder;

    WriteFile(folder.Path("logo.bmp"), bytes);
    // The in-memory decoder serves as the reference: reading in several steps must give the same
    // image as having all bytes at once.
    EXPECT_EQ(LoadBitmapFile("logo.bmp"), DecodeBitmap(bytes));

    // Rows here are 600 bytes and need no padding, so the missing byte belongs to a pixel.
    WriteFile(folder.Path("kurz.bmp"), bytes.left(bytes.size() - 1));
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("kurz.bmp"); }), kStreamRead);

    QByteArray badBpp = bytes;
    Put16(badBpp, kBpp, 7);
    WriteFile(folder.Path("tiefe.bmp"), badBpp);
    EXPECT_EQ(MessageOf([] { LoadBitmapFile("tiefe.bmp"); }), kInvalid);
}

// The cap concerns where the pixels end, not how long the file is: a small picture at the start of
// a 1 GiB file loads, while pixels that begin 81 MiB in are refused even though the bytes exist.
TEST(LoadBitmapFile, HugeSparseFiles)
{
    constexpr qint64 kGiB = 1024LL * 1024 * 1024;
    struct Case {
        const char* name;
        QByteArray start;
        std::string message;
    };
    QByteArray farPixels = Build(TrueColor());
    // Removes both rows of 12 bytes and leaves the 54 bytes of headers. The copy is taken after
    // this and before the offset is patched, so the two variants differ only in the offset.
    farPixels.chop(24);
    QByteArray tooFarPixels = farPixels;
    Put32(farPixels, kOffBits, 79u * 1024 * 1024); // zeros there: black pixels
    Put32(tooFarPixels, kOffBits, 81u * 1024 * 1024);
    const std::vector<Case> cases = {
        {"bitmap then garbage", Build(TrueColor()), ""},
        {"pixels 79 MiB in", farPixels, "black"},
        {"pixels 81 MiB in", tooFarPixels, kInvalid},
        {"zeros", QByteArray(), kInvalid},
        {"not a bitmap", "Hallo Welt, kein Bild", kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InFolder folder;
        QFile file(folder.Path("logo.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.start), c.start.size());
        // Extends the file with zeros, which most file systems keep as a hole. Pixels placed there
        // read as black.
        ASSERT_TRUE(file.resize(kGiB));
        file.close();
        if (c.message.empty()) {
            ExpectPixels(LoadBitmapFile("logo.bmp"), 3, 2, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}});
        } else if (c.message == "black") {
            ExpectPixels(LoadBitmapFile("logo.bmp"), 3, 2, {{kBlack, kBlack, kBlack}, {kBlack, kBlack, kBlack}});
        } else {
            EXPECT_EQ(MessageOf([] { LoadBitmapFile("logo.bmp"); }), c.message);
        }
    }
}

// ------------------------------------------------------------ DecodeBitmap

TEST(DecodeBitmap, NoBytesIsAnEmptyPicture) { EXPECT_TRUE(DecodeBitmap(QByteArray()).isNull()); }

// Pins down the stored layout as well as the result, so that an error in Build and a matching one
// in the decoder cannot cancel out.
TEST(DecodeBitmap, TrueColorBottomUpWithRowPadding)
{
    const QByteArray bytes = Build(TrueColor());
    ASSERT_EQ(bytes.size(), 54 + 2 * 12);
    const QImage image = DecodeBitmap(bytes);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The first stored row is the bottom one.
    EXPECT_EQ(QRgb(qRgb(uchar(bytes[54 + 2]), uchar(bytes[54 + 1]), uchar(bytes[54]))), kWhite);
    ExpectPixels(image, 3, 2, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}});
}

TEST(DecodeBitmap, DecodesEachAcceptedVariant)
{
    // Each entry pairs a description with the image expected from it, top row first. The expected
    // size is taken from the rows, so they must not be empty.
    struct Case {
        const char* name;
        Bmp bmp;
        QImage::Format format;
        std::vector<std::vector<QRgb>> expected;
    };
    std::vector<Case> cases;

    cases.push_back({"8 bit", Paletted(), QImage::Format_RGB32,
                     {{kRed, kGreen, kGrey, kRed, kGreen}, {kGrey, kGrey, kGrey, kGrey, kGrey},
                      {kGreen, kRed, kGreen, kRed, kGrey}}});

    Bmp topDown = TrueColor();
    topDown.height = -2;
    cases.push_back({"top-down", topDown, QImage::Format_RGB32, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}}});

    Bmp oneBit;
    oneBit.width = 10; // two bytes a row, padded to four
    oneBit.height = 2;
    oneBit.bpp = 1;
    oneBit.palette = {kBlack, kWhite};
    // Packed highest bit first, the top row is 0x81 0x80 and two padding bytes. Its pixels run
    // past the first byte, so the step into the second is covered.
    oneBit.rows = {{1, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 0, 0, 1}};
    const QRgb B = kBlack, W = kWhite;
    cases.push_back({"1 bit", oneBit, QImage::Format_RGB32, {{W, B, B, B, B, B, B, W, W, B}, {B, W, W, W, W, W, W, B, B, W}}});

    Bmp fourBit;
    fourBit.width = 3;
    fourBit.height = -2;
    fourBit.bpp = 4;
    // All 16 entries are written although the header will say 0. If the decoder took that as no
    // palette, indices 5 and 15 would have no colour.
    fourBit.palette = std::vector<QRgb>(16, kBlack);
    fourBit.palette[5] = kRed;
    fourBit.palette[15] = kBlue;
    fourBit.colorsUsed = 0; // 0: the full 16
    fourBit.rows = {{5, 15, 0}, {15, 0, 5}};
    cases.push_back({"4 bit", fourBit, QImage::Format_RGB32, {{kRed, kBlue, kBlack}, {kBlue, kBlack, kRed}}});

    Bmp rgb555;
    rgb555.width = 3;
    rgb555.height = 1;
    rgb555.bpp = 16;
    // Five bits are stretched to eight: 31 becomes 255, and 16 becomes 16 * 255 / 31 = 131.6,
    // expected as 132. The second pixel sets the top bit and must still be pure green.
    rgb555.rows = {{0x7C00, 0x03E0 | 0x8000, 0x0010}}; // top bit unused
    cases.push_back({"16 bit 5-5-5", rgb555, QImage::Format_RGB32, {{kRed, kGreen, qRgb(0, 0, 132)}}});

    Bmp rgb565;
    rgb565.width = 2;
    rgb565.height = 1;
    rgb565.bpp = 16;
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    // Green has six bits here. The first pixel has red 31 and green 1, and 255 / 63 rounds to 4,
    // hence the expected (255, 4, 0).
    rgb565.rows = {{0xF800 | 0x0020, 0x07E0}};
    cases.push_back({"16 bit 5-6-5 bitfields", rgb565, QImage::Format_RGB32, {{qRgb(255, 4, 0), kGreen}}});

    Bmp rgb32;
    rgb32.width = 2;
    rgb32.height = 1;
    rgb32.bpp = 32;
    rgb32.rows = {{0xAB123456, 0x00FFFFFF}}; // the fourth byte is not alpha
    cases.push_back({"32 bit", rgb32, QImage::Format_RGB32, {{qRgb(0x12, 0x34, 0x56), kWhite}}});

    Bmp v5Alpha;
    v5Alpha.headerSize = 124;
    v5Alpha.width = 2;
    v5Alpha.height = 1;
    v5Alpha.bpp = 32;
    v5Alpha.compression = 3;
    // Red, green, blue, alpha, on purpose not in the usual places. 0x11223380 gives red 0x33,
    // green 0x22, blue 0x11 and alpha 0x80. The alpha mask is also what makes ARGB32 the expected
    // format.
    v5Alpha.masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
    v5Alpha.rows = {{0x11223380, 0x445566FF}};
    cases.push_back({"V5 32 bit with alpha", v5Alpha, QImage::Format_ARGB32,
                     {{qRgba(0x33, 0x22, 0x11, 0x80), qRgba(0x66, 0x55, 0x44, 0xFF)}}});

    Bmp v4 = TrueColor();
    v4.headerSize = 108;
    cases.push_back({"V4 24 bit", v4, QImage::Format_RGB32, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}}});

    Bmp v3 = Paletted();
    // The palette starts at 14 + 56 = 70 here; a decoder that assumed 54 would read header bytes
    // as colours.
    v3.headerSize = 56;
    cases.push_back({"56-byte header 8 bit", v3, QImage::Format_RGB32,
                     {{kRed, kGreen, kGrey, kRed, kGreen}, {kGrey, kGrey, kGrey, kGrey, kGrey},
                      {kGreen, kRed, kGreen, kRed, kGrey}}});

    Bmp core = TrueColor();
    core.headerSize = 12;
    cases.push_back({"core 24 bit", core, QImage::Format_RGB32, {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}}});

    Bmp core8 = Paletted();
    core8.headerSize = 12;
    // This header has no colour count, so the table always has the full size for the bit depth:
    // 256 * 3 = 768 bytes, and the pixels begin at 26 + 768 = 794.
    core8.palette.resize(256, kWhite); // three bytes an entry, always all of them
    cases.push_back({"core 8 bit", core8, QImage::Format_RGB32,
                     {{kRed, kGreen, kGrey, kRed, kGreen}, {kGrey, kGrey, kGrey, kGrey, kGrey},
                      {kGreen, kRed, kGreen, kRed, kGrey}}});

    Bmp gap = TrueColor();
    gap.gap = 10;
    // One entry of 4 bytes and a gap of 10 put the pixels at 68. Only the offset in the file
    // header tells where they are.
    gap.palette = {kBlue}; // a 24-bit file may carry a table; it is skipped
    cases.push_back({"gap and table before the pixels", gap, QImage::Format_RGB32,
                     {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = Build(c.bmp);
        bytes += "trailing bytes are ignored";
        const QImage image = DecodeBitmap(bytes);
        EXPECT_EQ(image.format(), c.format);
        ExpectPixels(image, int(c.expected[0].size()), int(c.expected.size()), c.expected);
    }
}

// Each case starts from a file that decodes and patches a single thing, usually one field, so the
// rejection can be put down to that change.
TEST(DecodeBitmap, RejectsInvalidHeaders)
{
    struct Case {
        const char* name;
        std::function<Bmp()> base;
        std::function<void(QByteArray&)> patch;
    };
    // These helpers return a patch to be run later. The inner lambda copies the offset and value,
    // since the helper's own arguments are gone by then.
    const auto set16 = [](int at, std::uint32_t v) { return [=](QByteArray& b) { Put16(b, at, v); }; };
    const auto set32 = [](int at, std::uint32_t v) { return [=](QByteArray& b) { Put32(b, at, v); }; };
    // Changes only the declared size and adds no pixels. That the result is still "invalid" shows
    // that the limits are judged before the missing bytes.
    const auto size = [](std::int32_t w, std::int32_t h) {
        return [=](QByteArray& b) {
            Put32(b, kWidth, std::uint32_t(w));
            Put32(b, kHeight, std::uint32_t(h));
        };
    };
    // Makes a generator for a 1 x 1 picture with the given masks. They start at kMasks in red,
    // green, blue, alpha order, so the table reaches blue at + 8 and alpha at + 12.
    const auto bitfields = [](std::uint16_t bpp, std::vector<std::uint32_t> masks, std::uint32_t header = 40) {
        return [=] {
            Bmp b;
            b.headerSize = header;
            b.bpp = bpp;
            b.compression = 3;
            b.masks = masks;
            b.rows = {{0}};
            return b;
        };
    };
    const auto fields16 = bitfields(16, {0x7C00, 0x03E0, 0x001F});
    const auto fields32 = bitfields(32, {0xFF0000, 0xFF00, 0xFF});
    const auto fieldsV5 = bitfields(32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 124);
    const auto core = [] {
        Bmp b = TrueColor();
        b.headerSize = 12;
        return b;
    };
    const auto oneBit = [] {
        Bmp b;
        b.bpp = 1;
        b.palette = {kBlack, kWhite};
        b.rows = {{1}};
        return b;
    };
    // The smallest useful stream: a run of one pixel with index 1, then the end of the bitmap.
    const auto rle8 = [] {
        Bmp b;
        b.bpp = 8;
        b.compression = 1;
        b.palette = {kBlack, kWhite};
        b.data = Bytes({1, 1, 0, 1});
        return b;
    };
    // Many values sit right beside a limit. Sides may be 8192, so 8193 fails; 4097 * 4096 * 4
    // bytes is 16 KiB over 64 MiB; a palette of three entries ends at 66, so pixels at 65 overlap
    // it. 65536 * 65536 is 2^32 and would pass as 0 in 32-bit arithmetic. The core cases use 18,
    // 20, 22 and 24 for width, height, planes and bit depth, because sizes take two bytes there.
    const std::vector<Case> cases = {
        {"not BM", TrueColor, set16(0, 'B' | 'N' << 8)},
        {"header size 0", TrueColor, set32(kHeaderSize, 0)},
        {"header size 41", TrueColor, set32(kHeaderSize, 41)},
        {"OS/2 64-byte header", TrueColor, set32(kHeaderSize, 64)},
        {"header size huge", TrueColor, set32(kHeaderSize, 0xFFFFFFFF)},
        {"width 0", TrueColor, set32(kWidth, 0)},
        {"negative width", TrueColor, set32(kWidth, std::uint32_t(-3))},
        {"height 0", TrueColor, set32(kHeight, 0)},
        {"planes 0", TrueColor, set16(kPlanes, 0)},
        {"planes 2", TrueColor, set16(kPlanes, 2)},
        {"bit depth 0", TrueColor, set16(kBpp, 0)},
        {"bit depth 2", TrueColor, set16(kBpp, 2)},
        {"bit depth 7", TrueColor, set16(kBpp, 7)},
        {"bit depth 64", TrueColor, set16(kBpp, 64)},
        {"core 16 bit", core, set16(24, 16)},
        {"core 32 bit", core, set16(24, 32)},
        {"core width 0", core, set16(18, 0)},
        {"core height 0", core, set16(20, 0)},
        {"core planes 3", core, set16(22, 3)},
        {"RLE8 with 4 bits", rle8, set16(kBpp, 4)},
        {"RLE8 with 24 bits", TrueColor, set32(kCompression, 1)},
        {"RLE4 with 8 bits", Paletted, set32(kCompression, 2)},
        {"top-down RLE8", rle8, set32(kHeight, std::uint32_t(-1))},
        {"RLE8 pixels past 80 MiB", rle8, set32(kOffBits, 80u * 1024 * 1024 - 1)},
        {"bitfields with 24 bits", TrueColor, set32(kCompression, 3)},
        {"JPEG", TrueColor, set32(kCompression, 4)},
        {"PNG", TrueColor, set32(kCompression, 5)},
        {"alpha bitfields", TrueColor, set32(kCompression, 6)},
        {"100000 x 100000", TrueColor, size(100000, 100000)},
        {"65536 x 65536 wraps to 0 in 32 bits", TrueColor, size(65536, 65536)},
        {"width 8193", TrueColor, size(8193, 1)},
        {"height 8193", TrueColor, size(1, 8193)},
        {"top-down height 8193", TrueColor, size(1, -8193)},
        {"height INT32_MIN", TrueColor, size(1, INT32_MIN)},
        {"4097 x 4096 over 64 MiB", TrueColor, size(4097, 4096)},
        {"8-bit palette of 257", Paletted, set32(kColorsUsed, 257)},
        {"8-bit palette of 2^32 - 1", Paletted, set32(kColorsUsed, 0xFFFFFFFF)},
        {"24-bit table of 257", TrueColor, set32(kColorsUsed, 257)},
        {"1-bit palette of 3", oneBit, set32(kColorsUsed, 3)},
        {"pixels inside the file header", TrueColor, set32(kOffBits, 0)},
        {"pixels inside the info header", TrueColor, set32(kOffBits, 40)},
        {"pixels inside the palette", Paletted, set32(kOffBits, 54 + 3 * 4 - 1)},
        {"pixel offset 2^32 - 1", TrueColor, set32(kOffBits, 0xFFFFFFFF)},
        {"pixels past 80 MiB", TrueColor, set32(kOffBits, 80u * 1024 * 1024)},
        {"zero red mask", fields16, set32(kMasks, 0)},
        {"zero blue mask in a V5 header", fieldsV5, set32(kMasks + 8, 0)},
        {"overlapping masks", fields32, set32(kMasks + 4, 0x00FFFF)},
        {"mask with a hole", fields32, set32(kMasks, 0xF0F00000)},
        {"16-bit mask beyond 16 bits", fields16, set32(kMasks, 0x1F0000)},
        {"alpha overlaps blue", fieldsV5, set32(kMasks + 12, 0x1FF)},
        {"alpha with a hole", fieldsV5, set32(kMasks + 12, 0x81000000)},
        {"index past the palette", Paletted, [](QByteArray& b) { b[b.size() - 4] = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = Build(c.base());
        // Makes sure that the unpatched file is accepted; otherwise a faulty base would make the
        // case pass for the wrong reason.
        ASSERT_NO_THROW(DecodeBitmap(bytes));
        c.patch(bytes);
        EXPECT_EQ(DecodeMessage(bytes), kInvalid);
    }
}

TEST(DecodeBitmap, ShortInputIsAStreamError)
{
    EXPECT_EQ(DecodeMessage("B"), kStreamRead);
    EXPECT_EQ(DecodeMessage("Hallo Welt, k"), kStreamRead); // 13 bytes: too short to judge
    EXPECT_EQ(DecodeMessage(QByteArray("BM").append(12, '\0')), kStreamRead);
    EXPECT_EQ(DecodeMessage("Hallo Welt, ke"), kInvalid);

    QByteArray declaresMore = Build(TrueColor());
    // The header now asks for a third row of 12 bytes that the file does not have. Nothing in the
    // header itself is wrong, so the file is short.
    Put32(declaresMore, kHeight, 3);
    EXPECT_EQ(DecodeMessage(declaresMore), kStreamRead);

    QByteArray topDownShort = Build(TrueColor());
    Put32(topDownShort, kHeight, std::uint32_t(-3));
    EXPECT_EQ(DecodeMessage(topDownShort), kStreamRead);

    // Sound headers and caps: the pixels are merely missing.
    QByteArray offsetPastTheEnd = Build(TrueColor());
    Put32(offsetPastTheEnd, kOffBits, std::uint32_t(offsetPastTheEnd.size() + 1));
    EXPECT_EQ(DecodeMessage(offsetPastTheEnd), kStreamRead);
    // 79 MiB is still within the cap, so the verdict stays "short". The header tests show the
    // other side: an offset of 80 MiB is invalid, although those bytes are missing as well.
    Put32(offsetPastTheEnd, kOffBits, 79u * 1024 * 1024);
    EXPECT_EQ(DecodeMessage(offsetPastTheEnd), kStreamRead);

    // The cut counts, not a bad index in the rows before it.
    QByteArray badIndexThenCut = Build(Paletted());
    // Offset 66 is the first stored pixel, the left one of the bottom row. The palette has indices
    // 0 to 2, so 3 is bad, as the next check confirms on the complete file.
    badIndexThenCut[54 + 3 * 4] = 3;
    ASSERT_EQ(DecodeMessage(badIndexThenCut), kInvalid);
    // Takes away one padding byte. The decoder must not report the bad index, which it could meet
    // first, before it knows that all rows are there.
    badIndexThenCut.chop(1);
    EXPECT_EQ(DecodeMessage(badIndexThenCut), kStreamRead);
}

// Whatever a cut-off file has left, it is short, not invalid: cut anywhere,
// in the headers, the palette, a gap before the pixels, the pixels or the
// run-length data, and read from a file as from memory.
TEST(DecodeBitmap, EveryPrefixOfAValidFileIsAStreamError)
{
    Bmp fields;
    fields.bpp = 16;
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.rows = {{0xFFFF}};
    Bmp core = Paletted();
    core.headerSize = 12;
    // With 4 bits this header implies 16 entries, so the three colours are filled up. The indices
    // of the borrowed rows are at most 2 and fit into 4 bits.
    core.palette.resize(16);
    core.bpp = 4;
    Bmp v5 = TrueColor();
    v5.headerSize = 124;
    Bmp gap = Paletted();
    gap.gap = 7;
    Bmp tableAndGap = TrueColor();
    tableAndGap.palette = {kBlue, kRed}; // optional with 24 bits
    tableAndGap.gap = 5;
    Bmp rle8;
    rle8.width = 5;
    rle8.height = 2;
    rle8.bpp = 8;
    rle8.compression = 1;
    rle8.palette = {kBlack, kWhite, kRed};
    rle8.gap = 3;
    // Holds each kind of code, so that cuts fall inside all of them: a run, an absolute run of
    // three with its padding byte, an end of line, a move by (1, 0), another run and the end of
    // the bitmap. Losing only the last byte already removes the end code.
    rle8.data = Bytes({2, 1, 0, 3, 2, 1, 2, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 1});
    Bmp rle4 = rle8;
    rle4.bpp = 4;
    rle4.compression = 2;
    // The absolute run of five takes three bytes, the last half-used, and one more byte to reach
    // an even length. Palette and gap come from the 8-bit description.
    rle4.data = Bytes({5, 0x12, 0, 0, 0, 5, 0x21, 0x02, 0x10, 0, 0, 1});

    InFolder folder;
    for (const Bmp& bmp : {TrueColor(), Paletted(), fields, core, v5, gap, tableAndGap, rle8, rle4}) {
        const QByteArray whole = Build(bmp);
        ASSERT_NO_THROW(DecodeBitmap(whole));
        // Starts at 1 because no bytes at all count as an empty picture, and stops before the full
        // length, which decodes.
        for (int length = 1; length < whole.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << "header " << bmp.headerSize << ", " << bmp.bpp << " bits, " << length
                                            << " of " << whole.size() << " bytes");
            EXPECT_EQ(DecodeMessage(whole.left(length)), kStreamRead);
            WriteFile(folder.Path("logo.bmp"), whole.left(length));
            EXPECT_EQ(MessageOf([] { LoadBitmapFile("logo.bmp"); }), kStreamRead);
        }
    }
}

// ------------------------------------------------------------ run-length data

// Sixteen colours, told apart by index.
std::vector<QRgb> Palette16()
{
    // Red is the index times 17, from 0 to 255, so no two entries are equal and a wrong index
    // always shows.
    std::vector<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours.push_back(qRgb(i * 17, 255 - i * 17, (i * 67) & 0xFF));
    return colours;
}

TEST(DecodeBitmap, RunLengthData)
{
    struct Case {
        const char* name;
        int bpp;
        int width;
        int height;
        QByteArray data;
        std::vector<std::string> expected; // top row first, a hex digit a pixel; empty: message
        std::string message = "";
        // Number of palette entries written and declared. It must not exceed the 16 colours
        // available; 2 makes index 2 and above invalid.
        std::uint32_t colorsUsed = 16;
    };
    // Codes are in file order, bottom line first, while the expected rows start at the top. In the
    // third case, one pixel of index 1 is set at the bottom left, a move by (2, 2) leads to x = 3
    // on the top line, and two pixels of index 7 follow: "10000" below, "00077" above. Rows may be
    // written up to their padded width: with 5 pixels that is 8, so a run of 7 is cut and a run of
    // 9 is invalid. An index in the padding is not checked against the palette.
    const std::vector<Case> cases = {
        {"runs, end of every line, then end of bitmap", 8, 5, 3,
         Bytes({3, 1, 2, 2, 0, 0, 5, 3, 0, 0, 1, 4, 4, 5, 0, 0, 0, 1}), {"45555", "33333", "11122"}},
        {"absolute runs, the odd one padded", 8, 5, 2, Bytes({0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 0, 4, 5, 6, 7, 8, 1, 9, 0, 1}),
         {"56789", "12344"}},
        {"skipped by a move: index 0", 8, 5, 3, Bytes({1, 1, 0, 2, 2, 2, 2, 7, 0, 1}), {"00077", "00000", "10000"}},
        {"end of line and of bitmap early: index 0", 8, 5, 3, Bytes({2, 5, 0, 0, 1, 6, 0, 1}),
         {"00000", "60000", "55000"}},
        {"move to the end of the padded row", 8, 3, 2, Bytes({1, 1, 0, 2, 3, 0, 0, 0, 3, 2, 0, 1}), {"222", "100"}},
        {"runs into the row's padding: dropped there", 8, 5, 1, Bytes({7, 1, 1, 16, 0, 1}), {"11111"}},
        {"move to the line above the top", 8, 2, 1, Bytes({0, 2, 0, 1, 0, 1}), {"00"}},
        {"RLE4 runs alternate the two halves", 4, 5, 1, Bytes({5, 0x12, 0, 1}), {"12121"}},
        {"RLE4 absolute runs padded to 16 bits", 4, 7, 2,
         Bytes({0, 3, 0x34, 0x50, 4, 0x67, 0, 0, 0, 5, 0x9A, 0xBC, 0xD0, 0, 2, 0xEF, 0, 1}),
         {"9ABCDEF", "3456767"}},
        {"RLE4 halves that no pixel uses", 4, 4, 1, Bytes({0, 3, 0x10, 0x1F, 1, 0x1F, 0, 1}), {"1011"}, "", 2},
        {"run past the padded row", 8, 5, 1, Bytes({9, 1, 0, 1}), {}, kInvalid},
        {"absolute run past the padded row", 8, 5, 1, Bytes({3, 1, 0, 6, 1, 2, 3, 4, 5, 6, 0, 1}), {}, kInvalid},
        {"RLE4 run past the padded row", 4, 3, 1, Bytes({9, 0x11, 0, 1}), {}, kInvalid},
        {"run above the top", 8, 2, 1, Bytes({1, 1, 0, 0, 1, 1, 0, 1}), {}, kInvalid},
        {"end of line above the top", 8, 2, 1, Bytes({0, 0, 0, 0, 0, 1}), {}, kInvalid},
        {"move past the padded row", 8, 3, 2, Bytes({1, 1, 0, 2, 4, 0, 0, 1}), {}, kInvalid},
        {"move past the top", 8, 3, 2, Bytes({0, 2, 0, 3, 0, 1}), {}, kInvalid},
        {"move beside the line above the top", 8, 3, 1, Bytes({0, 2, 1, 1, 0, 1}), {}, kInvalid},
        {"index past the palette", 8, 2, 1, Bytes({1, 16, 0, 1}), {}, kInvalid},
        {"RLE4 index past the palette", 4, 2, 1, Bytes({2, 0x15, 0, 1}), {}, kInvalid, 2},
        {"RLE4 absolute index past the palette", 4, 3, 1, Bytes({0, 3, 0x01, 0x20, 0, 1}), {}, kInvalid, 2},
        {"index past the palette, then the data ends", 8, 2, 1, Bytes({1, 16, 1, 0}), {}, kStreamRead},
    };
    const std::vector<QRgb> colours = Palette16();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bmp b;
        b.width = c.width;
        b.height = c.height;
        b.bpp = std::uint16_t(c.bpp);
        // Compression 1 is run-length data with 8 bits, 2 the kind with 4 bits.
        b.compression = c.bpp == 8 ? 1 : 2;
        b.palette.assign(colours.begin(), colours.begin() + c.colorsUsed);
        b.data = c.data;
        const QByteArray bytes = Build(b);
        // A case with a message has no expected rows, so it must end here.
        if (!c.message.empty()) {
            EXPECT_EQ(DecodeMessage(bytes), c.message);
            continue;
        }
        std::vector<std::vector<QRgb>> rows;
        // Each character is one hex digit, so 'A' stands for palette entry 10.
        for (const std::string& row : c.expected) {
            rows.emplace_back();
            for (char digit : row)
                rows.back().push_back(colours[std::size_t(std::stoi(std::string(1, digit), nullptr, 16))]);
        }
        const QImage image = DecodeBitmap(bytes);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        ExpectPixels(image, c.width, c.height, rows);
    }
}

// Written by ImageMagick (convert ... BMP3:, 256 colours), each beside the
// pixels its own reader takes from it (convert x.bmp -compress none x.ppm).
TEST(LoadBitmapFile, ReadsRunLengthFilesAsImageMagickDoes)
{
    for (const char* name : {"rle8_plasma", "rle8_runs", "rle8_blocks"}) {
        SCOPED_TRACE(name);
        const QString base = QStringLiteral(ORBISK_TEST_DATA "/") + QLatin1String(name);
        QFile file(base + ".bmp");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must reach past the compression field before a byte of it is looked at.
        ASSERT_GE(bytes.size(), kCompression + 4);
        // Were the sample stored plain, the comparison would pass without touching the run-length
        // code.
        ASSERT_EQ(bytes[kCompression], 1) << "not RLE8";
        const QImage expected(base + ".ppm");
        ASSERT_FALSE(expected.isNull());
        // The reference is brought to the loader's format, so that the comparison is about pixels
        // and not about how the PPM reader stores them.
        EXPECT_EQ(LoadBitmapFile((base + ".bmp").toStdString()), expected.convertToFormat(QImage::Format_RGB32));
    }
}

// Rows of palette indices as RLE8: absolute runs where three pixels or more
// are left, single pixels otherwise.
QByteArray EncodeRle8(const std::vector<std::vector<std::uint32_t>>& topRowFirst)
{
    QByteArray out;
    // From the last row to the first, because run-length data is stored bottom-up.
    for (auto row = topRowFirst.rbegin(); row != topRowFirst.rend(); ++row) {
        for (std::size_t x = 0; x < row->size();) {
            // The count is a single byte. A row of 301 is split into 255 and 46.
            const std::size_t n = std::min<std::size_t>(255, row->size() - x);
            // After a zero byte the values 0, 1 and 2 mean end of line, end of bitmap and move, so
            // an absolute run needs at least three pixels. One or two left over are written as
            // runs of length 1.
            if (n >= 3) {
                out += Bytes({0, int(n)});
                for (std::size_t i = 0; i < n; ++i)
                    out += char((*row)[x + i]);
                // Absolute runs are padded to an even number of bytes; without this the next code
                // would be read one byte too early.
                if (n % 2 == 1)
                    out += '\0';
            } else {
                for (std::size_t i = 0; i < n; ++i)
                    out += Bytes({1, int((*row)[x + i])});
            }
            x += n;
        }
        out += Bytes({0, 0});
    }
    // The top row gets an end of line as well, which leaves the position on the line above the
    // top. The end code is allowed there.
    return out + Bytes({0, 1});
}

// Run-length data far longer than what the loader reads at a time, its
// codes falling across each boundary, against the same pixels stored plain.
TEST(LoadBitmapFile, LongRunLengthDataMatchesThePlainFile)
{
    Bmp plain;
    plain.width = 301;
    plain.height = 260;
    plain.bpp = 8;
    for (int i = 0; i < 256; ++i)
        plain.palette.push_back(qRgb(i, 255 - i, (i * 37) & 0xFF));
    for (int y = 0; y < plain.height; ++y) {
        plain.rows.emplace_back();
        // Neighbouring pixels differ and each row is shifted against the one before, so a code
        // misread at a boundary cannot yield the right picture by chance.
        for (int x = 0; x < plain.width; ++x)
            plain.rows.back().push_back(std::uint32_t(x * 7 + y * 3) & 0xFF);
    }
    Bmp rle = plain;
    rle.compression = 1;
    rle.data = EncodeRle8(plain.rows);
    // Build writes rows after the run-length data, so they have to go. The encoder has used them
    // by then.
    rle.rows.clear();
    const QByteArray rleBytes = Build(rle);
    // A row takes 258 + 48 + 2 = 308 bytes, which makes about 80 KB for 260 rows. The check keeps
    // the test meaningful if the size is changed: shorter data might fit into one read.
    ASSERT_GT(rleBytes.size(), 64 * 1024);

    const QImage expected = DecodeBitmap(Build(plain));
    InFolder folder;
    WriteFile(folder.Path("logo.bmp"), rleBytes);
    EXPECT_EQ(LoadBitmapFile("logo.bmp"), expected);
    EXPECT_EQ(DecodeBitmap(rleBytes), expected);
}

// Run-length data, too, must end within the file cap; a sparse file keeps
// the test small.
TEST(LoadBitmapFile, RunLengthDataEndsWithinTheCap)
{
    Bmp b;
    b.bpp = 8;
    b.compression = 1;
    b.palette = {kBlue};
    const QByteArray stream = Bytes({0, 2, 0, 0, 0, 1}); // a move by nothing, then the end
    // The end is the position just after the last byte of the stream. Ending exactly at the cap is
    // accepted, one byte later is not.
    for (const auto& [end, message] : std::vector<std::pair<qint64, std::string>>{
             {MaxBitmapFileBytes, ""}, {MaxBitmapFileBytes + 1, kInvalid}}) {
        SCOPED_TRACE(end);
        QByteArray headers = Build(b);
        // Places the six bytes so that the last of them is at end - 1. The offset alone is below
        // the cap in both cases; only the end of the data decides.
        Put32(headers, kOffBits, std::uint32_t(end - stream.size()));
        InFolder folder;
        QFile file(folder.Path("logo.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(headers), headers.size());
        // Seeking past the end before writing leaves a hole between the headers and the stream, so
        // hardly any disk space is used.
        ASSERT_TRUE(file.seek(end - stream.size()));
        ASSERT_EQ(file.write(stream), stream.size());
        file.close();
        if (message.empty()) {
            // The stream sets no pixel, so the single one keeps index 0, the palette's blue.
            ExpectPixels(LoadBitmapFile("logo.bmp"), 1, 1, {{kBlue}});
        } else {
            EXPECT_EQ(MessageOf([] { LoadBitmapFile("logo.bmp"); }), message);
        }
    }
}

TEST(DecodeBitmap, CapsAreInclusive)
{
    Bmp atCap;
    atCap.width = 8192;
    atCap.height = 2048; // 8192 * 2048 * 4 bytes = 64 MiB exactly
    // One bit a pixel keeps the file at about 2 MiB while the decoded image, with 4 bytes a pixel,
    // reaches the limit. The cap is on the image, not on the stored rows.
    atCap.bpp = 1;
    atCap.palette = {kBlack, kWhite};
    // Empty rows are packed as zeros, index 0. Only the top left pixel is set, so the two corners
    // checked below also show that the rows are the right way up.
    atCap.rows.assign(2048, {});
    atCap.rows.front() = {1};
    QByteArray bytes = Build(atCap);
    const QImage image = DecodeBitmap(bytes);
    ASSERT_EQ(image.size(), QSize(8192, 2048));
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_EQ(image.pixel(8191, 2047), kBlack);

    Put32(bytes, kHeight, 2049);
    // Adds the 1024 bytes of the extra row. The file is complete again, and only the size cap can
    // be the reason for the refusal.
    bytes.append(1024, '\0');
    EXPECT_EQ(DecodeMessage(bytes), kInvalid);
}

} // namespace
} // namespace orbisk
