// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "app/Startup.h"
#include "forms/GraphWindow.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "forms/ViewItems.h"
#include "MainWindowControls.h"
#include "model/Scene.h"
#include "platform/Guard.h"
#include "platform/SceneFile.h"
#include "platform/Settings.h"

namespace orbisk {
namespace {

using testing::Find;

// A failed open ends only this helper, since a gtest ASSERT returns from the function it stands
// in; the calling test goes on with the failure recorded.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // The file is closed, and its buffer flushed, when this object goes at the end of the
    // function, so a caller can have the path read at once.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a scene sets, read off the window as a user sees it.
struct Shown {
    // Kept as the texts on screen, so "2,5" and "2,50" would count as different.
    QString count, length;
    int angle, mode;
    bool resultant;
    ViewItems::States items;
    QString angleLabel;
    // The defaulted comparison goes through the members one by one, so a field added to the struct
    // takes part without further work here.
    bool operator==(const Shown&) const = default;
};

// The curves of two large graphs are the same, value for value.
::testing::AssertionResult SameCurves(const IntensityCurves& a, const IntensityCurves& b)
{
    // The sizes have to agree before the loop, which uses one index for both lists.
    if (a.curves().size() != b.curves().size())
        return ::testing::AssertionFailure() << a.curves().size() << " curves against " << b.curves().size();
    for (std::size_t i = 0; i < a.curves().size(); ++i) {
        const IntensityCurve& x = a.curves()[i];
        const IntensityCurve& y = b.curves()[i];
        // The number of points is compared along with the key, so that the inner loop can't run
        // past the end of the shorter curve.
        if (x.Key.Count != y.Key.Count || x.Key.Length != y.Key.Length || x.Key.Vectors != y.Key.Vectors ||
            x.Points.size() != y.Points.size())
            return ::testing::AssertionFailure() << "curve " << i << " differs in its key or its number of points";
        // Compared with no tolerance: a value that is rounded on its way through the file counts
        // as a difference.
        for (std::size_t k = 0; k < x.Points.size(); ++k)
            if (x.Points[k].AngleDegrees != y.Points[k].AngleDegrees || x.Points[k].Magnitude != y.Points[k].Magnitude)
                return ::testing::AssertionFailure() << "curve " << i << ", point " << k << " differs";
    }
    return ::testing::AssertionSuccess();
}

// The order of the base classes matters: the controls are looked up in the form that
// ShownMainWindow holds, so that base has to be built first.
class SceneWindow : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    SceneWindow() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get())
    {
        // This has to wait for the constructor's body: large is a member, and members are built
        // after the base classes that provide the form.
        form->setGraphWindow(large.get());
    }

    // Goes through the menu item, so the form's own handling of it runs. Triggering toggles the
    // item: a second call while the window is open would close it.
    void openLarge()
    {
        Find<QAction>(form.get(), "GrosserGraph1")->trigger();
        testing::Settle();
    }

    void save(const QString& path)
    {
        // The chooser needs a name. An unnamed temporary would end with its own statement, and the
        // dialog would be asked after the answer is gone.
        const auto chooser = answer(path);
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }

    std::unique_ptr<TGraphWindow> large = std::make_unique<TGraphWindow>();

    // The form and the controls have to belong to the same window: the view items are read from
    // the first, everything else from the second.
    Shown shown(TForm1* f, const testing::MainWindowControls& c) const
    {
        // The values are matched to Shown's members by position. Count and length are both
        // strings, so swapping them would still compile.
        return {c.count->currentText(), c.length->text(), c.slider->value(), c.modes->itemIndex(),
                c.check->isChecked(), f->viewItems().rememberedStates(), c.label5->text()};
    }
    Shown shown() const { return shown(form.get(), *this); }

    // Answers the scene dialogs with the path, for as long as it lives.
    SceneFileChooserScope answer(const QString& path)
    {
        // The path is captured by value because the returned scope outlives this call and may
        // outlive the argument. The question is ignored, so the same path answers both saving and
        // opening.
        return SceneFileChooserScope([path](QWidget*, SceneQuestion, const QString&) { return path; });
    }

    // Test fixtures are built anew for each test, so every test starts with an empty folder, which
    // is removed with its contents afterwards.
    QTemporaryDir folder;
};

// Sets up one window by hand, saves it through the menu, opens the file in a second window and
// compares the two. The second window starts with its own values, so agreement has to come from
// the file.
TEST_F(SceneWindow, SavedAndOpenedInAnotherWindowEveryFieldComesBack)
{
    selectMode(1);
    set("6", "2,5", 149);
    check->setChecked(false);
    Find<QAction>(form.get(), "Theoriekurve1")->trigger();
    Find<QAction>(form.get(), "Pfeilspitzen1")->trigger();
    // Refreshes the saving window, so that its label and diagram show the chosen values before
    // they serve as the yardstick below.
    form->Button1click();
    const QString path = folder.filePath(QStringLiteral("stunde.orbisk"));
    {
        // Written out instead of using answer(), because the question and the suggested name are
        // checked too. Capturing by reference is fine here: the scope ends before path does.
        const SceneFileChooserScope chooser([&](QWidget*, SceneQuestion question, const QString& suggested) {
            EXPECT_EQ(question, SceneQuestion::Save);
            EXPECT_TRUE(suggested.endsWith(QStringLiteral(".orbisk")));
            return path;
        });
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }
    // Stops the test here if nothing was saved, as the comparisons below would then only report
    // follow-on failures.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(errors.boxes.empty());

    // The same size as the fixture's window, because two images of different sizes never compare
    // equal.
    testing::ShownMainWindow other(QSize(1010, 720));
    const testing::MainWindowControls controls(other.form.get());
    {
        const SceneFileChooserScope chooser([&](QWidget*, SceneQuestion question, const QString& suggested) {
            EXPECT_EQ(question, SceneQuestion::Open);
            EXPECT_EQ(suggested, folder.path()) << "where the last save went";
            return path;
        });
        // The folder is set by hand, since this second form did no saving of its own; the Open
        // question has to suggest it.
        other.form->setPictureFolder(folder.path());
        Find<QAction>(other.form.get(), "SzeneOeffnen1")->trigger();
    }
    EXPECT_TRUE(other.errors.boxes.empty());
    // One comparison covers the texts, the slider, the mode, the check box, the remembered menu
    // items and the angle label.
    EXPECT_EQ(shown(other.form.get(), controls), shown());
    EXPECT_EQ(controls.label5->text(), QStringLiteral("Winkel: 149°")) << "refreshed once";
    EXPECT_EQ(controls.diagram->image(), diagram->image()) << "the same picture as the saving window's";
    EXPECT_TRUE(controls.sweepButton->isEnabled()) << "mode 1 enables the sweep";
}

// Saved while "Großer Graph" is open, a scene carries its curves, from the
// slider and from the sweep, and another window shows them again exactly.
TEST_F(SceneWindow, TheLargeGraphsCurvesComeBackWhereItWasOpen)
{
    testing::ShownMainWindow other(QSize(1010, 720));
    // This window is never shown. It receives the curves all the same, which is what the lambda
    // below checks.
    TGraphWindow otherLarge;
    other.form->setGraphWindow(&otherLarge);
    // Used twice on the same pair of windows, so the second scene also has to replace the curves
    // that the first one left. An ASSERT in here leaves the lambda only, not the test.
    const auto saveAndOpen = [&](const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        save(path);
        ASSERT_TRUE(errors.boxes.empty());
        // Opened by path, without the chooser, so no dialog has to be answered.
        other.form->openSceneFile(path);
        EXPECT_TRUE(other.errors.boxes.empty());
        EXPECT_FALSE(otherLarge.isVisible()) << "a scene opens no window";
        EXPECT_TRUE(SameCurves(otherLarge.curves(), large->curves()));
        EXPECT_EQ(shown(other.form.get(), testing::MainWindowControls(other.form.get())), shown());
    };
    openLarge();
    // Step by step, the last point the scene's own.
    set("4", "3");
    // Five slider positions under one key, count 4 and length 3, make a single curve. The next
    // setting, 3 and 2,5 at 17°, adds the second, hence the two curves asserted below.
    for (int angle : {0, 30, 31, 32, 200})
        slider->moveAsUser(angle);
    set("3", "2,5", 17);
    form->Button1click();
    // Checked before saving, since two empty graphs would compare equal as well.
    ASSERT_EQ(large->curves().curves().size(), 2u);
    saveAndOpen("schritte.orbisk");
    // Whole curves, the refresh plotting none.
    selectMode(1);
    set("6", "0,1");
    // Choosing mode 1 has cleared the graph, so the count of two below comes from the two sweeps
    // alone; without the clearing it would be four.
    form->Button2Click();
    set("2", "1,5", 120);
    form->Button2Click();
    // Refreshing at 120° must not add a point or a curve in this mode; the count stays at two.
    form->Button1click();
    ASSERT_EQ(large->curves().curves().size(), 2u);
    saveAndOpen("kurven.orbisk");

    // Closed, the window's curves stay out of the scene; opening it then
    // leaves what applying the scene gives, as before.
    large->close();
    // The curves are still in the window object after closing, so their absence from this file
    // comes from the window being closed.
    const QString closed = folder.filePath(QStringLiteral("ohne.orbisk"));
    save(closed);
    QFile file(closed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Without curves the scene is written as version 1; curve lines belong to version 2, as the
    // bad-file cases further down show.
    EXPECT_TRUE(bytes.startsWith("Orbisk-Szene=1\n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Kurve="));
    other.form->openSceneFile(closed);
    // The second window still held the two sweeps of the previous scene, so this also shows that
    // old curves don't linger.
    EXPECT_TRUE(otherLarge.curves().empty()) << "mode 1 clears the graph and plots nothing at the refresh";
}

TEST_F(SceneWindow, MoreCurvesThanASceneTakesGiveABoxAndNoFile)
{
    openLarge();
    // The bound is included, so the loop runs once more than the limit: 65 times for a limit of
    // 64.
    for (std::size_t i = 0; i <= MaxSceneCurves; ++i) {
        set("2", QStringLiteral("1,%1").arg(i + 1, 2, 10, QChar(u'0')).toUtf8().constData(), 10);
        form->Button1click();
    }
    // Confirms that each length made a curve of its own; otherwise the limit would not be passed
    // and the save would rightly succeed.
    ASSERT_EQ(large->curves().curves().size(), MaxSceneCurves + 1);
    const QString path = folder.filePath(QStringLiteral("voll.orbisk"));
    save(path);
    ASSERT_EQ(errors.boxes.size(), 1u);
    // Both numbers are spelled out in the expected text, so a change of MaxSceneCurves needs a
    // change here as well.
    EXPECT_EQ(errors.boxes[0].text,
              ErrorBoxText(QStringLiteral("Datei %1 kann nicht gespeichert werden: „Großer Graph“ zeigt 65 Kurven, "
                                          "in eine Szene passen höchstens 64")
                               .arg(path)
                               .toStdString()));
    EXPECT_FALSE(QFile::exists(path));
}

// Triggers each example and reads the result straight away, with no refresh by the test: the item
// has to bring the labels up to date itself. The examples run one after another on the same
// window, so each must also undo what the previous one set.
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
    // In the order of the menu, which is checked by position. The labels follow from adding
    // arrows: two at 180° cancel, three at 180° leave one over (1 - 1 + 1), and four at 90° close
    // to a square, a minimum.
    const Case cases[] = {
        {"Beispiel1", "Doppelspalt: Hauptmaximum (0°)", "2", 0, "Hauptmaximum", "", false},
        {"Beispiel2", "Doppelspalt: Minimum (180°)", "2", 180, "", "Minimum", false},
        {"Beispiel3", "Dreifachspalt: Zwischenmaximum (180°)", "3", 180, "Zwischenmaximum", "", false},
        {"Beispiel4", "Vierfachspalt: Minima bei 90°, 180°, 270°", "4", 90, "", "Minimum", false},
        {"Beispiel5", "Sechsfachspalt mit Theoriekurve", "6", 0, "Hauptmaximum", "", true},
    };
    auto* menu = Find<QMenu>(form.get(), "Beispiele1");
    // Keeps the index below in range and makes a new example in the menu fail until it has a row
    // here.
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QAction* item = Find<QAction>(form.get(), c.item);
        // As c refers into the array, the pointer difference is the row's index: 2 for Beispiel3.
        ASSERT_EQ(menu->actions()[&c - cases], item);
        EXPECT_EQ(testing::WithoutAccessKey(item->text()), QString::fromUtf8(c.title));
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
    // Moving the slider is followed by an explicit refresh, so the label read is the one for the
    // new angle.
    for (int angle : {180, 270}) {
        slider->setValue(angle);
        form->Button1click();
        EXPECT_EQ(label9->text(), QStringLiteral("Minimum")) << angle;
    }
}

TEST_F(SceneWindow, ABadFileGivesOneBoxNamingItAndChangesNothing)
{
    // A valid scene that the cases damage one way at a time. Its values differ from those set in
    // the window below, so even a partly applied file would show.
    const QByteArray good = "Orbisk-Szene=1\nAnzahl=6\nLänge=2\nWinkel=90\nGraph=sofort\nResultierende=an\n"
                            "Ansicht.Theoriekurve1=an\nEnde\n";
    struct Case {
        const char* what;
        const char* name;
        // Null and empty differ: a null array writes nothing, whereas an empty one would create an
        // empty file.
        QByteArray bytes; // none: no such file
        const char* reason;
    };
    const Case cases[] = {
        {"missing", "fehlt.orbisk", QByteArray(), "die Datei gibt es nicht"},
        {"a folder", "ordner.orbisk", QByteArray(), "unter diesem Namen gibt es einen Ordner"},
        {"cut", "kurz.orbisk", good.left(good.size() - 10), "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"},
        {"oversized", "gross.orbisk", good + QByteArray(64 * 1024, '#'), "die Datei ist größer als 64 KiB"},
        {"a later version", "neu.orbisk", QByteArray(good).replace("Szene=1", "Szene=3"),
         "die Szene hat die Version „3“, gelesen werden die Versionen 1 und 2"},
        {"damaged", "kaputt.orbisk", QByteArray(good).replace("Winkel=90", "Winkel=neunzig"),
         "Zeile 4: „neunzig“ ist kein gültiger Wert für Winkel"},
        {"a picture", "bild.orbisk", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "die Datei ist kein UTF-8-Text"},
        {"a bad curve", "kurve.orbisk",
         QByteArray(good).replace("Szene=1", "Szene=2").replace("Ende", "Kurve=6;2;0-360\nKurve=6;2;0-90,45\nEnde"),
         "Zeile 9: die Kurve für Anzahl „6“ und Länge „2“ steht zum zweiten Mal da"},
    };
    openLarge();
    set("5", "1,5", 33);
    form->Button1click();
    // A copy, taken before any file is opened, because the window's own curves are what might
    // change.
    const IntensityCurves curvesBefore = large->curves();
    // With no curves at the start, the comparison after each case would prove nothing.
    ASSERT_FALSE(curvesBefore.empty());
    const Shown before = shown();
    const QImage diagramBefore = diagram->image();
    const QImage graphBefore = graph->image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (QByteArray(c.name) == "ordner.orbisk")
            QDir().mkpath(path);
        else if (!c.bytes.isNull())
            WriteBytes(path, c.bytes);
        // Each case counts its own boxes; without this the second case would already find two.
        errors.boxes.clear();
        form->openSceneFile(path);
        // Has to end the test on failure, because the next line reads the first box.
        ASSERT_EQ(errors.boxes.size(), 1u);
        // Both values go in with one call to arg(), so a percent sign in the path or the reason is
        // not taken for a place marker.
        EXPECT_EQ(errors.boxes[0].text,
                  ErrorBoxText(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2").arg(path, QString::fromUtf8(c.reason)).toStdString()));
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(Find<QAction>(form.get(), "Theoriekurve1")->isChecked());
        EXPECT_EQ(diagram->image(), diagramBefore);
        EXPECT_EQ(graph->image(), graphBefore);
        EXPECT_TRUE(SameCurves(large->curves(), curvesBefore));
    }
}

TEST_F(SceneWindow, SavingFailsWithABoxAndLeavesNoFile)
{
    {
        // The folder "nirgends" is never created, so the file can't be either.
        const auto chooser = answer(folder.filePath(QStringLiteral("nirgends/stunde.orbisk")));
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
    }
    ASSERT_EQ(errors.boxes.size(), 1u);
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(errors.boxes[0].text.startsWith(QStringLiteral("Datei %1 kann nicht gespeichert werden: ")
                                                    .arg(folder.filePath(QStringLiteral("nirgends/stunde.orbisk")))))
        << errors.boxes[0].text.toStdString();

    errors.boxes.clear();
    // One character over the limit of 200 that the message names.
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
    EXPECT_FALSE(QFile::exists(path));

    // Cancelled: nothing asked, nothing written.
    errors.boxes.clear();
    {
        // A null string stands for a cancelled dialog. Both items are tried with it, saving and
        // opening.
        const auto chooser = answer(QString());
        Find<QAction>(form.get(), "SzeneSpeichern1")->trigger();
        Find<QAction>(form.get(), "SzeneOeffnen1")->trigger();
    }
    EXPECT_TRUE(errors.boxes.empty());
    // Taken after all three attempts, so it also covers the two failed saves.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A scene changes the switches for the lesson, not the remembered set-up.
TEST(SceneAtStart, OpensAfterStartAndLeavesTheSettingsAlone)
{
    // Needed before the windows are created, so that a box raised during start-up is recorded too.
    testing::ErrorBoxRecorder errors;
    QTemporaryDir folder;
    const QString scene = folder.filePath(QStringLiteral("stunde.orbisk"));
    WriteBytes(scene, "Orbisk-Szene=1\nAnzahl=6\nLänge=3\nWinkel=149\nGraph=schrittweise\nResultierende=an\n"
                      "Ansicht.Theoriekurve1=an\nEnde\n");
    StartOptions options;
    // Points the settings into the temporary folder, so the test neither reads nor changes those
    // of whoever runs it.
    options.settings.user = folder.filePath(QStringLiteral("orbisk.conf"));
    options.scene = scene;
    auto windows = CreateWindows(options);
    testing::Settle();
    const testing::MainWindowControls controls(windows->Form1.get());
    EXPECT_EQ(controls.count->currentText(), QStringLiteral("4")) << "not before Start";
    // The start screen's button. Only after it does the scene apply, and the count goes from 4 to
    // 6.
    windows->Form4->Button2Click();
    testing::Settle();
    EXPECT_EQ(controls.count->currentText(), QStringLiteral("6"));
    EXPECT_EQ(controls.slider->value(), 149);
    EXPECT_EQ(controls.label5->text(), QStringLiteral("Winkel: 149°"));
    EXPECT_TRUE(Find<QAction>(windows->Form1.get(), "Theoriekurve1")->isChecked());
    // The scene has switched Theoriekurve1 on, yet no settings file exists: opening a scene
    // doesn't count as a change by the user.
    EXPECT_FALSE(QFile::exists(options.settings.user));
    // Ends the first run before the second begins, so anything written on closing would be there
    // for the next start to find.
    windows.reset();
    // The next plain start has the remembered switches again.
    options.scene.clear();
    windows = CreateWindows(options);
    EXPECT_FALSE(Find<QAction>(windows->Form1.get(), "Theoriekurve1")->isChecked());
}

} // namespace
} // namespace orbisk
