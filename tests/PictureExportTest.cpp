// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QImageReader>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "forms/Picture.h"
#include "platform/ImageFile.h"
#include "platform/WidgetPicture.h"
#include "FileTesting.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// The values are handed to selectMode as plain numbers, so they must stay in step with the order
// of the modes in the window.
enum GraphMode { StepByStep = 0, WholeCurve = 1, NoGraph = 2 };

using testing::SaveAnswer;

// Hidden entries are included so that a temporary file left by a save would show up. QDir sorts by
// name by default, which is why the expected lists are in alphabetical order.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// ASSERT_NE needs a function returning void and leaves just this helper. If the action is missing,
// the calling test is marked as failed but runs on.
void Trigger(TForm1& form, const char* action)
{
    QAction* found = Find<QAction>(&form, action);
    ASSERT_NE(found, nullptr);
    found->trigger();
}

// The picture takes the user's way, through the menu action and the clipboard. Both this and
// ScreenGrab convert to RGB32, so comparing the two images is a comparison of pixels and not of
// formats.
QImage Copied(TForm1& form)
{
    Trigger(form, "BildKopieren1");
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// The window's own picture of an area of its client, with the controls that
// lie in it taken away.
QImage ScreenGrab(TForm1& form, const testing::MainWindowControls& controls, QRect area)
{
    QWidget* client = Find<QWidget>(&form, "ClientArea");
    QWidget* const hidden[] = {controls.check, controls.sweepButton, controls.modes};
    for (QWidget* control : hidden)
        control->hide();
    // Rendering the client includes its visible children, so the controls must be hidden before
    // this line. They are shown again afterwards because the same window goes on to further cases.
    const QImage grabbed = client->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    for (QWidget* control : hidden)
        control->show();
    return grabbed;
}

class PictureExport : public ::testing::Test,
                      protected testing::ShownMainWindow,
                      protected testing::MainWindowControls {
protected:
    // Base classes are constructed in the order they are declared: the window has to exist before
    // the controls can be looked up in its form. The pixel areas used in the tests belong to this
    // window size.
    PictureExport() : ShownMainWindow({1000, 720}), MainWindowControls(form.get()) {}

    // Count and length are passed as text, as a user would type them, so a test can also enter
    // something that is not a number.
    void show(const char* count, const char* length, int angle)
    {
        set(count, length, angle);
        form->Button1click();
        testing::Settle();
    }

    // These three bind the helpers above to the fixture's window. The helpers take a form
    // themselves because some tests work with a second window or one of their own.
    void trigger(const char* action) { Trigger(*form, action); }
    QImage copied() { return Copied(*form); }
    QImage screenGrab(QRect area) { return ScreenGrab(*form, *this, area); }
};

TEST_F(PictureExport, TheFileMenuCopiesAndSavesBeforeItsEnd)
{
    auto* menu = Find<QMenu>(form.get(), "Datei1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    // An action without an object name appears as an empty string, as the one before the last
    // separator does; separators are written as a dash.
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(items, (QStringList{"Zeichne", "Neu1", "GraphLoeschen1", "WinkelEingeben1", "BildKopieren1", "BildSpeichern1", "-",
                            "SzeneOeffnen1", "SzeneSpeichern1", "", "-", "Ende1"}));
}

TEST_F(PictureExport, TheCopiedPictureIsTheScreensDiagramAndGraphWithACaption)
{
    const struct {
        const char* what;
        int mode;
        QRect area;
    } cases[] = {
        // From the diagram's top left corner to the graph's and the marker's
        // right edge, the gap between them as on the screen.
        {"with the graph", StepByStep, {8, 152, 977, 505}},
        {"with the whole curve", WholeCurve, {8, 152, 977, 505}},
        {"without the graph", NoGraph, {8, 152, 705, 505}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        selectMode(c.mode);
        // The mode is selected before drawing. For the whole curve the second button has to be
        // pressed as well, and after the chain is drawn.
        show("4", "3", 132);
        if (c.mode == WholeCurve)
            form->Button2Click();
        const QImage picture = copied();
        const int captionHeight = CaptionHeight(*form);
        ASSERT_EQ(picture.size(), c.area.size() + QSize(0, captionHeight));
        EXPECT_EQ(picture.copy(0, 0, c.area.width(), c.area.height()), screenGrab(c.area));

        // One line of the caption below, in the window's font, on the
        // window's background.
        const QImage caption = picture.copy(0, c.area.height(), picture.width(), captionHeight);
        const QRgb background = caption.pixel(0, 0);
        // The box starts inside out, so the first pixel that differs from the background sets all
        // four sides. An empty caption would leave a width of -1 - 977 + 1 = -977 and fail below.
        int left = caption.width(), right = -1, top = caption.height(), bottom = -1;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                if (caption.pixel(x, y) != background) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        const QFontMetrics metrics(form->font());
        const QString text = QString::fromUtf8("Anzahl 4 · Länge 3 · Winkel 132° · Betrag 3,27");
        // The advance includes the blank space at the sides of the first and last letters, which
        // the inked pixels do not, hence the few pixels of tolerance.
        EXPECT_NEAR(right - left + 1, metrics.horizontalAdvance(text), 3);
        EXPECT_LE(bottom - top + 1, metrics.height());
        // At least one free row must remain above and below the ink; text touching the edge could
        // have been cut off.
        EXPECT_GT(top, 0);
        EXPECT_LT(bottom, captionHeight - 1);
    }
}

TEST_F(PictureExport, TheFittedDiagramIsCopiedAsShownUnderTheSameCaption)
{
    const QRect area(8, 152, 977, 505);
    show("6", "3", 30);
    const QImage plain = copied();
    Find<QAction>(form.get(), "Einpassen1")->setChecked(true);
    show("6", "3", 30);
    const QImage fitted = copied();
    ASSERT_EQ(fitted.size(), plain.size());
    EXPECT_EQ(fitted.copy(0, 0, area.width(), area.height()), screenGrab(area));
    // Guards the comparison before it: if the setting had no effect, the copy would still match
    // the screen.
    EXPECT_NE(fitted.copy(0, 0, area.width(), area.height()), plain.copy(0, 0, area.width(), area.height()));
    const int captionHeight = CaptionHeight(*form);
    // The caption names the chain's numbers and not the scale, so its rows must be identical with
    // and without fitting.
    EXPECT_EQ(fitted.copy(0, area.height(), fitted.width(), captionHeight),
              plain.copy(0, area.height(), plain.width(), captionHeight));
}

// On screens of other ratios (tests/screens/ratios.json).
class PictureExportHighDpi : public ::testing::TestWithParam<qreal> {};

TEST_P(PictureExportHighDpi, TheCopiedPictureHasTheScreensDevicePixels)
{
    const qreal ratio = GetParam();
    testing::ShownMainWindow shown({1000, 720});
    ASSERT_TRUE(testing::MoveToRatio(*shown.form, ratio));
    const testing::MainWindowControls controls(shown.form.get());
    controls.set("4", "3", 132);
    shown.form->Button1click();
    testing::Settle();

    const QImage picture = Copied(*shown.form);
    const QRect area(8, 152, 977, 505);
    // The caption is added before scaling and the total is rounded up once. At a ratio of 1.5 a
    // width of 977 gives 1465.5 and thus 1466 device pixels; at 2 it gives 1954.
    EXPECT_EQ(picture.size(), QSize(std::ceil(area.width() * ratio),
                                    std::ceil((area.height() + CaptionHeight(*shown.form)) * ratio)));
    const QImage grabbed = ScreenGrab(*shown.form, controls, area);
    ASSERT_EQ(grabbed.size(), QSize(std::ceil(area.width() * ratio), std::ceil(area.height() * ratio)));
    // The grab is already in device pixels, so its size cuts the part above the caption out of the
    // picture without further scaling.
    EXPECT_EQ(picture.copy(QRect(QPoint(0, 0), grabbed.size())), grabbed);
    EXPECT_TRUE(shown.errors.boxes.empty());
}

// Test names may not contain a decimal point, so the ratios are spelled out.
INSTANTIATE_TEST_SUITE_P(Ratios, PictureExportHighDpi, ::testing::Values(2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) { return info.param == 2 ? "Double" : "OneAndAHalf"; });

TEST(PictureCaption, NamesWhatTheDiagramWasDrawnFrom)
{
    const struct {
        std::optional<ShownChain> shown;
        const char* caption;
        const char* fileName;
    } cases[] = {
        {ShownChain{4, 3, 132, 3.2657L}, "Anzahl 4 · Länge 3 · Winkel 132° · Betrag 3,27", "Zeigerdiagramm-4-3-132.png"},
        {ShownChain{2, 2.5L, 0, 5}, "Anzahl 2 · Länge 2,5 · Winkel 0° · Betrag 5", "Zeigerdiagramm-2-2,5-0.png"},
        // After "Neu" the diagram is empty: no result to name.
        {ShownChain{4, 3, 0, std::nullopt}, "Anzahl 4 · Länge 3 · Winkel 0°", "Zeigerdiagramm-4-3-0.png"},
        {std::nullopt, "", "Zeigerdiagramm.png"},
    };
    // The magnitude is shown with two decimals at most, 3.2657 as 3,27 and 5 without any, and is
    // left out when there is none. The file name does not contain it, but keeps the decimal comma
    // of a length such as 2,5.
    for (const auto& c : cases) {
        EXPECT_EQ(PictureCaption(c.shown), QString::fromUtf8(c.caption));
        EXPECT_EQ(PictureFileName(c.shown), QString::fromUtf8(c.fileName));
    }
}

TEST_F(PictureExport, SavingWritesTheCopiedPictureUnderTheChosenName)
{
    show("4", "3", 132);
    const QImage picture = copied();
    const struct {
        const char* answer;
        const char* written;
        QByteArray format;
    } cases[] = {
        {"bild.png", "bild.png", "png"},
        {"bild", "bild.png", "png"},
        {"bild.bmp", "bild.bmp", "bmp"},
        {"bild.jpg", "bild.jpg", "jpeg"},
        {"bild.jpeg", "bild.jpeg", "jpeg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new folder for each case, so that the listing below proves that exactly one file was
        // written and that a name without an ending received .png.
        QTemporaryDir scratch;
        const SaveAnswer answer(scratch.filePath(QString::fromUtf8(c.answer)));
        trigger("BildSpeichern1");
        EXPECT_TRUE(errors.boxes.empty());
        EXPECT_EQ(Entries(scratch.path()), QStringList{QString::fromUtf8(c.written)});
        QImageReader reader(scratch.filePath(QString::fromUtf8(c.written)));
        EXPECT_EQ(reader.format(), c.format);
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back.size(), picture.size());
        // PNG and BMP must return each pixel unchanged. JPEG is lossy, so for it the size has to
        // suffice.
        if (c.format != "jpeg") {
            EXPECT_EQ(back, picture);
        }
    }
}

TEST_F(PictureExport, TheDialogOffersTheShownChainInThePicturesFolder)
{
    show("4", "3", 132);
    // An empty answer stands for a cancelled dialog. This one object collects the offered names of
    // all the saves below, which is why the later checks look at the last entry.
    const SaveAnswer cancelled{QString()};
    trigger("BildSpeichern1");
    ASSERT_EQ(cancelled.offered.size(), 1);
    EXPECT_EQ(cancelled.offered.front(), QDir(PicturesFolder()).filePath("Zeigerdiagramm-4-3-132.png"));
    EXPECT_TRUE(errors.boxes.empty());

    // Typed but not yet drawn: the picture still shows the chain of 4.
    count->setEditText("5");
    trigger("BildSpeichern1");
    EXPECT_EQ(cancelled.offered.back(), QDir(PicturesFolder()).filePath("Zeigerdiagramm-4-3-132.png"));
    // The offered name now has the count 4 again, not the 5 typed before, and the angle 0.
    form->Neu1Click();
    trigger("BildSpeichern1");
    EXPECT_EQ(cancelled.offered.back(), QDir(PicturesFolder()).filePath("Zeigerdiagramm-4-3-0.png"));
    // A refresh that fails on its input leaves the diagram empty.
    show("vier", "3", 10);
    ASSERT_EQ(errors.boxes.size(), 1u);
    trigger("BildSpeichern1");
    EXPECT_EQ(cancelled.offered.back(), QDir(PicturesFolder()).filePath("Zeigerdiagramm.png"));
    // ... and its picture has no caption to name.
    EXPECT_EQ(copied().height(), 505);
    EXPECT_EQ(errors.boxes.size(), 1u);
}

// Within a run the dialog opens where the last picture went; a new run, or
// a folder given to the window, starts elsewhere.
TEST_F(PictureExport, TheDialogOpensInTheFolderChosenLast)
{
    show("4", "3", 132);
    const QString name = QStringLiteral("Zeigerdiagramm-4-3-132.png");
    QTemporaryDir first, second;
    // What a step offers results from the answer of the step before: once a.png has gone into the
    // first folder, the second step starts there. A refused ending still moves the folder, while a
    // cancelled dialog or a missing folder does not.
    const struct {
        QString answer;
        QString offered;
    } steps[] = {
        {first.filePath("a.png"), QDir(PicturesFolder()).filePath(name)},
        {second.filePath("b.bmp"), first.filePath(name)},
        {QString(), second.filePath(name)}, // cancelled: the folder stays
        {first.filePath("c.gif"), second.filePath(name)}, // refused, but chosen
        {QString(), first.filePath(name)},
        {first.filePath("fehlt/d.png"), first.filePath(name)}, // no such folder
        {QString(), first.filePath(name)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.answer.toStdString());
        const SaveAnswer answer(step.answer);
        trigger("BildSpeichern1");
        ASSERT_EQ(answer.offered.size(), 1);
        EXPECT_EQ(answer.offered.front(), step.offered);
    }
    EXPECT_TRUE(QFileInfo::exists(first.filePath("a.png")));
    EXPECT_TRUE(QFileInfo::exists(second.filePath("b.bmp")));

    // A second window in the same process starts in the pictures folder again, so the remembered
    // folder belongs to the window and is not shared.
    testing::ShownMainWindow next;
    const SaveAnswer again{QString()};
    Trigger(*next.form, "BildSpeichern1");
    next.form->setPictureFolder(second.path());
    Trigger(*next.form, "BildSpeichern1");
    ASSERT_EQ(again.offered.size(), 2);
    EXPECT_EQ(again.offered[0], QDir(PicturesFolder()).filePath("Zeigerdiagramm-4-3-0.png"));
    EXPECT_EQ(again.offered[1], second.filePath("Zeigerdiagramm-4-3-0.png"));
}

TEST_F(PictureExport, ASaveThatFailsShowsWhyLeavesNothingAndTheProgramGoesOn)
{
    show("4", "3", 132);
    QTemporaryDir scratch;
    QFile plain(scratch.filePath("text.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A folder with a picture's name and, above, a plain file that one case uses as if it were a
    // folder. These two must be the sole entries after each failure.
    ASSERT_TRUE(QDir(scratch.path()).mkdir("ordner.png"));
    const struct {
        const char* what;
        QString answer;
        const char* reason;
    } cases[] = {
        {"a name that is a folder", scratch.filePath("ordner.png"), "unter diesem Namen gibt es einen Ordner"},
        {"a folder that is a file", scratch.filePath("text.txt/bild.png"), "den Ordner gibt es nicht"},
        {"a folder without write permission", "/sys/bild.png", "keine Schreibberechtigung"},
        {"an ending it cannot write", scratch.filePath("bild.gif"),
         "unbekanntes Bildformat; gespeichert werden PNG, JPEG und BMP"},
        {"another ending", scratch.filePath("bild.txt"),
         "unbekanntes Bildformat; gespeichert werden PNG, JPEG und BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages from earlier cases are dropped, so the one box counted below comes from this
        // save.
        errors.boxes.clear();
        const SaveAnswer answer(c.answer);
        trigger("BildSpeichern1");
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].caption, ApplicationTitle());
        EXPECT_EQ(errors.boxes[0].text,
                  "Datei " + c.answer + " kann nicht gespeichert werden: " + QString::fromUtf8(c.reason) + ".");
        EXPECT_EQ(Entries(scratch.path()), (QStringList{"ordner.png", "text.txt"}));
        EXPECT_TRUE(Entries(scratch.filePath("ordner.png")).isEmpty());
    }
    // The next save works.
    errors.boxes.clear();
    const SaveAnswer answer(scratch.filePath("bild.png"));
    trigger("BildSpeichern1");
    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_TRUE(QFileInfo::exists(scratch.filePath("bild.png")));
}

} // namespace
} // namespace orbisk
