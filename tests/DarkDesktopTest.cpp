// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and what lies on them keep their light colours on a dark
// desktop; everything else follows the desktop's palette.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "drawing/IntensityGraph.h"
#include "drawing/PhasorDiagram.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "platform/PicturePalette.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Contrast;
using testing::Find;

const QColor LightWindow(0xef, 0xef, 0xef);

// Roughly what a dark desktop scheme hands every Qt program.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(0x2a, 0x2e, 0x32), text(0xfc, 0xfc, 0xfc), base(0x1b, 0x1e, 0x20);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, QColor(0x31, 0x36, 0x3b));
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, QColor(0x40, 0x46, 0x4c));
        dark.setColor(group, QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
        dark.setColor(group, QPalette::Mid, QColor(0x24, 0x27, 0x2b));
        dark.setColor(group, QPalette::Dark, QColor(0x14, 0x16, 0x18));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        dark.setColor(group, QPalette::HighlightedText, text);
    }
    return dark;
}

// A light desktop that is not Qt's own palette.
QPalette TintedLightPalette()
{
    QPalette tinted = QApplication::palette();
    tinted.setColor(QPalette::Window, QColor(0xf4, 0xe8, 0xd8));
    tinted.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x30));
    return tinted;
}

// The application's palette for as long as it lives; the tests share one
// application.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(previous_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette previous_ = QApplication::palette();
};

TEST(PicturePalette, IsTheDesktopsUnlessThatIsDark)
{
    const QPalette qtLight = QApplication::palette();
    struct Case {
        const char* name;
        QPalette desktop;
        bool dark;
        QColor window;
        QColor windowText;
    };
    QPalette grey = qtLight; // equal lightness counts as light
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    const Case cases[] = {
        {"Qt's light", qtLight, false, LightWindow, Qt::black},
        {"tinted light", TintedLightPalette(), false, QColor(0xf4, 0xe8, 0xd8), QColor(0x10, 0x20, 0x30)},
        {"grey", grey, false, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
        {"dark", DarkPalette(), true, LightWindow, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsDarkPalette(c.desktop), c.dark);
        EXPECT_EQ(PictureColor(c.desktop, QPalette::Window), c.window);
        EXPECT_EQ(PictureColor(c.desktop, QPalette::WindowText), c.windowText);
        // On a dark desktop the light palette is Qt's own, every role of it.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(PictureColor(c.desktop, r), (c.dark ? qtLight : c.desktop).color(r)) << role;
        }
    }
    // A control on a picture takes all of it, in every colour group.
    const DesktopPalette dark(DarkPalette());
    QWidget control;
    UsePicturePalette(&control);
    EXPECT_EQ(control.palette(), qtLight);
}

TEST(PicturePalette, CanvasDrawsOnLightPaperWithBlackInkOnADarkBox)
{
    PaintBox box;
    box.resize(60, 20);
    box.setPalette(DarkPalette());
    box.erase();
    EXPECT_EQ(box.backgroundColor(), LightWindow);
    EXPECT_EQ(QColor(box.image().pixel(59, 19)), LightWindow);
    box.canvas().textOut(0, 0, QStringLiteral("90"));
    int black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const QColor pixel(box.image().pixel(x, y));
            EXPECT_TRUE(pixel == LightWindow || pixel == QColor(Qt::black)) << x << "," << y;
            black += pixel == QColor(Qt::black) ? 1 : 0;
        }
    EXPECT_GT(black, 10);
}

// The phase angles' colour is lighter than the chain's black, told apart from
// the resultant's red and the theory green, and legible on the picture's
// paper of a light, a tinted and a dark desktop.
TEST(PicturePalette, PhaseAnglesStandOutOnEveryPicturesPaper)
{
    EXPECT_FALSE(testing::IsBlack(PhaseAngleColor));
    EXPECT_FALSE(testing::IsRed(PhaseAngleColor));
    EXPECT_GT(PhaseAngleColor.lightness(), QColor(Qt::black).lightness() + 80);
    const auto hueApart = [](QColor a, QColor b) {
        const int d = std::abs(a.hslHue() - b.hslHue()) % 360;
        return std::min(d, 360 - d);
    };
    EXPECT_GE(hueApart(PhaseAngleColor, Qt::red), 90);
    EXPECT_GE(hueApart(PhaseAngleColor, TheoryColor), 60);
    for (const QPalette& desktop : {QApplication::palette(), TintedLightPalette(), DarkPalette()})
        EXPECT_GE(Contrast(PhaseAngleColor, PictureColor(desktop, QPalette::Window)), 3.0)
            << PictureColor(desktop, QPalette::Window).name().toStdString();
}

int PixelsWhere(const QImage& image, bool (*test)(QColor))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return count;
}

int BlackPixels(const QImage& image) { return PixelsWhere(image, testing::IsBlack); }
int RedPixels(const QImage& image) { return PixelsWhere(image, testing::IsRed); }

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = {x, y};
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at " << first.x() << "," << first.y() << ": "
           << QColor(actual.pixel(first)).name().toStdString() << " instead of "
           << QColor(expected.pixel(first)).name().toStdString();
}

// Everything the pictures show after a few steps: the three boxes and the
// controls on them, as rendered.
struct Pictures {
    std::vector<QImage> images;
};

Pictures DrawPictures()
{
    testing::ShownMainWindow shown(QSize(1010, 720));
    const testing::MainWindowControls controls(shown.form.get());
    Pictures pictures;
    auto take = [&] {
        // The diagram ends at its frame; what lies right of it is the window's.
        const QImage& diagram = controls.diagram->image();
        pictures.images.push_back(diagram.copy(0, 0, diagram.width() - DiagramFrameInset, diagram.height()));
        for (PaintBox* box : {controls.graph, controls.marker})
            pictures.images.push_back(box->image());
        for (const char* name : {"Label6", "Label7", "Label8", "Label9", "CheckBox1"})
            pictures.images.push_back(Find<QWidget>(shown.form.get(), name)->grab().toImage());
    };
    // A principal maximum, a chain at 40 degrees with its dots and red line,
    // and a closed chain with "Minimum", each plotted on the graph.
    for (int angle : {0, 40, 90}) {
        controls.set("4", "3", angle);
        shown.form->Button1click();
        testing::Settle();
        take();
    }
    EXPECT_TRUE(shown.errors.boxes.empty());
    return pictures;
}

TEST(DarkDesktop, PicturesLookAsOnTheLightDesktop)
{
    const Pictures light = DrawPictures();
    Pictures dark;
    {
        DesktopPalette desktop(DarkPalette());
        dark = DrawPictures();
    }
    ASSERT_EQ(dark.images.size(), light.images.size());
    for (std::size_t i = 0; i < light.images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameImage(dark.images[i], light.images[i]));
    }
    // The pictures did show something: the chain and its red resultant, the
    // axes and degree labels, the red "Hauptmaximum".
    EXPECT_GT(BlackPixels(light.images[0]), 300);
    EXPECT_GT(RedPixels(light.images[0]), 300);
    EXPECT_GT(BlackPixels(light.images[1]), 300);
    EXPECT_GT(RedPixels(light.images[4]), 30);
}

TEST(DarkDesktop, TheStripRightOfTheDiagramsFrameIsTheWindows)
{
    for (const QPalette& palette : {DarkPalette(), TintedLightPalette()}) {
        DesktopPalette desktop(palette);
        testing::ShownMainWindow shown(QSize(1010, 720));
        const testing::MainWindowControls controls(shown.form.get());
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step == 0 ? "refresh" : "Neu");
            if (step == 0)
                shown.form->Button1click();
            else
                shown.form->Neu1Click();
            const QImage& diagram = controls.diagram->image();
            const int frame = diagram.width() - DiagramFrameInset - 1;
            for (int y : {0, 100, diagram.height() - 1}) {
                SCOPED_TRACE(y);
                EXPECT_EQ(QColor(diagram.pixel(frame, y)), QColor(Qt::black));
                for (int x = frame + 1; x < diagram.width(); ++x)
                    EXPECT_EQ(QColor(diagram.pixel(x, y)), palette.color(QPalette::Window)) << x;
            }
            EXPECT_EQ(QColor(diagram.pixel(frame - 1, 100)), PictureColor(palette, QPalette::Window));
        }
        EXPECT_TRUE(shown.errors.boxes.empty());
    }
}

// How many pixels of an image have exactly this colour.
int PixelsOf(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    return count;
}

TEST(DarkDesktop, ControlsAroundThePicturesFollowTheDesktop)
{
    const QPalette darkPalette = DarkPalette();
    DesktopPalette desktop(darkPalette);
    testing::ShownMainWindow shown(QSize(1010, 720));
    const testing::MainWindowControls controls(shown.form.get());

    const QImage count = controls.count->grab().toImage();
    EXPECT_GT(PixelsOf(count, darkPalette.color(QPalette::Base)), count.width() * count.height() / 3);
    EXPECT_EQ(PixelsOf(count, LightWindow), 0);
    const QImage menu = Find<QMenuBar>(shown.form.get(), "MainMenu1")->grab().toImage();
    EXPECT_GT(PixelsOf(menu, darkPalette.color(QPalette::Window)), menu.width() * menu.height() / 2);
    const QImage caption = controls.label4->grab().toImage();
    EXPECT_EQ(QColor(caption.pixel(0, 0)), darkPalette.color(QPalette::Window));
    // The labels on the pictures keep their own inks.
    EXPECT_EQ(controls.label7->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(controls.label9->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(controls.label7->palette().color(QPalette::Window), LightWindow);
}

TEST(DarkDesktop, APaletteChangeTakesEffectWithTheNextDrawing)
{
    const QPalette tinted = TintedLightPalette();
    DesktopPalette desktop(tinted);
    testing::ShownMainWindow shown(QSize(1010, 720));
    const testing::MainWindowControls controls(shown.form.get());
    auto* check = Find<QCheckBox>(shown.form.get(), "CheckBox1");
    controls.set("4", "3", 40);
    shown.form->Button1click();
    const QColor tint = tinted.color(QPalette::Window);
    EXPECT_EQ(testing::PixelOf(controls.diagram, 5, 5), tint);
    EXPECT_EQ(check->palette().color(QPalette::Window), tint);

    QApplication::setPalette(DarkPalette());
    testing::Settle();
    EXPECT_EQ(testing::PixelOf(controls.diagram, 5, 5), tint) << "the kept picture stays";
    EXPECT_EQ(check->palette().color(QPalette::Window), LightWindow);
    EXPECT_EQ(controls.label7->palette().color(QPalette::WindowText), QColor(Qt::red));
    shown.form->Button1click();
    EXPECT_EQ(testing::PixelOf(controls.diagram, 5, 5), LightWindow);

    QApplication::setPalette(tinted);
    testing::Settle();
    EXPECT_EQ(check->palette().color(QPalette::Window), tint);
    EXPECT_EQ(check->palette().color(QPalette::WindowText), tinted.color(QPalette::WindowText));
    EXPECT_EQ(controls.label9->palette().color(QPalette::Window), tint);
    EXPECT_EQ(controls.label9->palette().color(QPalette::WindowText), QColor(Qt::blue));
    shown.form->Button1click();
    EXPECT_EQ(testing::PixelOf(controls.diagram, 5, 5), tint);
}

// The help window's white is for a light desktop; on a dark one it would
// hold light text on white.
// Measured from the palettes the windows really have, on the light and the
// dark desktop. Text and black strokes reach 4.5:1; the red of the resultant
// and of "Hauptmaximum" (large, bold) reaches the 3:1 of large text and
// graphics, as the red they must be allows.
TEST(DarkDesktop, TextsAndStrokesStandOutFromTheirBackground)
{
    for (const QPalette& palette : {QApplication::palette(), DarkPalette()}) {
        const DesktopPalette desktop(palette);
        testing::ShownMainWindow shown(QSize(1000, 700));
        TForm1* form = shown.form.get();
        const auto ink = [](QWidget* w, QPalette::ColorRole text, QPalette::ColorRole ground) {
            // As the active window shows them; a disabled control's grey is exempt.
            return Contrast(w->palette().color(QPalette::Active, text), w->palette().color(QPalette::Active, ground));
        };
        for (const char* name :
             {"Label1", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9", "CheckBox1", "RadioGroup1"})
            EXPECT_GE(ink(Find<QWidget>(form, name), QPalette::WindowText, QPalette::Window), 4.5) << name;
        for (const char* name : {"ComboBox1", "Edit3"})
            EXPECT_GE(ink(Find<QWidget>(form, name), QPalette::Text, QPalette::Base), 4.5) << name;
        EXPECT_GE(ink(Find<QWidget>(form, "Button2"), QPalette::ButtonText, QPalette::Button), 4.5);
        const QColor paper = PictureColor(palette, QPalette::Window);
        EXPECT_GE(Contrast(Qt::black, paper), 4.5) << "the chain and the frames";
        EXPECT_GE(Contrast(TheoryColor, paper), 4.5) << "the theory curve";
        EXPECT_GE(ink(Find<QWidget>(form, "Label7"), QPalette::WindowText, QPalette::Window), 3.0);
        EXPECT_GE(Contrast(Qt::red, paper), 3.0) << "the resultant and the graph's points";
    }
}

TEST(DarkDesktop, HelpAndInfoWindowsStayLegible)
{
    const QPalette darkPalette = DarkPalette();
    std::unique_ptr<DesktopPalette> desktop = std::make_unique<DesktopPalette>(darkPalette);
    TForm2 help;
    TForm3 info;
    for (QWidget* window : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&info)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        auto* label = Find<Label>(window, "Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(window->palette().color(QPalette::Window), darkPalette.color(QPalette::Window));
        EXPECT_EQ(label->palette().color(QPalette::Window), darkPalette.color(QPalette::Window));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), darkPalette.color(QPalette::WindowText));
    }
    // Back on the light desktop the help window is white again.
    desktop.reset();
    testing::Settle();
    EXPECT_EQ(help.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Find<Label>(&help, "Label1")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(info.palette().color(QPalette::Window), LightWindow);
}

} // namespace
} // namespace orbisk
