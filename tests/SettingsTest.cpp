// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "forms/GraphWindow.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "forms/ViewItems.h"
#include "platform/Settings.h"
#include "FileTesting.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

using testing::Find;

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Creates the missing parent folders; it succeeds as well when they already exist.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, so a check for some content then fails in the
// test itself. An ASSERT is not possible here, as it needs a function returning void.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program started and stopped as start-up runs it, on settings files in
// a folder of the test's own.
class RememberedSettings : public ::testing::Test {
public:
    // Only names the paths and creates nothing, so each test decides which files exist. A run with
    // neither file is a first start.
    RememberedSettings()
    {
        files.user = folder.filePath(QStringLiteral("home/org.example/orbisk.conf"));
        files.defaults = {folder.filePath(QStringLiteral("school/org.example/orbisk.conf"))};
    }

    // Call stop() first when a run is still going. The assignment builds the new windows before it
    // destroys the old ones, so the new run would miss whatever the old one writes as it ends.
    void start()
    {
        StartOptions options;
        options.settings = files;
        windows = CreateWindows(options);
        testing::Settle();
    }
    // Leaves windows null, so item(), graph() and normalized() must not be used until the next
    // start().
    void stop() { windows.reset(); }

    // Looked up afresh on each call, because the actions belong to one run. A pointer kept across
    // stop() would dangle.
    QAction* item(const char* name) { return Find<QAction>(windows->Form1.get(), name); }
    TGraphWindow& graph() { return *windows->Graph; }
    QCheckBox* normalized() { return Find<QCheckBox>(windows->Graph.get(), "Normiert1"); }
    // "Großer Graph" opened as its item opens it.
    void openGraph()
    {
        // Triggering toggles the item, so without this test a call with the window open would
        // close it.
        if (!item("GrosserGraph1")->isChecked())
            item("GrosserGraph1")->trigger();
        testing::Settle();
    }

    // Every remembered switch of the menu and its submenus, as a user
    // finds them.
    std::vector<QAction*> switches()
    {
        std::vector<QAction*> found;
        // Menus still to be visited, used as a stack. A menu's own items come first, then those of
        // its submenus: A, a submenu with B, and C give A, C, B.
        std::vector<QMenu*> menus{Find<QMenu>(windows->Form1.get(), "Ansicht1")};
        while (!menus.empty()) {
            QMenu* menu = menus.back();
            menus.pop_back();
            for (QAction* action : menu->actions()) {
                // Asked first, so that an action that only opens a submenu is followed and never
                // listed as a switch.
                if (action->menu())
                    menus.push_back(action->menu());
                else if (action->isCheckable() && ViewItems::IsRemembered(*action))
                    found.push_back(action);
            }
        }
        return found;
    }

    // The start screen's box for a missing logo, if any, and nothing else.
    bool onlyLogoBoxes() const
    {
        // Also true when there are no boxes at all, so the tests pass with or without the logo
        // file.
        return std::ranges::all_of(errors.boxes, [](const auto& box) { return box.text.contains(QStringLiteral("logo.bmp")); });
    }

    // Members are destroyed in reverse order, so the windows go first, while the folder and the
    // error recorder are still there for them.
    testing::ErrorBoxRecorder errors;
    QTemporaryDir folder;
    SettingsFiles files;
    std::unique_ptr<Windows> windows;
};

const char* const PlainItems[] = {"Theoriekurve1", "Anpassen1", "Pfeilspitzen1", "Eingabe1"};

// Goes through three runs: the first switches some items on, the second checks them and switches
// one off, the third checks that.
TEST_F(RememberedSettings, ASwitchedItemIsOnAgainAfterARestart)
{
    start();
    const std::vector<QAction*> all = switches();
    // Guards against a walk that finds too little; with an empty list the loops below would pass
    // without checking anything.
    ASSERT_GE(all.size(), std::size(PlainItems));
    std::vector<QString> switched;
    // Every second item, at 0, 2, 4 and so on, so the restart has to tell switched items from
    // untouched ones. Restoring all or none would fail.
    for (std::size_t i = 0; i < all.size(); i += 2) {
        all[i]->trigger();
        // Names are kept, not pointers, since the actions are gone after stop().
        switched.push_back(all[i]->objectName());
    }
    stop();
    start();
    for (QAction* action : switches()) {
        const bool wasSwitched = std::ranges::find(switched, action->objectName()) != switched.end();
        EXPECT_EQ(action->isChecked(), wasSwitched) << action->objectName().toStdString();
    }
    // Off again is remembered as well.
    item("Theoriekurve1")->trigger();
    stop();
    start();
    EXPECT_FALSE(item("Theoriekurve1")->isChecked());
    EXPECT_TRUE(onlyLogoBoxes());
}

TEST_F(RememberedSettings, NothingIsWrittenUntilAnItemChanges)
{
    start();
    // Leaving the start screen, refreshing and clicking "Neu" are ordinary use and must not count
    // as a change of settings.
    windows->Form4->Button2Click();
    windows->Form1->Button1click();
    windows->Form1->Neu1Click();
    stop();
    EXPECT_FALSE(QFile::exists(files.user));
    // Stricter than the line above: not even the folders for the settings file may have been made.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    start();
    item("Pfeilspitzen1")->trigger();
    // Checked while the program is still running, so the write can't have come from closing.
    EXPECT_TRUE(QFile::exists(files.user)) << "written when changed, not at the end";
    EXPECT_TRUE(ReadFile(files.user).contains("Pfeilspitzen1=true"));
    // Only the settings file and its folders: no lock or temporary file stays.
    EXPECT_EQ(QDir(QFileInfo(files.user).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("orbisk.conf")});
}

TEST_F(RememberedSettings, TheSchoolsDefaultsLieUnderTheUsersOwn)
{
    // The two files overlap in Anpassen1 alone, so the four checks below cover each source: the
    // school's only, both, the user's only, and neither.
    WriteFile(files.defaults[0], "[Ansicht]\nTheoriekurve1=true\nAnpassen1=true\n");
    WriteFile(files.user, "[Ansicht]\nAnpassen1=false\nPfeilspitzen1=true\n");
    start();
    EXPECT_TRUE(item("Theoriekurve1")->isChecked()) << "the school's";
    EXPECT_FALSE(item("Anpassen1")->isChecked()) << "the user's own over the school's";
    EXPECT_TRUE(item("Pfeilspitzen1")->isChecked()) << "the user's own";
    EXPECT_FALSE(item("Eingabe1")->isChecked()) << "named nowhere";
    // The school's file is only read.
    item("Theoriekurve1")->trigger();
    EXPECT_EQ(ReadFile(files.defaults[0]), "[Ansicht]\nTheoriekurve1=true\nAnpassen1=true\n");
    // The item was on through the school's file. The user's file has to store an explicit false,
    // because leaving the name out would let the school's true through again.
    EXPECT_TRUE(ReadFile(files.user).contains("Theoriekurve1=false"));
}

TEST(SettingsFiles, TheFoldersComeFromTheEnvironment)
{
    // A null pointer means the variable is unset, an empty string that it is set to nothing. The
    // first and last cases expect the same paths from both.
    struct Case {
        const char* home;
        const char* dirs;
        QString user;
        QStringList defaults;
    };
    const QString home = QDir::homePath();
    // The second case has two folders in XDG_CONFIG_DIRS, and their order is kept, so /srv/schule
    // comes before /etc/xdg. The identifier is split at its last dot: org.example names the folder
    // and orbisk the file.
    const Case cases[] = {
        {nullptr, nullptr, home + "/.config/org.example/orbisk.conf", {"/etc/xdg/org.example/orbisk.conf"}},
        {"/tmp/eigen", "/srv/schule:/etc/xdg", "/tmp/eigen/org.example/orbisk.conf",
         {"/srv/schule/org.example/orbisk.conf", "/etc/xdg/org.example/orbisk.conf"}},
        {"", "", home + "/.config/org.example/orbisk.conf", {"/etc/xdg/org.example/orbisk.conf"}},
    };
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    // Needed beside the saved value, because qgetenv gives an empty array for an unset variable
    // and for an empty one.
    const bool hadHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const bool hadDirs = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    for (const Case& c : cases) {
        c.home ? qputenv("XDG_CONFIG_HOME", c.home) : qunsetenv("XDG_CONFIG_HOME");
        c.dirs ? qputenv("XDG_CONFIG_DIRS", c.dirs) : qunsetenv("XDG_CONFIG_DIRS");
        const SettingsFiles files = StandardSettingsFiles(QStringLiteral("org.example.orbisk"));
        EXPECT_EQ(files.user, c.user);
        EXPECT_EQ(files.defaults, c.defaults);
    }
    // The environment belongs to the whole process, so later tests would see what the cases set.
    // The loop uses EXPECT, which doesn't leave the function, so this is reached after a failed
    // case too.
    hadHome ? qputenv("XDG_CONFIG_HOME", savedHome) : qunsetenv("XDG_CONFIG_HOME");
    hadDirs ? qputenv("XDG_CONFIG_DIRS", savedDirs) : qunsetenv("XDG_CONFIG_DIRS");
}

TEST_F(RememberedSettings, DamagedFilesGiveTheDefaultsWithoutABox)
{
    struct Case {
        const char* what;
        QByteArray user;
        bool theory; // with the school's "Theoriekurve1=true" under it
    };
    // Theoriekurve1 is expected on in each case: a value that can't be used falls through to the
    // school's true. Only the words true and false count, so "Anpassen1=1" leaves that item off.
    // The binary case gives its length because it contains a zero byte.
    const Case cases[] = {
        {"binary garbage", QByteArray("\x01\x02\xff\xfe[[[\n=\n\x00\x7f", 12), true},
        {"a section cut off", "[Ansicht\nTheoriekurve1=false\n", true},
        {"values that are no switch", "[Ansicht]\nTheoriekurve1=vielleicht\nAnpassen1=1\nPfeilspitzen1=\n", true},
        {"a stored variant", "[Ansicht]\nTheoriekurve1=@Variant(\\0\\0\\0\\x1\\x1)\n", true},
        {"an empty file", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(files.defaults[0], "[Ansicht]\nTheoriekurve1=true\n");
        WriteFile(files.user, c.user);
        start();
        EXPECT_EQ(item("Theoriekurve1")->isChecked(), c.theory);
        // Items that the school's file doesn't name have to stay off, whatever the damaged file
        // holds.
        for (const char* name : {"Anpassen1", "Pfeilspitzen1", "Eingabe1"})
            EXPECT_FALSE(item(name)->isChecked()) << name;
        // Remembering goes on.
        item("Eingabe1")->trigger();
        stop();
        start();
        // The damaged file must not stop later writing: the switch set in the first run is found
        // by the second.
        EXPECT_TRUE(item("Eingabe1")->isChecked());
        stop();
        // Also clears the way for the step after the loop, which creates a folder under this very
        // name.
        QFile::remove(files.user);
    }
    // A folder where the file should be, and no home at all.
    QDir().mkpath(files.user);
    start();
    // The setting can't be written here, as a folder has the file's name. The item still has to
    // switch, and no box may appear.
    item("Anpassen1")->trigger();
    EXPECT_TRUE(item("Anpassen1")->isChecked());
    stop();
    EXPECT_TRUE(onlyLogoBoxes());
}

TEST_F(RememberedSettings, AnUnreadableFileCountsAsMissing)
{
    WriteFile(files.user, "[Ansicht]\nTheoriekurve1=true\n");
    // Takes away the right to read and leaves the right to write.
    QFile::setPermissions(files.user, QFile::WriteOwner);
    // The folders let anyone through, so only the file's own rights refuse.
    const auto through = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Climbs from the file's folder to the temporary folder: home/org.example, then home, then the
    // folder itself. The next parent no longer begins with the folder's path, which ends the loop.
    for (QString dir = QFileInfo(files.user).path(); dir.startsWith(folder.path()); dir = QFileInfo(dir).path())
        ASSERT_TRUE(QFile::setPermissions(dir, through)) << dir.toStdString();
    {
        const testing::AsUnprivileged unprivileged;
        // File permissions don't hold back a privileged user such as root, so without this the
        // file would be read after all.
        ASSERT_TRUE(unprivileged.unprivileged()) << "cannot act as an unprivileged user";
        // Proves the premise first; with a readable file the test would say nothing about
        // unreadable ones.
        ASSERT_FALSE(QFile(files.user).open(QIODevice::ReadOnly)) << "the file is readable after all";
        start();
    }
    // The file says true, so an item that is off shows that its content was not used.
    EXPECT_FALSE(item("Theoriekurve1")->isChecked());
    EXPECT_TRUE(onlyLogoBoxes());
}

// The large graph is a window, opened by its item's click, and a full
// screen is no way to surprise the next start: neither is a switch a start
// sets; they stay out of the settings and of scenes.
TEST_F(RememberedSettings, TheLargeGraphAndTheFullScreenAreNotRemembered)
{
    // Written by hand, since the program is not expected to store these names itself; they have to
    // be ignored even when present.
    WriteFile(files.user, "[Ansicht]\nGrosserGraph1=true\nVollbild1=true\n");
    start();
    for (const char* name : {"GrosserGraph1", "Vollbild1"}) {
        QAction* action = item(name);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(ViewItems::IsRemembered(*action)) << name;
        EXPECT_FALSE(action->isChecked()) << name;
    }
}

// The set-up a teacher leaves beyond "Ansicht": the animation's speed and
// "Wiederholen", and where "Großer Graph" was, how large, maximised or not,
// normiert or not.
TEST_F(RememberedSettings, TheAnimationAndTheLargeGraphComeBackAsLeft)
{
    const QRect placed(40, 50, 420, 330);
    struct Case {
        const char* what;
        // The functions take the fixture as an argument, which is why its members are public: a
        // test's class may not reach protected members through a reference to its base.
        std::function<void(RememberedSettings&)> change;
        std::function<void(RememberedSettings&)> expect;
    };
    // Each row changes one thing in the first run and checks it in the second. The last two differ
    // in how the run ends: with the large graph closed, or with it still open.
    const Case cases[] = {
        {"Schnell", [](auto& t) { t.item("Schnell1")->trigger(); },
         [](auto& t) {
             EXPECT_TRUE(t.item("Schnell1")->isChecked());
             EXPECT_FALSE(t.item("Mittel1")->isChecked());
         }},
        {"Langsam and Wiederholen", [](auto& t) {
             t.item("Langsam1")->trigger();
             t.item("Wiederholen1")->trigger();
         },
         [](auto& t) {
             EXPECT_TRUE(t.item("Langsam1")->isChecked());
             EXPECT_TRUE(t.item("Wiederholen1")->isChecked());
         }},
        {"normiert", [](auto& t) { t.normalized()->click(); }, [](auto& t) { EXPECT_TRUE(t.normalized()->isChecked()); }},
        {"maximised, then closed", [](auto& t) {
             t.openGraph();
             t.graph().showMaximized();
             testing::Settle();
             t.item("GrosserGraph1")->trigger();
         },
         [](auto& t) {
             t.openGraph();
             EXPECT_TRUE(t.graph().isMaximized());
         }},
        {"moved and resized, open at the end", [&](auto& t) {
             t.openGraph();
             t.graph().setGeometry(placed);
             testing::Settle();
         },
         [&](auto& t) {
             EXPECT_FALSE(t.graph().isVisible()) << "whether it was open is not remembered";
             t.openGraph();
             EXPECT_EQ(t.graph().geometry(), placed);
             EXPECT_FALSE(t.graph().isMaximized());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.change(*this);
        // Running is no set-up.
        item("Animation1")->trigger();
        // Without a running animation, finding it off after the restart would mean nothing.
        ASSERT_TRUE(item("Animation1")->isChecked());
        stop();
        start();
        c.expect(*this);
        EXPECT_FALSE(item("Animation1")->isChecked());
        stop();
        // The next case starts from the plain state again; a leftover "Langsam" or maximised
        // window would mix into its result.
        QFile::remove(files.user);
    }
    EXPECT_TRUE(onlyLogoBoxes());
}

TEST_F(RememberedSettings, TheSchoolsAnimationAndLargeGraphAndDamagedValues)
{
    struct Case {
        const char* what;
        QByteArray user;
        const char* speed;
        bool repeat, maximized, normalized;
    };
    // The damaged values "bald", "1", "ja" and the empty one are no switches, so each falls back
    // to the school's value: Schnell1, and true for the other three.
    const Case cases[] = {
        {"the school's", "", "Schnell1", true, true, true},
        {"the user's over the school's", "[Winkel]\nLangsam1=true\nSchnell1=false\nWiederholen1=false\n"
                                         "[GrosserGraph]\nMaximiert=false\nNormiert=false\n",
         "Langsam1", false, false, false},
        {"damaged values: the school's", "[Winkel]\nSchnell1=bald\nWiederholen1=1\n"
                                          "[GrosserGraph]\nMaximiert=ja\nNormiert=\nGeometrie=kaputt!\n",
         "Schnell1", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(files.defaults[0], "[Winkel]\nSchnell1=true\nMittel1=false\nWiederholen1=true\n"
                                     "[GrosserGraph]\nMaximiert=true\nNormiert=true\n");
        WriteFile(files.user, c.user);
        start();
        // One side is made a std::string so that the texts are compared; two plain char pointers
        // would compare addresses. Checking all three items also shows that exactly one speed is
        // on.
        for (const char* speed : {"Langsam1", "Mittel1", "Schnell1"})
            EXPECT_EQ(item(speed)->isChecked(), std::string(speed) == c.speed) << speed;
        EXPECT_EQ(item("Wiederholen1")->isChecked(), c.repeat);
        EXPECT_EQ(normalized()->isChecked(), c.normalized);
        openGraph();
        EXPECT_EQ(graph().isMaximized(), c.maximized);
        stop();
    }

    // Without a school: every speed switched off, or no geometry, gives the
    // plain start.
    QFile::remove(files.defaults[0]);
    // Taken literally, three times false would leave the group with no speed chosen. The start has
    // to keep its built-in one, Mittel1.
    WriteFile(files.user, "[Winkel]\nLangsam1=false\nMittel1=false\nSchnell1=false\n"
                          "[GrosserGraph]\nGeometrie=AdnQywADAAAAAAAAAAAAAA==\n");
    start();
    EXPECT_TRUE(item("Mittel1")->isChecked());
    openGraph();
    // The size the window has when no stored geometry applies; the test for "Standard" expects the
    // same one.
    EXPECT_EQ(graph().size(), QSize(900, 620));
    EXPECT_FALSE(graph().isMaximized());
    EXPECT_TRUE(onlyLogoBoxes());
}

TEST_F(RememberedSettings, StandardPutsTheAnimationAndTheLargeGraphBack)
{
    // The school's values differ from the program's own, so restoring to the school's set-up
    // instead would be noticed.
    WriteFile(files.defaults[0], "[Winkel]\nSchnell1=true\nMittel1=false\nWiederholen1=true\n"
                                 "[GrosserGraph]\nNormiert=true\n");
    start();
    openGraph();
    graph().showMaximized();
    testing::Settle();
    item("Animation1")->trigger();
    item("Standard1")->trigger();
    EXPECT_TRUE(item("Mittel1")->isChecked());
    EXPECT_FALSE(item("Schnell1")->isChecked());
    EXPECT_FALSE(item("Wiederholen1")->isChecked());
    EXPECT_TRUE(item("Animation1")->isChecked()) << "a run is no set-up: it goes on";
    EXPECT_FALSE(normalized()->isChecked());
    EXPECT_TRUE(graph().isVisible()) << "an open window stays open";
    EXPECT_TRUE(item("GrosserGraph1")->isChecked()) << "and its item says so";
    // A window leaves its maximised state through events, so its size is read only after these
    // have been handled.
    testing::Settle();
    EXPECT_FALSE(graph().isMaximized());
    EXPECT_EQ(graph().size(), QSize(900, 620));
    stop();
    // Also against the school's defaults.
    start();
    // The school's file still says Schnell1 and Wiederholen1 are on. That they stay off shows that
    // "Standard" stores its values in the user's file; just removing the entries would bring the
    // school's back.
    EXPECT_TRUE(item("Mittel1")->isChecked());
    EXPECT_FALSE(item("Wiederholen1")->isChecked());
    EXPECT_FALSE(normalized()->isChecked());
    openGraph();
    EXPECT_FALSE(graph().isMaximized());
}

TEST_F(RememberedSettings, StandardPutsEveryItemBackAndIsRemembered)
{
    WriteFile(files.defaults[0], "[Ansicht]\nTheoriekurve1=true\n");
    start();
    auto* standard = item("Standard1");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(testing::WithoutAccessKey(standard->text()), "Standard wiederherstellen");
    // Not being checkable also keeps the command out of switches(), so the loops below don't
    // trigger it.
    EXPECT_FALSE(standard->isCheckable());
    // Only items that are off are triggered: Theoriekurve1 is already on through the school's
    // file, and a trigger would switch it off.
    for (QAction* action : switches())
        if (!action->isChecked())
            action->trigger();
    standard->trigger();
    for (QAction* action : switches())
        EXPECT_FALSE(action->isChecked()) << action->objectName().toStdString();
    stop();
    // Also against the school's default: the plain start is the program's.
    start();
    for (QAction* action : switches())
        EXPECT_FALSE(action->isChecked()) << action->objectName().toStdString();
}

TEST(PlainStart, StandardOnTheCommandLine)
{
    QStringList arguments{QStringLiteral("orbisk")};
    // The first argument is the program's name, as in a real call, so this is a command line
    // without options.
    EXPECT_FALSE(ParseCommandLine(arguments).standard);
    arguments.push_back(QStringLiteral("--standard"));
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_TRUE(line.standard);
    EXPECT_TRUE(ParseCommandLine({QStringLiteral("orbisk"), QStringLiteral("--help")})
                    .text.contains(QStringLiteral("--standard")));
}

TEST(PlainStart, WithoutFilesNothingIsReadOrWritten)
{
    testing::ErrorBoxRecorder errors;
    SettingsStore store({});
    EXPECT_FALSE(store.writes());
    // The value is dropped, not held in memory: the same store answers false straight afterwards.
    store.set(QStringLiteral("Ansicht/Theoriekurve1"), true);
    EXPECT_FALSE(store.flag(QStringLiteral("Ansicht/Theoriekurve1")));
}

// The generic part: any checkable item of the menu or its submenus by its
// name, except those marked as not remembered; exclusive groups end with
// the one meant whatever order the file gives.
TEST(ViewItemsOfAMenu, EveryCheckableItemTakesPartUnlessMarked)
{
    QTemporaryDir folder;
    // A user's file in an empty folder and no defaults, so what the second menu below finds can
    // only come from the first.
    SettingsStore store({folder.filePath(QStringLiteral("orbisk.conf")), {}});
    QMenu menu;
    // The object name is what the item is remembered by, so the same names in the second menu
    // match up with the first. The menu owns the action it returns.
    const auto add = [](QMenu& to, const char* name, bool checkable) {
        QAction* action = to.addAction(QString::fromLatin1(name));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        return action;
    };
    QAction* grid = add(menu, "Gitter1", true);
    QAction* fullScreen = add(menu, "Vollbild1", true);
    fullScreen->setProperty("remembered", false);
    add(menu, "Befehl1", false);
    QMenu* speed = menu.addMenu(QStringLiteral("Tempo"));
    // Exclusive by default, so checking one speed unchecks the others. Declared after the menu,
    // the group is destroyed first and leaves its parent, which therefore doesn't try to delete
    // it.
    QActionGroup group(&menu);
    std::vector<QAction*> speeds;
    for (const char* name : {"Langsam1", "Mittel1", "Schnell1"})
        speeds.push_back(group.addAction(add(*speed, name, true)));
    // Done before ViewItems sees the menu, so that Mittel1 belongs to the built state.
    speeds[1]->setChecked(true);

    ViewItems items(menu);
    items.rememberIn(store);
    // Two items are missing on purpose: Befehl1 is not checkable and Vollbild1 is marked as not
    // remembered. The store is empty, so the built states stand.
    EXPECT_EQ(items.rememberedStates(),
              (ViewItems::States{{"Gitter1", false}, {"Langsam1", false}, {"Mittel1", true}, {"Schnell1", false}}));
    grid->trigger();
    fullScreen->trigger();
    // The group switches Mittel1 off in the same step, so two remembered states change with one
    // click.
    speeds[2]->trigger();

    ViewItems::States loaded;
    {
        // A second menu with the same names on the same store plays the next start.
        QMenu again;
        QAction* grid2 = add(again, "Gitter1", true);
        QAction* full2 = add(again, "Vollbild1", true);
        full2->setProperty("remembered", false);
        QMenu* speed2 = again.addMenu(QStringLiteral("Tempo"));
        QActionGroup group2(&again);
        for (const char* name : {"Langsam1", "Mittel1", "Schnell1"})
            group2.addAction(add(*speed2, name, true));
        // Built with Mittel1 on again, so the stored Schnell1 has to win over a speed that is
        // already checked.
        again.findChild<QAction*>(QStringLiteral("Mittel1"))->setChecked(true);
        ViewItems items2(again);
        items2.rememberIn(store);
        // Copied before the built states are restored below, as the check at the end is about what
        // was loaded.
        loaded = items2.rememberedStates();
        EXPECT_TRUE(grid2->isChecked());
        EXPECT_FALSE(full2->isChecked()) << "a full screen is no set-up to start in";
        // Goes back to what this menu was built with, not to what was loaded: Gitter1 turns off
        // and Mittel1 replaces Schnell1.
        items2.restoreBuiltStates();
        EXPECT_EQ(items2.rememberedStates(),
                  (ViewItems::States{{"Gitter1", false}, {"Langsam1", false}, {"Mittel1", true}, {"Schnell1", false}}));
    }
    // Exactly one speed is on after loading, the one clicked in the first menu.
    EXPECT_EQ(loaded, (ViewItems::States{{"Gitter1", true}, {"Langsam1", false}, {"Mittel1", false}, {"Schnell1", true}}));
}

} // namespace
} // namespace orbisk
