// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "app/Startup.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "forms/ViewItems.h"
#include "MainWindowControls.h"
#include "platform/Guard.h"
#include "platform/SceneFile.h"
#include "platform/Settings.h"

namespace orbisk {
namespace {

using testing::Find;

// Drives the main window through saving a scene, opening one and picking the examples, and checks
// what the user would then see. The fixture puts up a window for each test and reads its controls
// into one comparable value, so that "everything came back" and "nothing changed" are single
// comparisons. File dialogs are answered by functions that stay installed for the life of a scope
// object, so a scope has to be in place before the menu item is triggered. The last test goes
// through CreateWindows instead, because there the scene waits for the start screen.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a scene sets, read off the window as a user sees it.
struct Shown {
    QString count, length;
    int angle, mode;
    bool resultant;
    ViewItems::States items;
    // Text derived from the angle. Comparing it next to the slider's value also catches a slider
    // that moved without its label being refreshed.
    QString angleLabel;
    // Compares member by member, so a field added to the struct takes part in the tests without
    // further code.
    bool operator==(const Shown&) const = default;
};

// The order of the bases matters: the controls are looked up in form, which belongs to
// ShownMainWindow, and bases are constructed in the order they are listed. Swapped, the lookup
// would run on a form that does not exist yet.
class SceneWindow : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    SceneWindow() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    // Takes the window and its controls as arguments so that a second window can be read in the
    // same way as the fixture's own.
    Shown shown(TForm1* f, const testing::MainWindowControls& c) const
    {
        // The values fill Shown in the order of its members. Angle and mode are both int, so the
        // compiler would not notice if these two were swapped.
        return {c.count->currentText(), c.length->text(), c.slider->value(), c.modes->itemIndex(),
                c.check->isChecked(), f->viewItems().rememberedStates(), c.label5->text()};
    }
    Shown shown() const { return shown(form.get(), *this); }

    // Answers the scene dialogs with the path, for as long as it lives.
    SceneFileChooserScope answer(const QString& path)
    {
        // The path is captured by copy, so the answer stays valid after the caller's string is
        // gone. The caller must keep the result in a named variable: a discarded one would end
        // before the menu item is triggered.
        return SceneFileChooserScope([path](QWidget*, SceneQuestion, const QString&) { return path; });
    }

    QTemporaryDir folder;
};

TEST_F(SceneWindow, SavedAndOpenedInAnotherWindowEveryFieldComesBack)
{
    // A fresh window shows the count 4, so a 6 in the other window has to come from the file.
    selectMode(1);
    set("6", "2,5", 149);
    check->setChecked(false);
    Find<QAction>(form.get(), "Theoriekurve1")->trigger();
    Find<QAction>(form.get(), "Pfeilspitzen1")->trigger();
    // The pictures of both windows are compared at the end, so this one is brought up to its final
    // values before it is saved.
    form->Button1click();
    const QString path = folder.filePath(QStringLiteral("stunde.orbisk"));
    {
        // Stands in for the save dialog and also checks what it is asked. It captures by
        // reference, and the enclosing block ends it before the next chooser is installed.
        const SceneFileChooserScope chooser([&](QWidget*, SceneQuestion question, const QString& suggested) {
            EXPECT_EQ(question, SceneQuestion::Save);
            EXPECT_TRUE(suggested.endsWith(QStringLiteral(".orbisk")));
            return path;
        });
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }
    // An ASSERT, because the rest of the test reads this file.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(errors.boxes.empty());

    testing::ShownMainWindow other(QSize(1010, 720));
    const testing::MainWindowControls controls(other.form.get());
    {
        const SceneFileChooserScope chooser([&](QWidget*, SceneQuestion question, const QString& suggested) {
            EXPECT_EQ(question, SceneQuestion::Open);
            EXPECT_EQ(suggested, folder.path()) << "where the last save went";
            return path;
        });
        // This window has saved nothing itself, so the folder is handed to it. It must come before
        // the trigger, since the chooser above expects this folder as the suggestion.
        other.form->setPictureFolder(folder.path());
        Find<QAction>(other.form.get(), "SzeneOeffnen1")->trigger();
    }
    EXPECT_TRUE(other.errors.boxes.empty());
    EXPECT_EQ(shown(other.form.get(), controls), shown());
    // Checked against a fixed text as well: two windows that are wrong in the same way would still
    // be equal.
    EXPECT_EQ(controls.label5->text(), QStringLiteral("Winkel: 149°")) << "refreshed once";
    EXPECT_EQ(controls.diagram->image(), diagram->image()) << "the same picture as the saving window's";
    EXPECT_TRUE(controls.sweepButton->isEnabled()) << "mode 1 enables the sweep";
}

TEST_F(SceneWindow, EachExampleShowsWhatItsNameSays)
{
    struct Case {
        const char* item;
        const char* title;
        const char* count;
        int angle;
        const char* maximum; // Label7
        const char* minimum; // Label9
        bool theory;
    };
    // The rows stand in the order of the menu. The names follow from adding unit arrows, each
    // turned by the angle against the one before: two at 180° give 1 - 1 = 0, a minimum; three
    // give 1 - 1 + 1 = 1 out of 3, a small maximum; four at 90° form a closed square, again 0.
    const Case cases[] = {
        {"Beispiel1", "Doppelspalt: Hauptmaximum (0°)", "2", 0, "Hauptmaximum", "", false},
        {"Beispiel2", "Doppelspalt: Minimum (180°)", "2", 180, "", "Minimum", false},
        {"Beispiel3", "Dreifachspalt: Zwischenmaximum (180°)", "3", 180, "Zwischenmaximum", "", false},
        {"Beispiel4", "Vierfachspalt: Minima bei 90°, 180°, 270°", "4", 90, "", "Minimum", false},
        {"Beispiel5", "Sechsfachspalt mit Theoriekurve", "6", 0, "Hauptmaximum", "", true},
    };
    auto* menu = Find<QMenu>(form.get(), "Beispiele1");
    // Guards the indexing below and makes an example without a row here fail the test. A separator
    // in the menu would count as an action too.
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QAction* item = Find<QAction>(form.get(), c.item);
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index: Beispiel3 gives 2, the third action. With a copy as loop variable this would not
        // work.
        ASSERT_EQ(menu->actions()[&c - cases], item);
        EXPECT_EQ(testing::WithoutAccessKey(item->text()), QString::fromUtf8(c.title));
        // The examples run one after another in the same window, so each has to clear what the
        // last one left. After Beispiel1 the text "Hauptmaximum" stands in Label7, and Beispiel2
        // must leave it empty.
        item->trigger();
        EXPECT_TRUE(errors.boxes.empty());
        EXPECT_EQ(count->currentText(), QString::fromUtf8(c.count));
        EXPECT_EQ(slider->value(), c.angle);
        EXPECT_EQ(label5->text(), QStringLiteral("Winkel: %1°").arg(c.angle));
        EXPECT_EQ(label7->text(), QString::fromUtf8(c.maximum));
        EXPECT_EQ(label9->text(), QString::fromUtf8(c.minimum));
        EXPECT_EQ(Find<QAction>(form.get(), "Theoriekurve1")->isChecked(), c.theory);
    }
    // The four-fold slit's other minima, at the angles its name gives.
    Find<QAction>(form.get(), "Beispiel4")->trigger();
    // Four arrows cancel here as well: at 180° they alternate, 1 - 1 + 1 - 1 = 0, and at 270° they
    // form the square turning the other way.
    for (int angle : {180, 270}) {
        slider->setValue(angle);
        form->Button1click();
        EXPECT_EQ(label9->text(), QStringLiteral("Minimum")) << angle;
    }
}

TEST_F(SceneWindow, ABadFileGivesOneBoxNamingItAndChangesNothing)
{
    // A complete scene from which most cases are made by one change, so that nothing else can be
    // the reason for the message. Winkel stands in its fourth line, which the damaged case expects
    // to be named. Theoriekurve1=an would show in the menu if a file were applied in part.
    const QByteArray good = "Orbisk-Szene=1\nAnzahl=6\nLänge=2\nWinkel=90\nGraph=sofort\nResultierende=an\n"
                            "Ansicht.Theoriekurve1=an\nEnde\n";
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes; // none: no such file
        const char* reason;
    };
    // The cut of 10 bytes takes "Ende" and the "1=an" before it, with their line ends. The
    // oversized file still has its "Ende", so its size alone is wrong. The picture needs an
    // explicit length because of its zero bytes, and its first byte, 0x89, cannot begin a UTF-8
    // character.
    const Case cases[] = {
        {"missing", "fehlt.orbisk", QByteArray(), "die Datei gibt es nicht"},
        {"a folder", "ordner.orbisk", QByteArray(), "unter diesem Namen gibt es einen Ordner"},
        {"cut", "kurz.orbisk", good.left(good.size() - 10), "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"},
        {"oversized", "gross.orbisk", good + QByteArray(64 * 1024, '#'), "die Datei ist größer als 64 KiB"},
        {"a later version", "neu.orbisk", QByteArray(good).replace("Szene=1", "Szene=3"),
         "die Szene hat die Version „3“, gelesen wird Version 1"},
        {"damaged", "kaputt.orbisk", QByteArray(good).replace("Winkel=90", "Winkel=neunzig"),
         "Zeile 4: „neunzig“ ist kein gültiger Wert für Winkel"},
        {"a picture", "bild.orbisk", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "die Datei ist kein UTF-8-Text"},
    };
    set("5", "1,5", 33);
    form->Button1click();
    // Taken once, before the loop: a change made by one case would also show in those after it.
    const Shown before = shown();
    const QImage diagramBefore = diagram->image();
    const QImage graphBefore = graph->image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        // The folder case has null bytes just as the missing file has, so it is told apart by its
        // name. isNull rather than isEmpty leaves room for a case with an empty file.
        if (QByteArray(c.name) == "ordner.orbisk")
            QDir().mkpath(path);
        else if (!c.bytes.isNull())
            WriteBytes(path, c.bytes);
        // Makes the count of exactly one box apply to this case alone.
        errors.boxes.clear();
        form->openSceneFile(path);
        ASSERT_EQ(errors.boxes.size(), 1u);
        // Both texts go into one call of arg, which fills the places in a single pass, so a
        // percent sign in the path is not taken for a place.
        EXPECT_EQ(errors.boxes[0].text,
                  ErrorBoxText(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2").arg(path, QString::fromUtf8(c.reason)).toStdString()));
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(Find<QAction>(form.get(), "Theoriekurve1")->isChecked());
        EXPECT_EQ(diagram->image(), diagramBefore);
        EXPECT_EQ(graph->image(), graphBefore);
    }
}

TEST_F(SceneWindow, SavingFailsWithABoxAndLeavesNoFile)
{
    {
        // The folder nirgends does not exist, so the file cannot be created.
        const auto chooser = answer(folder.filePath(QStringLiteral("nirgends/stunde.orbisk")));
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }
    ASSERT_EQ(errors.boxes.size(), 1u);
    // The reason after the colon is left out of the comparison.
    EXPECT_TRUE(errors.boxes[0].text.startsWith(QStringLiteral("Datei %1 kann nicht gespeichert werden: ")
                                                    .arg(folder.filePath(QStringLiteral("nirgends/stunde.orbisk")))))
        << errors.boxes[0].text.toStdString();

    errors.boxes.clear();
    // One character more than the 200 that the message allows.
    length->setText(QString(201, u'3'));
    const QString path = folder.filePath(QStringLiteral("lang.orbisk"));
    {
        const auto chooser = answer(path);
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, QStringLiteral("Datei %1 kann nicht gespeichert werden: der Text für Länge passt nicht "
                                                   "in eine Szene (höchstens 200 Zeichen, keine Steuerzeichen)")
                                        .arg(path));
    // The refusal must not leave an empty or half-written file behind either.
    EXPECT_FALSE(QFile::exists(path));

    // Cancelled: nothing asked, nothing written.
    errors.boxes.clear();
    {
        // An empty path is how a chooser reports that the user cancelled.
        const auto chooser = answer(QString());
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
        Find<QAction>(form.get(), "SzeneOeffnen1")->trigger();
    }
    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A scene changes the switches for the lesson, not the remembered set-up.
TEST(SceneAtStart, OpensAfterStartAndLeavesTheSettingsAlone)
{
    testing::ErrorBoxRecorder errors;
    QTemporaryDir folder;
    const QString scene = folder.filePath(QStringLiteral("stunde.orbisk"));
    WriteBytes(scene, "Orbisk-Szene=1\nAnzahl=6\nLänge=3\nWinkel=149\nGraph=schrittweise\nResultierende=an\n"
                      "Ansicht.Theoriekurve1=an\nEnde\n");
    StartOptions options;
    // A path in the test's own folder keeps the real settings of whoever runs the test out of it.
    options.settings.user = folder.filePath(QStringLiteral("orbisk.conf"));
    options.scene = scene;
    auto windows = CreateWindows(options);
    testing::Settle();
    const testing::MainWindowControls controls(windows->Form1.get());
    // The scene was given before the windows were made, yet the fresh window's 4 still stands
    // here. The scene's 6 appears after the Start button's handler below.
    EXPECT_EQ(controls.count->currentText(), QStringLiteral("4")) << "not before Start";
    windows->Form4->Button2Click();
    testing::Settle();
    EXPECT_EQ(controls.count->currentText(), QStringLiteral("6"));
    EXPECT_EQ(controls.slider->value(), 149);
    EXPECT_EQ(controls.label5->text(), QStringLiteral("Winkel: 149°"));
    EXPECT_TRUE(Find<QAction>(windows->Form1.get(), "Theoriekurve1")->isChecked());
    // The scene has switched Theoriekurve1 on, and a change from the menu would have been written
    // at once. The missing file shows that a scene's switches take another way.
    EXPECT_FALSE(QFile::exists(options.settings.user));
    windows.reset();
    // The next plain start has the remembered switches again.
    options.scene.clear();
    // The old windows were destroyed first, so this is a start of its own, with the same settings
    // path but no scene.
    windows = CreateWindows(options);
    EXPECT_FALSE(Find<QAction>(windows->Form1.get(), "Theoriekurve1")->isChecked());
}

} // namespace
} // namespace orbisk
