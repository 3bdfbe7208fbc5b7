// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include "BuildInfo.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "platform/Controls.h"
#include "platform/ImageBox.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::ErrorBoxRecorder;
using testing::Find;
using testing::Settle;

// A 24-bit bitmap file in the current folder.
void WriteBitmap(const QString& name, const QImage& image)
{
    // An ASSERT in a helper leaves the helper but not the test that called it, so a failure here
    // is reported and the test goes on.
    ASSERT_TRUE(image.convertToFormat(QImage::Format_RGB32).save(name, "BMP"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The bit depth is a two-byte field at offset 28 of a BMP file, so at least 30 bytes are
    // needed to read it.
    ASSERT_GE(bytes.size(), 30);
    ASSERT_EQ(bytes[28], 24) << "bits per pixel";
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Makes sure that a file is damaged in the way its case says and not by a short write.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Red, with a blue top-left and a green bottom-right pixel.
QImage Logo()
{
    // Both sides are odd, so there is a true middle pixel at (10, 5). The two marked corners show
    // a picture that is flipped, cut off or shifted.
    QImage image(21, 11, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    image.setPixel(0, 0, qRgb(0, 0, 255));
    image.setPixel(20, 10, qRgb(0, 255, 0));
    return image;
}

// The main window's state at each of its refreshes.
struct Refresh {
    bool enabled;
    QSize size;
    // Also false while the start screen does not exist yet.
    bool logoLoaded;
};

// Each case runs in a scratch current folder, which holds the logo or not.
class StartScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        // Kept because the current folder belongs to the whole process, and the logo is looked up
        // there by its bare name.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    }

    void TearDown() override
    {
        // The windows go first, while the scratch folder is still the current one. A test that has
        // already shut down loses nothing by this second call, since the null pointers are passed
        // over.
        shutDown();
        // Leaves the scratch folder before the member's destructor removes it.
        QDir::setCurrent(previous);
    }

    // As start-up does it: the main window first, then the start screen.
    void startUp()
    {
        main = std::make_unique<TForm1>();
        main->show();
        Settle();
        // Taken before the start screen exists, as that one shrinks the main window.
        firstSize = main->size();
        // Drops what showing the main window caused, so the list holds just what the start screen
        // brings about.
        refreshes.clear();
        // The main window is also the context object, so the connection ends with it. The check of
        // image matters because a refresh can arrive before the image box has been found.
        QObject::connect(main.get(), &TForm1::refreshing, main.get(), [this] {
            refreshes.push_back({main->isEnabled(), main->size(), image && image->hasLoaded()});
        });
        // Holds a reference to the main window, which therefore has to outlive it.
        start = std::make_unique<TForm4>(*main);
        image = Find<ImageBox>(start.get(), "DBImage1");
        button = Find<QPushButton>(start.get(), "Button2");
        // The spies are attached before show(), because the logo is already shown while the window
        // comes up. Attached later, they would miss that signal.
        logos = std::make_unique<QSignalSpy>(start.get(), &TForm4::showingLogo);
        starts = std::make_unique<QSignalSpy>(start.get(), &TForm4::startingProgram);
        start->show();
        Settle();
    }

    // As the end of the program does it: the last window created first.
    void shutDown()
    {
        // Announced while the object and its spies are still whole, as this runs the handler that
        // Start runs too. A test may have announced it before, so a second call has to be
        // harmless.
        if (start)
            start->announceDestruction();
        logos.reset();
        starts.reset();
        // Both point to children of the start screen and would dangle after the reset below. The
        // refresh handler of the next startUp() relies on the null.
        image = nullptr;
        button = nullptr;
        // Before the main window, to which it refers.
        start.reset();
        if (main)
            main->announceDestruction();
        main.reset();
    }

    // Reading also resets the count, so a check covers what has happened since the last one.
    int taken(std::unique_ptr<QSignalSpy>& spy)
    {
        const int n = static_cast<int>(spy->count());
        spy->clear();
        return n;
    }

    // Dark pixels near the centre of the image box: the placeholder text.
    int darkPixelsInTheMiddle()
    {
        const QImage shot = image->grab().toImage();
        // A strip of 60 by 12 pixels. For a shot of 233 by 89 it runs from x = 116 - 30 = 86 to
        // 145 and from y = 44 - 6 = 38 to 49.
        const QRect middle(shot.width() / 2 - 30, shot.height() / 2 - 6, 60, 12);
        int count = 0;
        // Inclusive, because QRect's bottom() and right() are the last row and column inside the
        // rectangle.
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                count += testing::IsBlack(QColor(shot.pixel(x, y))) ? 1 : 0;
        return count;
    }

    ErrorBoxRecorder errors;
    QTemporaryDir scratch;
    QString previous;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm4> start;
    ImageBox* image = nullptr;
    QPushButton* button = nullptr;
    // Declared after the windows and so destroyed before them, should shutDown() not have run.
    std::unique_ptr<QSignalSpy> logos;
    std::unique_ptr<QSignalSpy> starts;
    std::vector<Refresh> refreshes;
    QSize firstSize;
};

TEST_F(StartScreen, StandsCentredWithItsControls)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    EXPECT_EQ(start->windowTitle(), QString::fromUtf8(build::Caption));
    EXPECT_EQ(start->size(), QSize(339, 291));
    // Centred by its outer frame.
    const QRect screen = start->screen()->geometry();
    const QRect frame = start->frameGeometry();
    // Half of what is left over, rounded down: a frame 339 wide on a screen of 1024 stands at
    // (1024 - 339) / 2 = 342. A frame larger than the screen is kept at the top left corner
    // instead of starting outside it.
    EXPECT_EQ(frame.topLeft(), screen.topLeft() + QPoint(std::max(0, (screen.width() - frame.width()) / 2),
                                                         std::max(0, (screen.height() - frame.height()) / 2)));
    EXPECT_EQ(start->font().family(), "MS Sans Serif");
    EXPECT_EQ(start->font().pointSize(), 8);
    EXPECT_FALSE(start->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(start->windowType(), Qt::Window);
    EXPECT_EQ(start->parentWidget(), nullptr) << "disabling the main window must not disable the start screen";

    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(48, 16, 233, 89));
    EXPECT_EQ(image->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(QApplication::focusWidget(), image) << "first in the focus order";

    auto* label = Find<Label>(start.get(), "Label4");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(8, 240));
    EXPECT_EQ(label->text(), QStringLiteral("Version v") + QString::fromUtf8(build::Version));
    // A second label with the same font and text gives the size to expect. Fixed numbers would
    // depend on the fonts installed.
    Label fitted;
    fitted.setFont(label->font());
    fitted.setCaption(label->text());
    EXPECT_EQ(label->size(), fitted.size());

    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(240, 224, 75, 25));
    EXPECT_EQ(button->text(), "Start");
    EXPECT_FALSE(button->autoDefault());
    // With both off, Enter does not reach the button from elsewhere in the window, which a later
    // test tries from the image box.
    EXPECT_FALSE(button->isDefault());
}

TEST_F(StartScreen, HasTheButtonFaceBackground)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    QPalette palette = start->palette();
    // Window and button colours are made different here, so the pixels tell which of the two is
    // painted: green would be the window's, blue the button's.
    palette.setColor(QPalette::Window, qRgb(0, 200, 0));
    palette.setColor(QPalette::Button, qRgb(0, 0, 200));
    start->setPalette(palette);
    const QImage shot = start->grab().toImage();
    // Both points lie clear of the image box, the label and the button.
    EXPECT_EQ(shot.pixel(4, 4), qRgb(0, 0, 200));
    EXPECT_EQ(shot.pixel(200, 160), qRgb(0, 0, 200));
    // The label's own background is the same face colour.
    const QImage label = Find<Label>(start.get(), "Label4")->grab().toImage();
    EXPECT_EQ(label.pixel(0, 0), qRgb(0, 0, 200));
}

TEST_F(StartScreen, ShowsTheLogoAndShrinksTheDisabledMainWindow)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    EXPECT_TRUE(errors.boxes.empty());
    // Showing the start screen was enough: the logo came without a click.
    EXPECT_EQ(taken(logos), 1);
    EXPECT_EQ(taken(starts), 0);
    EXPECT_TRUE(start->isVisible());

    // Each size change refreshes once, after the logo was loaded, with the
    // main window disabled; what the window system will not go below is what
    // results.
    const QSize smallest = main->minimumSize();
    // Width and height are reduced one after the other, which gives two sizes. From 249 by 221,
    // with no minimum in the way, they are 2 by 221 and then 2 by 2.
    const QSize narrow = QSize(2, firstSize.height()).expandedTo(smallest);
    const QSize tiny = QSize(2, 2).expandedTo(smallest);
    // An ASSERT, since the entries are read by index below.
    ASSERT_EQ(refreshes.size(), 2u);
    EXPECT_TRUE(!refreshes[0].enabled && refreshes[0].logoLoaded);
    EXPECT_EQ(refreshes[0].size, narrow);
    EXPECT_TRUE(!refreshes[1].enabled && refreshes[1].logoLoaded);
    EXPECT_EQ(refreshes[1].size, tiny);
    EXPECT_EQ(main->size(), tiny);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(main->isMaximized());

    // The logo at its own size in the middle of the box's client area.
    EXPECT_EQ(image->picture().size(), QSize(21, 11));
    const QImage shot = image->grab().toImage();
    const QRect client = image->contentsRect();
    // The surplus is halved and rounded down: in a client area 229 wide the logo would begin (229
    // - 21) / 2 = 104 pixels from its left edge.
    const QPoint at = client.topLeft() + QPoint((client.width() - 21) / 2, (client.height() - 11) / 2);
    const QRgb white = image->palette().color(QPalette::Base).rgb();
    // Blue and green at opposite corners, with red in the middle, show that the picture is
    // complete and the right way up.
    EXPECT_EQ(shot.pixel(at), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(at + QPoint(20, 10)), qRgb(0, 255, 0));
    EXPECT_EQ(shot.pixel(at + QPoint(10, 5)), qRgb(255, 0, 0));
    // The pixels just outside both corners must be background, which rules out a stretched logo or
    // one that is off by a pixel.
    EXPECT_EQ(shot.pixel(at - QPoint(1, 0)), white);
    EXPECT_EQ(shot.pixel(at - QPoint(0, 1)), white);
    EXPECT_EQ(shot.pixel(at + QPoint(21, 10)), white);
    EXPECT_EQ(shot.pixel(at + QPoint(20, 11)), white);
    EXPECT_EQ(darkPixelsInTheMiddle(), 0);
}

// A Wayland compositor places windows itself: the shrunk main window would
// stand beside the start screen. It waits hidden instead, with the logo or
// without, and Start brings it up as everywhere. Runs under a compositor
// of its own (tests/wayland_test.sh); skipped on other platforms.
TEST_F(StartScreen, OnWaylandTheMainWindowWaitsHiddenUntilStart)
{
    // Compares the beginning only, because Qt also has platform names such as wayland-egl.
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        GTEST_SKIP() << "needs a Wayland compositor: tests/wayland_test.sh";
    for (const bool withLogo : {true, false}) {
        SCOPED_TRACE(withLogo ? "with the logo" : "without the logo");
        // Each round starts without a file; the second would otherwise find the logo of the first.
        QFile::remove("logo.bmp");
        if (withLogo)
            WriteBitmap("logo.bmp", Logo());
        errors.boxes.clear();
        startUp();
        // Weston without a screen has no keyboard and activates nothing: the
        // activation's handler runs here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return start->windowHandle() && start->windowHandle()->isExposed(); }, 5000));
        // Where an activation did arrive, the handler has already run, and calling it again would
        // raise the count to 2.
        if (logos->count() == 0)
            start->Button1Click();
        EXPECT_EQ(logos->count(), 1);
        EXPECT_EQ(errors.boxes.size(), withLogo ? 0u : 1u);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(main->isVisible()) << "not beside the start screen";
        EXPECT_FALSE(main->isEnabled());
        // A compositor could still map the window a little later, so the state is looked at twice.
        QTest::qWait(200);
        EXPECT_FALSE(main->isVisible()) << "and it stays away";

        QTest::mouseClick(button, Qt::LeftButton);
        // Showing and maximising need the compositor's answer as well, so this waits instead of
        // checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return main->isVisible() && main->isMaximized(); }, 5000));
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(start->isVisible());
        shutDown();
    }
}

// The ways the start screen goes away.
class StartScreenHandover : public StartScreen {
public:
    // These are public because the test takes their addresses through StartScreenHandover. The
    // test's own class derives from it, and a protected member cannot be named through the base
    // for that.
    void pressStart() { QTest::mouseClick(button, Qt::LeftButton); }
    void tabAndSpace()
    {
        // The focus is checked before each key, so that a changed tab order is reported as such
        // and not as a Start that does not work.
        ASSERT_EQ(QApplication::focusWidget(), image);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    void close() { start->close(); }
    void destroy() { start->announceDestruction(); }
    // Where the window system activates at once, the main window takes the
    // focus inside maximising it: before the start screen is hidden.
    void pressStartWithImmediateActivation()
    {
        // Acts in the middle of maximising by watching the main window's events. It declares no
        // signals or slots and so needs no Q_OBJECT, which a local class could not have.
        struct Activator : QObject {
            QWidget* window;
            explicit Activator(QWidget* w) : window(w) {}
            QWidget* start;
            bool activatedBeforeHiding = false;
            Activator(QWidget* w, QWidget* s) : window(w), start(s) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::WindowStateChange && window->isWindow()) {
                    // Removed before anything else, so that further state changes caused by the
                    // activation do not come back in here.
                    window->removeEventFilter(this);
                    // Read before the activation, which may itself hide the start screen.
                    const bool startUp = start->isVisible();
                    QApplication::setActiveWindow(window);
                    activatedBeforeHiding = startUp && QApplication::activeWindow() == window;
                }
                // Lets the event go on to the main window, which still has to handle its own state
                // change.
                return false;
            }
        } activator(main.get(), start.get());
        main->installEventFilter(&activator);
        pressStart();
        // Does nothing if the filter has already removed itself, and covers the case in which the
        // state change did not come.
        main->removeEventFilter(&activator);
        EXPECT_TRUE(activator.activatedBeforeHiding);
    }
};

TEST_F(StartScreenHandover, EveryWayOutEnablesAndMaximisesTheMainWindow)
{
    struct Case {
        const char* name;
        void (StartScreenHandover::*act)();
        int starts;
    };
    // The last number counts the signal startingProgram. A click gives 1 for the handler, 1 for
    // the hide it does and 1 for the deactivation, so 3. Closing begins with the hide, and so has
    // just that one and the deactivation, 2.
    const Case cases[] = {
        {"Start clicked", &StartScreenHandover::pressStart, 3},
        {"Tab and Space", &StartScreenHandover::tabAndSpace, 3},
        {"activation at once", &StartScreenHandover::pressStartWithImmediateActivation, 3},
        // The hide runs the handler, whose own hide then does nothing.
        {"closed", &StartScreenHandover::close, 2},
        {"destroyed", &StartScreenHandover::destroy, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBitmap("logo.bmp", Logo());
        startUp();
        ASSERT_EQ(taken(logos), 1);
        ASSERT_EQ(taken(starts), 0);
        // Drops the two refreshes from shrinking the main window at start-up.
        refreshes.clear();

        (this->*c.act)();
        // A deactivation that comes from the queue has to be delivered before the signals are
        // counted.
        Settle();

        // Start, the hide it does (nested) and the deactivation by the main
        // window (nested where activation comes at once, else from the queue).
        EXPECT_EQ(taken(starts), c.starts);
        EXPECT_FALSE(start->isVisible());
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(main->isEnabled());
        EXPECT_TRUE(main->isMaximized());
        EXPECT_EQ(QApplication::activeWindow(), main.get());
        // One refresh for the new size, then one for the activation.
        ASSERT_EQ(refreshes.size(), 2u);
        // The first refresh already has the final size, so nothing is drawn for a size in between.
        EXPECT_EQ(refreshes[0].size, main->size()) << "the size change comes first";
        for (const Refresh& r : refreshes)
            EXPECT_TRUE(r.enabled);
        EXPECT_TRUE(errors.boxes.empty());
        EXPECT_EQ(taken(logos), 0);

        // Gives late events a chance to bring the start screen back.
        Settle();
        EXPECT_FALSE(start->isVisible()) << "not shown again";
        shutDown();
    }
}

TEST(MainWindowStartUp, ShowingAndTheFirstActivationRefreshOnceEach)
{
    ErrorBoxRecorder errors;
    TForm1 main;
    std::vector<QSize> sizes;
    QObject::connect(&main, &TForm1::refreshing, &main, [&] { sizes.push_back(main.size()); });
    main.show();
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    // One entry for showing and one for the activation, both at the size the window has without a
    // start screen.
    EXPECT_EQ(sizes, (std::vector<QSize>{{249, 221}, {249, 221}}));
}

TEST_F(StartScreen, RestoredAfterStartTheMainWindowShowsTheWholeLayoutCentred)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(main->isMaximized());
    // Leaves the refreshes of the start behind, so that the one expected at the end belongs to
    // restoring.
    refreshes.clear();
    main->showNormal();
    Settle();
    // The screen without the parts reserved for panels, so the restored window must not lie under
    // one.
    const QRect area = main->screen()->availableGeometry();
    // The frame's width less the window's is what the borders take. If the free area is 1000 wide
    // and the borders take 10, the window can be at most 990 wide.
    const QRect frame = main->frameGeometry();
    auto* content = Find<QWidget>(main.get(), "ClientArea");
    ASSERT_NE(content, nullptr);
    // The whole layout, or as much as the free area holds.
    EXPECT_EQ(main->width(), std::min(content->width(), area.width() - (frame.width() - main->width())));
    // The height is bounded from below only, while the width above has to match exactly.
    EXPECT_GE(main->height(), std::min(content->height(), area.height() - (frame.height() - main->height())));
    EXPECT_TRUE(area.contains(frame));
    // Halving an odd surplus leaves the centres up to one pixel apart.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_EQ(refreshes.size(), 1u) << "restoring is one size change";
}

TEST_F(StartScreen, StartTwiceChangesNothingMore)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    refreshes.clear();
    const QSize maximised = main->size();
    // Calls the handler directly, because the button is hidden with the start screen by now.
    start->Button2Click();
    Settle();
    EXPECT_TRUE(refreshes.empty());
    EXPECT_EQ(main->size(), maximised);
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), main.get());
}

TEST_F(StartScreen, AClosedMainWindowIsNotBroughtBackAtTheEnd)
{
    struct Case {
        const char* name;
        bool startFirst;
    };
    const Case cases[] = {{"after Start", true}, {"while the start screen is up", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBitmap("logo.bmp", Logo());
        startUp();
        // Without the click the main window is closed while it is still shrunk and disabled.
        if (c.startFirst)
            QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        main->close();
        Settle();
        ASSERT_FALSE(main->isVisible());
        refreshes.clear();

        // In the handover test this same call shows and maximises the main window. Here the user
        // has closed it, so it may be enabled but must stay hidden.
        start->announceDestruction();
        Settle();
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(start->isVisible());
        EXPECT_TRUE(refreshes.empty());
        EXPECT_TRUE(errors.boxes.empty());
        shutDown();
    }
}

TEST_F(StartScreen, EnterInTheImageBoxDoesNotPressStart)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    // Otherwise the keys below would test another widget.
    ASSERT_EQ(QApplication::focusWidget(), image);
    // Qt tells the main Return key from the Enter key of the number pad, so both are tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        QTest::keyClick(image, key);
        Settle();
        EXPECT_EQ(taken(starts), 0);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(main->isEnabled());
    }
}

TEST_F(StartScreen, LoadErrorsEndTheHandlerBeforeTheSizeChanges)
{
    struct Case {
        const char* name;
        // Kept apart from the bytes, because an empty file is not the same as a missing one: it
        // loads without an error, as the next test shows.
        bool present;
        QByteArray bytes;
        const char* text;
    };
    const Case cases[] = {
        {"missing", false, {}, "Datei logo.bmp kann nicht geöffnet werden."},
        {"text", true, "Dies ist kein Bitmap, nur Text.\n", "Bitmap ist ungültig."},
        {"five bytes", true, "BM\x10\x00\x00", "Stream-Read-Fehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, which matters for a case that expects none.
        QFile::remove("logo.bmp");
        if (c.present)
            WriteFile("logo.bmp", c.bytes);
        errors.boxes.clear();
        startUp();

        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].caption, QString::fromUtf8(build::Title));
        EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8(c.text));
        // The signal comes although loading fails, so it marks the attempt and not the success.
        EXPECT_EQ(taken(logos), 1);
        EXPECT_FALSE(image->hasLoaded());
        EXPECT_GT(darkPixelsInTheMiddle(), 20) << "placeholder (DBImage1)";
        // The full size from start-up: the error ended the handler before it came to shrinking the
        // window.
        EXPECT_EQ(main->size(), QSize(249, 221));
        EXPECT_TRUE(refreshes.empty());
        EXPECT_FALSE(main->isEnabled());
        EXPECT_TRUE(start->isVisible());

        // Start must still lead into the program when there was no logo to show.
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(main->isEnabled());
        EXPECT_TRUE(main->isMaximized());
        EXPECT_FALSE(start->isVisible());
        // Still the box from loading; starting adds none.
        EXPECT_EQ(errors.boxes.size(), 1u);
        shutDown();
    }
}

TEST_F(StartScreen, AnEmptyLogoShowsABlankBox)
{
    WriteFile("logo.bmp", {});
    startUp();
    EXPECT_TRUE(errors.boxes.empty());
    // An empty file counts as loaded but has no picture, so hasLoaded() and a null picture do not
    // exclude each other. The placeholder text depends on the former.
    EXPECT_TRUE(image->hasLoaded());
    EXPECT_TRUE(image->picture().isNull());
    // A focus mark drawn in the box would be counted as pixels that are not white.
    image->clearFocus();
    const QImage shot = image->grab().toImage();
    const QRect client = image->contentsRect();
    const QRgb white = image->palette().color(QPalette::Base).rgb();
    int other = 0;
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            other += shot.pixel(x, y) != white ? 1 : 0;
    EXPECT_EQ(other, 0);
    // No error: the size changes happen.
    EXPECT_EQ(refreshes.size(), 2u);
    // The same end size as with a real logo, because the handler ran through.
    EXPECT_EQ(main->size(), QSize(2, 2).expandedTo(main->minimumSize()));
}

TEST_F(StartScreen, FocusFromOutsideTheProgramShowsTheLogoNoSecondTime)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    ASSERT_EQ(taken(logos), 1);
    refreshes.clear();
    // Compared with the size at the end, since a second showing of the logo would also touch the
    // main window's size.
    const QSize shrunk = main->size();

    // Another application takes the focus and gives it back.
    QWidget foreign;
    foreign.show();
    Settle();
    QApplication::setActiveWindow(&foreign);
    Settle();
    // Without this the checks below would also pass if the focus had not moved at all.
    ASSERT_EQ(QApplication::activeWindow(), &foreign);
    QApplication::setActiveWindow(start.get());
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), start.get());

    EXPECT_EQ(taken(logos), 0);
    // Losing the focus to a foreign window must not count as Start, although losing it to the main
    // window runs that handler.
    EXPECT_EQ(taken(starts), 0);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_EQ(main->size(), shrunk);
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(main->isEnabled());
}

TEST_F(StartScreen, TheRealErrorBoxShowsTheLogoNoSecondTime)
{
    // In place before startUp(), because the box opens during it and would otherwise wait for a
    // user. No logo is written in this test, which is what brings the box up.
    testing::MessageBoxCloser closer;
    startUp();
    ASSERT_EQ(closer.shown.size(), 1u);
    EXPECT_EQ(closer.shown[0].text, QString::fromUtf8("Datei logo.bmp kann nicht geöffnet werden."));
    // The window system gives the focus back to the start screen.
    QApplication::setActiveWindow(start.get());
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), start.get());
    // The box took the focus, so the start screen has been activated a second time by now. One
    // signal means that the logo was not tried again, which would have brought up another box.
    EXPECT_EQ(taken(logos), 1);
    EXPECT_EQ(taken(starts), 0);
    EXPECT_TRUE(start->isVisible());
}

TEST_F(StartScreen, ShortcutsOfTheDisabledMainWindowDoNothing)
{
    WriteBitmap("logo.bmp", Logo());
    startUp();
    refreshes.clear();
    // The keys go to the start screen, as they would from a user at this point.
    ASSERT_EQ(QApplication::activeWindow(), start.get());
    QTest::keySequence(start.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    QTest::keySequence(start.get(), QKeySequence(Qt::Key_F5));
    QTest::keySequence(start.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    Settle();
    EXPECT_TRUE(refreshes.empty());
    // Both windows are still there, so none of the keys has closed the program either.
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(start->isVisible());

    // Once the main window is enabled the same key refreshes.
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    for (const QKeySequence& keys : testing::RefreshKeys()) {
        SCOPED_TRACE(keys.toString().toStdString());
        // Cleared for each key, so that one key refreshing twice cannot make up for another that
        // does nothing.
        refreshes.clear();
        QTest::keySequence(main.get(), keys);
        Settle();
        EXPECT_EQ(refreshes.size(), 1u);
    }
}

} // namespace
} // namespace orbisk
