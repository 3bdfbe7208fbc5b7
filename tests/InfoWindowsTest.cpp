// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "forms/HelpTexts.h"
#include "app/Startup.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Controls.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::Find;

// Tests the help and info windows together with the main window they belong to: their creation and
// destruction, fonts, icon, layout, scroll bars, and how they show and hide as windows are
// activated. The fixture creates all windows as the program does, leaves the start screen,
// activates the main window and only then begins to count refreshes. Tests open a text window
// through the main window's menu handlers and let pending events run before they look at the
// result. Going back to the main window hides an open text window, which the loops over both
// windows use to start each row afresh.
QString Displayed(std::string_view text)
{
    QString lines = FromUtf8(text);
    // Each carriage return becomes one line feed, so "a\rb" is compared as "a\nb". The number of
    // lines stays the same, which the line counts below depend on.
    lines.replace(u'\r', u'\n');
    return lines;
}

// Records the text a label shows each time it paints.
class PaintRecorder : public QObject {
public:
    // The label must outlive the constructor call only; when the recorder is destroyed, QObject
    // takes it out of the label's filters, so a recorder can be local to a loop.
    explicit PaintRecorder(QLabel* label) : label_(label) { label->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter runs before the label handles the event, so this is the text the label is about
        // to paint.
        if (watched == label_ && event->type() == QEvent::Paint)
            painted.push_back(label_->text());
        // False passes the event on; true would keep the label from painting at all.
        return false;
    }

    std::vector<QString> painted;

private:
    QLabel* label_;
};

// The windows as start-up creates them, the main window active.
class InfoWindows : public ::testing::Test {
public:
    // Public, so that the tests' tables can point at them.
    void showHelp()
    {
        // Takes the same way as the menu item. Settling afterwards lets the activation arrive, so
        // callers can check the active window at once.
        main->Hilfe2Click();
        testing::Settle();
    }

    void showInfo()
    {
        main->Copyright1Click();
        testing::Settle();
    }

protected:
    void SetUp() override
    {
        windows = CreateWindows();
        // These pointers only borrow from the Windows object and dangle once it is reset.
        main = windows->Form1.get();
        help = windows->Form2.get();
        info = windows->Form3.get();
        testing::Settle();
        // Past the start screen, as the user is when the menu can be used.
        windows->Form4->Button2Click();
        testing::Settle();
        // Whatever start-up and the start screen reported is dropped, so a test sees only its own
        // message boxes.
        errors.boxes.clear();
        activate(main);
        // Created last, so refreshes caused by start-up and by the first activation are not
        // counted.
        refreshes = std::make_unique<QSignalSpy>(main, &TForm1::refreshing);
    }

    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        testing::Settle();
    }

    // Returns the refreshes since the previous call and starts again from zero. Tests also call it
    // just to discard what a preparing step caused. It settles first, so refreshes still waiting
    // in the event queue are included.
    int takenRefreshes()
    {
        testing::Settle();
        const int n = static_cast<int>(refreshes->count());
        refreshes->clear();
        return n;
    }

    // One row per text window, for the behaviour both share.
    struct TextWindow {
        const char* name;
        Form* window;
        // Called as (this->*t.show)(), since the table holds the helper and not the fixture it
        // runs on.
        void (InfoWindows::*show)();
        std::string text;
    };
    // Built on each call, because the window pointers are set only in SetUp.
    std::vector<TextWindow> textWindows()
    {
        return {{"help", help, &InfoWindows::showHelp, HelpWindowText()}, {"info", info, &InfoWindows::showInfo, std::string(InfoText())}};
    }

    // Members are destroyed in reverse order: the spy goes before the form it watches, and this
    // recorder outlives the windows, so it is still there while they close.
    testing::ErrorBoxRecorder errors;
    std::unique_ptr<Windows> windows;
    TForm1* main = nullptr;
    TForm2* help = nullptr;
    TForm3* info = nullptr;
    std::unique_ptr<QSignalSpy> refreshes;
};

// The forms ask for the faces they were laid out in; every size and style
// they use is drawn in its metric-compatible free face, smoothed or not.
TEST(FormFaces, AreTheLiberationFacesInEveryStyleTheFormsUse)
{
    struct Case {
        const char* family;
        int points;
        bool bold;
        bool italic;
        const char* face;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8, false, false, "Liberation Sans"},  {"MS Sans Serif", 10, false, false, "Liberation Sans"},
        {"MS Sans Serif", 10, true, false, "Liberation Sans"},  {"MS Sans Serif", 14, true, false, "Liberation Sans"},
        {"MS Sans Serif", 18, true, false, "Liberation Sans"},  {"Courier New", 9, false, true, "Liberation Mono"},
        {"Courier New", 10, false, false, "Liberation Mono"},   {"Courier New", 8, false, false, "Liberation Mono"},
    };
    for (const Case& c : cases)
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + (smooth ? "" : " unsmoothed"));
            QFont font(QString::fromUtf8(c.family), c.points);
            font.setBold(c.bold);
            font.setItalic(c.italic);
            if (!smooth)
                font.setStyleStrategy(QFont::NoAntialias);
            // QFont::family() returns the name asked for, QFontInfo the face actually chosen. The
            // two checks together show that the old name is kept and still leads to the free face.
            const QFontInfo info(font);
            EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
            EXPECT_EQ(info.family(), QString::fromUtf8(c.face));
            EXPECT_EQ(info.bold(), c.bold);
            EXPECT_EQ(info.italic(), c.italic);
        }
}

// The font database read anew (here by dropping an application font) still
// knows the forms' faces by their names.
TEST(FormFaces, OutlastTheFontDatabaseReadAnew)
{
    // The serif face is none of those checked below, so adding and removing it only disturbs the
    // database.
    const QString file = QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
    ASSERT_NE(QFontDatabase::addApplicationFont(file), -1) << "fonts-liberation is installed";
    ASSERT_TRUE(QFontDatabase::removeAllApplicationFonts());
    QFont sans(QStringLiteral("MS Sans Serif"), 10);
    sans.setBold(true);
    EXPECT_EQ(QFontInfo(sans).family(), "Liberation Sans");
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setItalic(true);
    EXPECT_EQ(QFontInfo(mono).family(), "Liberation Mono");
}

TEST_F(InfoWindows, StartUpCreatesThemHiddenAfterTheMainWindow)
{
    ASSERT_NE(help, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(Form::mainWindow(), main);
}

TEST_F(InfoWindows, DestroyingRunsTheDestroyedEventsLastCreatedFirst)
{
    std::vector<QString> order;
    // Connected in creation order, the opposite of the order expected, so the result cannot come
    // from the order of the connections. The name is read inside the slot, while the window still
    // exists.
    for (Form* window : {static_cast<Form*>(main), static_cast<Form*>(help), static_cast<Form*>(info)})
        QObject::connect(window, &Form::destroying, [&order, window] { order.push_back(window->objectName()); });
    // From here on main, help and info must not be used.
    windows.reset();
    EXPECT_EQ(order, (std::vector<QString>{"Form3", "Form2", "Form1"}));
}

TEST_F(InfoWindows, EveryWindowInheritsTheProgramIconSetOnceOnTheApplication)
{
    const QImage icon = QIcon(QStringLiteral(":/orbisk.png")).pixmap(32).toImage();
    // Two null images compare equal, so without this a missing resource would let the comparisons
    // below pass.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(), icon);
    for (Form* window : {static_cast<Form*>(main), static_cast<Form*>(help), static_cast<Form*>(info),
                         static_cast<Form*>(windows->Form4.get())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Qt sets this attribute on a widget that is given its own icon; unset, the icon below can
        // only be inherited.
        EXPECT_FALSE(window->testAttribute(Qt::WA_SetWindowIcon)) << "an icon of its own";
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), icon);
    }
}

TEST(Startup, NamesTheInstalledDesktopEntryAndSendsToolkitSettingsNowhere)
{
    // The package installs the entry under this id (cmake/Install.cmake).
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromUtf8(build::DesktopId));
    // Opened just to learn which path Qt's own user settings resolve to. As /dev/null is no
    // directory, no file can be created beneath it.
    const QSettings toolkit(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(toolkit.fileName().startsWith(QStringLiteral("/dev/null/orbisk/"))) << toolkit.fileName().toStdString();
}

TEST_F(InfoWindows, TheyAndTheStartScreenAreWindowsOfTheMainWindow)
{
    // Transient for the main window: the task bar shows the program once.
    Form* start = windows->Form4.get();
    // The start screen has no show helper in its row: its native window must already exist after
    // SetUp. The text windows are shown first, as a widget has no window handle before it is
    // created natively.
    for (const auto& [window, show] : {std::pair<Form*, void (InfoWindows::*)()>{help, &InfoWindows::showHelp},
                                       {info, &InfoWindows::showInfo}, {start, nullptr}}) {
        SCOPED_TRACE(window->objectName().toStdString());
        if (show) {
            activate(main);
            (this->*show)();
        }
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle());
        EXPECT_EQ(window->parentWidget(), nullptr) << "disabling the main window leaves it alone";
    }
    EXPECT_EQ(main->windowHandle()->transientParent(), nullptr);
}

TEST_F(InfoWindows, TheMenuShowsThemWhereAndAsTheLayoutSays)
{
    struct Case {
        const char* name;
        Form* window;
        void (InfoWindows::*show)();
        const char* caption;
        QRect geometry;
        QPoint labelPos;
        int labelPoints;
        std::string text;
        int lines;
    };
    const Case cases[] = {
        {"help", help, &InfoWindows::showHelp, "Hilfe", {356, 191, 565, 357}, {48, 32}, 10, HelpWindowText(), 55},
        {"info", info, &InfoWindows::showInfo, "Infos...", {324, 206, 292, 197}, {24, 16}, 8, std::string(InfoText()), 10},
    };
    const QImage icon = QIcon(QStringLiteral(":/orbisk.png")).pixmap(32).toImage();
    ASSERT_FALSE(icon.isNull());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the window of the previous row, so that each row starts with the main window
        // active and neither text window open.
        activate(main);
        (this->*c.show)();
        ASSERT_TRUE(c.window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), c.window);
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->pos(), c.geometry.topLeft());
        EXPECT_EQ(c.window->size(), c.geometry.size());
        EXPECT_EQ(c.window->font().family(), "MS Sans Serif");
        EXPECT_EQ(c.window->font().pointSize(), 8);
        EXPECT_EQ(c.window->windowIcon().pixmap(32).toImage(), icon);
        // A window of fixed size would have equal minimum and maximum sizes.
        EXPECT_NE(c.window->minimumSize(), c.window->maximumSize()) << "the frame is sizeable";

        auto* label = Find<Label>(c.window, "Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->pos(), c.labelPos);
        EXPECT_EQ(label->font().family(), "Courier New");
        EXPECT_EQ(label->font().pointSize(), c.labelPoints);
        // Asks the chosen face, not the requested name: a proportional substitute would fail here
        // even with "Courier New" as the family.
        EXPECT_TRUE(QFontInfo(label->font()).fixedPitch()) << "the texts are laid out for a monospaced face";
        EXPECT_FALSE(label->wordWrap());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);

        const QString shown = Displayed(c.text);
        EXPECT_EQ(label->text(), shown);
        EXPECT_EQ(label->text().split(u'\n').size(), c.lines);

        // As wide as the longest line with its trailing blanks, as high as
        // all lines. Advances are fractional: the last pixel column is kept.
        const QFontMetrics metrics(label->font());
        const QFontMetricsF exact(label->font());
        qreal widest = 0;
        qreal widestTrimmed = 0;
        for (const QString& line : shown.split(u'\n')) {
            widest = std::max(widest, exact.horizontalAdvance(line));
            widestTrimmed = std::max(widestTrimmed, exact.horizontalAdvance(line.trimmed()));
        }
        // Rounding up keeps a fraction of a pixel: a widest line of 240.3 needs a label 241 wide.
        EXPECT_EQ(label->width(), std::ceil(widest));
        EXPECT_EQ(label->height(), c.lines * metrics.size(0, QStringLiteral("X")).height());
        // Checked for the info text only. It shows that the width test above really covers
        // trailing blanks, since a label measured without them would come out narrower.
        if (c.window == info) {
            EXPECT_GT(widest, widestTrimmed) << "the widest info line ends in blanks";
        }
    }
}

TEST_F(InfoWindows, HelpIsWhiteAndInfoHasTheWindowColour)
{
    struct Case {
        const char* name;
        Form* window;
        void (InfoWindows::*show)();
        QColor background;
    };
    const Case cases[] = {
        {"help", help, &InfoWindows::showHelp, Qt::white},
        {"info", info, &InfoWindows::showInfo, QApplication::palette().color(QPalette::Window)},
    };
    ASSERT_NE(QApplication::palette().color(QPalette::Window), QColor(Qt::white))
        << "the style's window colour must differ from white for this test to tell them apart";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activate(main);
        (this->*c.show)();
        EXPECT_EQ(c.window->palette().color(QPalette::Window), c.background);
        // Left of the label, in the label's blank second line, and right of it.
        auto* label = Find<Label>(c.window, "Label1");
        ASSERT_NE(label, nullptr);
        const QImage picture = c.window->grab().toImage();
        // One and a half line heights below the label's top, the middle of its second line. With
        // 55 lines of 16 pixels the height is 880, and 880 * 3 / 110 gives 24.
        const int secondLine = label->y() + label->height() * 3 / (2 * label->text().split(u'\n').size());
        for (QPoint at : {QPoint(4, 4), QPoint(label->x() + 20, secondLine), QPoint(label->x() - 10, secondLine)}) {
            SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
            EXPECT_EQ(QColor(picture.pixel(at)), c.background);
        }
    }
}

TEST_F(InfoWindows, ScrollBarsFollowTheText)
{
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        activate(main);
        (this->*t.show)();
        auto* area = Find<QScrollArea>(t.window, "ScrollBox1");
        auto* label = Find<Label>(t.window, "Label1");
        ASSERT_NE(area, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(t.window->centralWidget(), area);
        QWidget* content = area->widget();
        ASSERT_EQ(label->parentWidget(), content);
        // The content ends exactly at the label's lower right corner, with no margin added, so the
        // scroll ranges below follow from the text alone.
        EXPECT_EQ(content->size(), QSize(label->x() + label->width(), label->y() + label->height()));

        // The range lets the last line scroll into view, and no further.
        const QScrollBar* vertical = area->verticalScrollBar();
        // The part of the content that does not fit: 900 pixels of text in a viewport of 350 give
        // a range of 550. It is zero when everything fits, and the bar must then be hidden.
        const int overhang = std::max(0, content->height() - area->viewport()->height());
        EXPECT_EQ(vertical->maximum(), overhang);
        EXPECT_EQ(vertical->isVisible(), overhang > 0);
        // The help text is too long for its window; the info text is not.
        EXPECT_EQ(overhang > 0, t.window == help);
        const QScrollBar* horizontal = area->horizontalScrollBar();
        EXPECT_EQ(horizontal->maximum(), std::max(0, content->width() - area->viewport()->width()));
        // The info text fits its window in both directions.
        if (t.window == info) {
            EXPECT_FALSE(horizontal->isVisible());
        }
    }
}

TEST_F(InfoWindows, TheLabelNeverPaintsItsPlaceholder)
{
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        auto* label = Find<Label>(t.window, "Label1");
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->text(), "Label1") << "the text is put in when the window shows, not before";
        // In place before the window is shown, so the very first paint is recorded too.
        PaintRecorder recorder(label);
        activate(main);
        (this->*t.show)();
        // With nothing recorded the loop below would check nothing and still pass.
        ASSERT_FALSE(recorder.painted.empty());
        for (const QString& text : recorder.painted)
            EXPECT_EQ(text, Displayed(t.text));
    }
}

TEST_F(InfoWindows, TheTextIsInPlaceBeforeAnyEventIsHandled)
{
    // Paints and the focus come as events; on some window systems the first
    // paint comes before the focus. So the text must already be there when
    // showing returns, before the focus has arrived.
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        activate(main);
        // The handlers are called directly because the show helpers settle, and that would already
        // process the events this test must look ahead of.
        if (t.window == help)
            main->Hilfe2Click();
        else
            main->Copyright1Click();
        // Proves that the activation is still pending, so the text checked next cannot have been
        // put in by the focus event.
        EXPECT_NE(QApplication::activeWindow(), t.window);
        EXPECT_EQ(Find<Label>(t.window, "Label1")->text(), Displayed(t.text));
        testing::Settle();
        EXPECT_EQ(QApplication::activeWindow(), t.window);
    }
}

TEST_F(InfoWindows, HandlersPutTheTextInAndLeaveTheSameTextAlone)
{
    struct Case {
        const char* name;
        Form* window;
        void (InfoWindows::*show)();
        // Plain function pointers made from lambdas without captures. Each casts the common base
        // back to the form of its own row, so window and functions in a row have to match.
        void (*fill)(Form*);
        void (*end)(Form*);
        std::string text;
    };
    const Case cases[] = {
        {"help", help, &InfoWindows::showHelp, [](Form* w) { static_cast<TForm2*>(w)->Button1Click(); },
         [](Form* w) { static_cast<TForm2*>(w)->ende(); }, HelpWindowText()},
        {"info", info, &InfoWindows::showInfo, [](Form* w) { static_cast<TForm3*>(w)->Button1Click(); },
         [](Form* w) { static_cast<TForm3*>(w)->Ende(); }, std::string(InfoText())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activate(main);
        (this->*c.show)();
        auto* label = Find<Label>(c.window, "Label1");
        ASSERT_NE(label, nullptr);
        const QSize full = label->size();

        // A different text of another size makes it visible that the handler restores both. The
        // assertion makes sure the size really changed.
        label->setCaption(QStringLiteral("x"));
        ASSERT_NE(label->size(), full);
        c.fill(c.window);
        EXPECT_EQ(label->text(), Displayed(c.text));
        EXPECT_EQ(label->size(), full);

        QWidget* content = Find<QScrollArea>(c.window, "ScrollBox1")->widget();
        const QSize contentSize = content->size();
        // A size that does not fit the text. If the handler set the same text again, the label
        // would go back to its full size; keeping 30 by 20 shows that it left the label alone.
        label->resize(30, 20);
        c.fill(c.window);
        EXPECT_EQ(label->size(), QSize(30, 20)) << "the text it already shows changes nothing";
        EXPECT_EQ(content->size(), contentSize);
        label->resize(full);

        c.end(c.window);
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(errors.boxes.empty());
    }
}

TEST_F(InfoWindows, ActivatingTheMainWindowHidesThemAndRefreshesOnce)
{
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        (this->*t.show)();
        ASSERT_TRUE(t.window->isVisible());
        // Drops refreshes from showing the window, so the count below belongs to the activation
        // alone. The row needs no activation at its start, since SetUp and the end of the previous
        // row leave the main window active.
        takenRefreshes();
        activate(main);
        EXPECT_FALSE(t.window->isVisible());
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), main);
        EXPECT_EQ(takenRefreshes(), 1);
    }
}

TEST_F(InfoWindows, ShownAgainTheyKeepPlaceSizeAndText)
{
    // In the order of textWindows(), help first. Both places differ from those in the layout, so a
    // window put back at its designed place when shown again would be noticed.
    const QPoint movedTo[] = {{400, 260}, {90, 70}};
    int i = 0;
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        activate(main);
        (this->*t.show)();
        const QSize size = t.window->size();
        t.window->move(movedTo[i]);
        testing::Settle();
        // Hides the window by the usual way, so that the second show is a real one.
        activate(main);
        ASSERT_FALSE(t.window->isVisible());

        (this->*t.show)();
        ASSERT_TRUE(t.window->isVisible());
        EXPECT_EQ(t.window->pos(), movedTo[i]);
        EXPECT_EQ(t.window->size(), size);
        EXPECT_EQ(Find<Label>(t.window, "Label1")->text(), Displayed(t.text));
        ++i;
    }
}

TEST_F(InfoWindows, HelpFromTheMenuReplacesTheOpenInfoWindow)
{
    showInfo();
    ASSERT_TRUE(info->isVisible());
    // Using the main window's menu activates the main window first.
    activate(main);
    EXPECT_FALSE(info->isVisible());
    // Goes through the action, so its connection to the handler is tested as well.
    Find<QAction>(main, "Hilfe2")->trigger();
    testing::Settle();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), help);
    EXPECT_EQ(Find<Label>(help, "Label1")->text(), Displayed(HelpWindowText()));

    // And the other way round, through the menu item too.
    activate(main);
    Find<QAction>(main, "Copyright1")->trigger();
    testing::Settle();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(info->isVisible());
}

TEST_F(InfoWindows, MenuLeavesAnOpenWindowAlone)
{
    showHelp();
    const QPoint place = help->pos();
    // Showing the window may have caused refreshes; only those from the second menu call matter
    // below.
    takenRefreshes();
    // Shown already: no second show, no change of focus.
    main->Hilfe2Click();
    testing::Settle();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), help);
    EXPECT_EQ(help->pos(), place);
    // An activation of the main window would have refreshed it once, so zero shows that it was not
    // activated in between.
    EXPECT_EQ(takenRefreshes(), 0);
}

TEST_F(InfoWindows, RefreshShortcutInTheHelpWindowRefreshesTheMainWindow)
{
    showHelp();
    ASSERT_EQ(QApplication::activeWindow(), help);
    takenRefreshes();
    // Every key sequence goes to the help window, yet the refresh is counted on the main window.
    // Help must stay open and active, so the main window refreshes without being activated.
    // Reading the count also clears it for the next sequence.
    for (const QKeySequence& keys : testing::RefreshKeys()) {
        SCOPED_TRACE(keys.toString().toStdString());
        QTest::keySequence(help, keys);
        EXPECT_EQ(takenRefreshes(), 1);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), help);
    }
}

TEST_F(InfoWindows, AnotherApplicationsWindowLeavesAnOpenWindowOpen)
{
    for (const TextWindow& t : textWindows()) {
        SCOPED_TRACE(t.name);
        activate(main);
        (this->*t.show)();
        takenRefreshes();
        // A plain top-level widget that is none of the program's forms stands for the foreign
        // window. It is local to the loop, so each row gets a new one.
        QWidget foreign;
        foreign.show();
        testing::Settle();
        activate(&foreign);
        EXPECT_TRUE(t.window->isVisible());
        activate(t.window);
        EXPECT_TRUE(t.window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), t.window);
        // Neither losing the activation nor getting it back may pass through the main window,
        // which would have hidden the text window and refreshed.
        EXPECT_EQ(takenRefreshes(), 0);
    }
}

} // namespace
} // namespace orbisk
