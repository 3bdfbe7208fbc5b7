// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Error.h"
#include "platform/ImageFile.h"
#include "FileTesting.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// Lossless formats must return this picture exactly. The red block covers columns 16 to 47 and
// rows 12 to 35; the blue line is drawn last and crosses it.
QImage Sample()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 12; y < 36; ++y)
        for (int x = 16; x < 48; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // Integer division spreads 48 rows over 64 columns: x = 0 gives row 0, x = 20 gives 940 / 63 =
    // 14, and x = 63 gives row 47, so the line ends in the corner.
    for (int x = 0; x < 64; ++x)
        image.setPixel(x, x * 47 / 63, qRgb(0, 0, 255));
    return image;
}

// The error's text, or empty when none was raised.
std::string MessageOf(const QImage& image, const QString& fileName)
{
    // Only Error is turned into text. An exception of another type passes through and fails the
    // test that called this.
    try {
        SaveImageFile(image, fileName);
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

QStringList Entries(const QString& folder)
{
    // Hidden and system entries are included so that a leftover temporary file is found even if
    // its name starts with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::string Expected(const QString& fileName, const char* reason)
{
    // The path is converted to UTF-8, the encoding the tests also use when they read error texts
    // back.
    return "Datei " + fileName.toStdString() + " kann nicht gespeichert werden: " + reason;
}

TEST(ImageFile, NamesWithoutAnEndingGetPng)
{
    // The given spelling is kept, capitals included. A dot in a folder name does not count, and
    // neither do digits after a dot: "Versuch 2.5" has no ending and gets one.
    const struct {
        const char* given;
        const char* saved;
    } cases[] = {
        {"bild", "bild.png"},           {"bild.png", "bild.png"},         {"Bild.PNG", "Bild.PNG"},
        {"bild.jpg", "bild.jpg"},       {"bild.jpeg", "bild.jpeg"},       {"bild.JPG", "bild.JPG"},
        {"bild.bmp", "bild.bmp"},       {"ordner.jpg/bild", "ordner.jpg/bild.png"},
        {"Zeigerdiagramm-4-2,5-132", "Zeigerdiagramm-4-2,5-132.png"}, {"Versuch 2.5", "Versuch 2.5.png"},
        {"Zeigerdiagramm-4-2.5-132", "Zeigerdiagramm-4-2.5-132.png"},
        // An ending we do not write stays, and saving refuses it.
        {"bild.txt", "bild.txt"},       {"bild.gif", "bild.gif"},         {"bild.tar.gz", "bild.tar.gz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithImageEnding(QString::fromUtf8(c.given)), QString::fromUtf8(c.saved)) << c.given;
}

TEST(ImageFile, TheEndingChoosesTheFormatAndThePixelsComeBack)
{
    const struct {
        const char* name;
        QByteArray format;
        // Tells the lossless formats, compared pixel by pixel, from JPEG, where only a colour is
        // checked roughly.
        bool exact;
    } cases[] = {
        {"bild.png", "png", true},
        {"Bild.PNG", "png", true},
        {"bild.bmp", "bmp", true},
        {"bild.jpg", "jpeg", false},
        {"bild.jpeg", "jpeg", false},
    };
    const QImage image = Sample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the listing after saving must hold exactly one name. A
        // leftover part file or a changed spelling of the ending would show there.
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QString::fromUtf8(c.name));
        SaveImageFile(image, path);
        EXPECT_EQ(Entries(scratch.path()), QStringList{QString::fromUtf8(c.name)});
        QImageReader reader(path);
        // Both JPEG endings must come back under the one format name.
        EXPECT_EQ(reader.format(), c.format);
        // Images in different pixel formats do not compare equal, so the picture is brought to the
        // sample's format first.
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        // A failed read gives a null image of size 0 x 0. This stops the test before pixels are
        // taken from it.
        ASSERT_EQ(back.size(), image.size());
        if (c.exact) {
            EXPECT_EQ(back, image);
        } else {
            // JPEG keeps the picture, not every pixel: the red block stays red.
            EXPECT_GT(qRed(back.pixel(20, 30)), 180);
            // Pixel (20, 30) lies inside the red block and 16 rows below the blue line, which
            // passes row 14 there, so JPEG's blurring of edges hardly reaches it.
            EXPECT_LT(qGreen(back.pixel(20, 30)), 100);
        }
    }
}

TEST(ImageFile, AFileThatExistsIsReplacedWhole)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath("bild.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is no picture, so a successful read proves that the new one took its place.
    // It is also longer than the sample's raw pixels, 64 x 48 x 4 = 12 288 bytes.
    old.write(QByteArray(100000, 'x'));
    // Closed before saving, so that no buffered bytes are written to the path later.
    old.close();
    SaveImageFile(Sample(), path);
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), Sample());
    EXPECT_EQ(Entries(scratch.path()), QStringList{"bild.png"});
}

TEST(ImageFile, AFileThatCannotBeWrittenLeavesNothingAndSaysWhy)
{
    QTemporaryDir scratch;
    QFile plain(scratch.filePath("text.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The folder's name has an ending that can be saved, so the refusal comes from the folder and
    // not from the ending.
    ASSERT_TRUE(QDir(scratch.path()).mkdir("ordner.png"));
    // The state to compare with is taken once the text file and the folder exist; every failed
    // save must leave exactly these two.
    const QStringList before = Entries(scratch.path());

    const struct {
        const char* what;
        QString fileName;
        const char* reason;
        // Rows without an image use the sample. Only the last row gives its own, a null image.
        QImage image = Sample();
    } cases[] = {
        {"a name that is a folder", scratch.filePath("ordner.png"), "unter diesem Namen gibt es einen Ordner"},
        {"a folder that is a file", scratch.filePath("text.txt/bild.png"), "den Ordner gibt es nicht"},
        {"a folder that is missing", scratch.filePath("fehlt/bild.png"), "den Ordner gibt es nicht"},
        {"an ending we do not write", scratch.filePath("bild.gif"),
         "unbekanntes Bildformat; gespeichert werden PNG, JPEG und BMP"},
        // Nobody may create files in sysfs, root neither.
        {"a folder without write permission", "/sys/bild.png", "keine Schreibberechtigung"},
        // The writer refuses; JPEG also refuses pictures wider than 65 535.
        {"a picture the writer refuses", scratch.filePath("leer.jpg"), "das Bild kann nicht als JPEG geschrieben werden",
         QImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MessageOf(c.image, c.fileName), Expected(c.fileName, c.reason));
        EXPECT_EQ(Entries(scratch.path()), before);
        // The listing of the scratch folder does not look inside subfolders, so a part file
        // dropped into this one needs its own check.
        EXPECT_TRUE(Entries(scratch.filePath("ordner.png")).isEmpty());
    }
    // This path lies outside the scratch folder, where the listings above cannot see it.
    EXPECT_FALSE(QFileInfo::exists("/sys/bild.png"));
}

using testing::FileSizeLimit;

TEST(ImageFile, AWriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoPart)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath("bild.bmp");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Three bytes that are easy to recognise: a save that touched the old file before it succeeded
    // would change them.
    old.write("alt");
    old.close();

    // Declared outside the block so that it outlives the limit, which has to end before the checks
    // run.
    std::string message;
    {
        // The pixel data alone takes 64 x 48 x 3 = 9 216 bytes, so the limit is reached after
        // writing has begun, not at the first byte.
        const FileSizeLimit limit(1000);
        // 64 x 48 as BMP is over 9 000 bytes.
        message = MessageOf(Sample(), path);
    }
    EXPECT_EQ(message, Expected(path, "die Datei wird zu groß"));
    EXPECT_EQ(Entries(scratch.path()), QStringList{"bild.bmp"});
    // The file object was closed above and can be opened again, this time to read what is now at
    // the path.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
}

// The disk fills up early or late in the writing, in every format: the
// reason is the system's, never an unknown error.
TEST(ImageFile, ADiskThatFillsUpIsNamedAsTheReasonInEveryFormat)
{
    // Noise does not compress: each format writes well over 100 000 bytes.
    QImage noisy(400, 300, QImage::Format_RGB32);
    // A fixed start value gives the same noise in every run, so a failure can be repeated. The
    // arithmetic wraps at 32 bits, which is well defined for unsigned values.
    quint32 state = 12345;
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The shift drops the low bits, which repeat after short periods in a generator of
            // this kind, and leaves 24 bits for the three colours.
            noisy.setPixel(x, y, state >> 8);
        }
    QTemporaryDir scratch;
    for (const char* name : {"bild.bmp", "bild.jpg", "bild.png"})
        for (rlim_t bytes : {0, 10, 1000, 20000, 100000}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(bytes) + " bytes");
            const QString path = scratch.filePath(QString::fromLatin1(name));
            std::string message;
            {
                const FileSizeLimit limit(bytes);
                message = MessageOf(noisy, path);
            }
            EXPECT_EQ(message, Expected(path, "die Datei wird zu groß"));
            // All passes share one folder, so it must be empty again after each. Otherwise the
            // next pass would meet an old file.
            EXPECT_TRUE(Entries(scratch.path()).isEmpty());
        }
}

TEST(ImageFile, SystemErrorsAreNamedInGerman)
{
    // The reason is looked up from the system's message text, not from the number, so each number
    // is turned into that text first. Several numbers may share one wording, as EACCES and EPERM
    // do.
    const struct {
        int number;
        const char* reason;
    } cases[] = {
        {ENOSPC, "der Datenträger ist voll"},       {EDQUOT, "der Speicherplatz ist erschöpft"},
        {EACCES, "keine Schreibberechtigung"},       {EPERM, "keine Schreibberechtigung"},
        {EROFS, "der Datenträger ist schreibgeschützt"}, {ENOENT, "den Ordner gibt es nicht"},
        {ENOTDIR, "den Ordner gibt es nicht"},       {EISDIR, "unter diesem Namen gibt es einen Ordner"},
        {EFBIG, "die Datei wird zu groß"},           {ENAMETOOLONG, "der Name ist zu lang"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorReason(qt_error_string(c.number)), QString::fromUtf8(c.reason))
            << c.number;
    // What we have no words for is passed on as the system says it.
    EXPECT_EQ(FileErrorReason(qt_error_string(EIO)), qt_error_string(EIO));
}

// HOME and the XDG folders as a test sets them, put back afterwards.
class ScopedHome {
public:
    // The old values are read in the initialiser list, before the body changes the environment.
    // The separate flag is needed because qgetenv returns an empty array both for an unset and for
    // an empty variable.
    explicit ScopedHome(const QString& home)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")), hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        // Without this variable the configuration is looked up in .config below HOME, where the
        // test puts its own file.
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~ScopedHome()
    {
        qputenv("HOME", home_);
        // A variable that was not set before stays unset; writing an empty value would not be the
        // same state.
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    QByteArray home_;
    QByteArray config_;
    bool hadConfig_;
};

TEST(ImageFile, PicturesAreSuggestedInThePicturesFolderElseAtHome)
{
    QTemporaryDir home;
    // Declared after the folder and so destroyed before it: HOME no longer points there when the
    // folder is removed.
    const ScopedHome scoped(home.path());
    EXPECT_EQ(PicturesFolder(), home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir("Pictures"));
    EXPECT_EQ(PicturesFolder(), home.filePath("Pictures"));
    // The user's own name for the folder counts.
    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    ASSERT_TRUE(QDir(home.path()).mkdir("Bilder"));
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // Both Pictures and Bilder exist by now, so the answer can only come from this entry.
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Closing flushes the entry to disk, where the next call has to find it.
    dirs.close();
    EXPECT_EQ(PicturesFolder(), home.filePath("Bilder"));
}

TEST(SaveFileChoosers, TheInnermostLivingScopeAnswersAndAnEmptyOneIsRefused)
{
    // Each chooser ignores its arguments and returns its own name, which shows who answered. The
    // captured pointer refers to a string literal and stays valid.
    const auto answering = [](const char* name) {
        return [name](QWidget*, const QString&) { return QString::fromUtf8(name); };
    };
    // Scopes may end in either order. Ending the outer one first must not disturb the inner one,
    // which is the newer.
    for (const bool endInnerFirst : {true, false}) {
        SCOPED_TRACE(endInnerFirst ? "inner ends first" : "outer ends first");
        const SaveFileChooserScope base{answering("base")};
        // Held by pointers so that they can end out of order; plain local objects could only end
        // in reverse order of creation.
        auto outer = std::make_unique<SaveFileChooserScope>(answering("outer"));
        auto inner = std::make_unique<SaveFileChooserScope>(answering("inner"));
        EXPECT_EQ(ChooseSaveFile(nullptr, {}), "inner");
        (endInnerFirst ? inner : outer).reset();
        EXPECT_EQ(ChooseSaveFile(nullptr, {}), endInnerFirst ? "outer" : "inner");
        try {
            const SaveFileChooserScope empty{SaveFileChooser{}};
            ADD_FAILURE() << "an empty chooser was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "SaveFileChooserScope: empty save file chooser");
        }
        EXPECT_EQ(ChooseSaveFile(nullptr, {}), endInnerFirst ? "outer" : "inner") << "the refused one left nothing";
        // One of the two is already null at this point, and resetting it again does nothing.
        // Afterwards only the base is left to answer.
        inner.reset();
        outer.reset();
        EXPECT_EQ(ChooseSaveFile(nullptr, {}), "base");
    }
}

} // namespace
} // namespace orbisk
