// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's scenes: a lesson's set-up saved to a file and read
// back, and the examples shipped with the program.
#include "forms/Unit1.h"

#include "ui_Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "core/Error.h"
#include "forms/GraphWindow.h"
#include "forms/ViewItems.h"
#include "model/Scene.h"
#include "platform/Guard.h"
#include "platform/ImageFile.h"
#include "platform/SceneFile.h"
#include "platform/Settings.h"

static void InitExamples() { Q_INIT_RESOURCE(examples); }

namespace orbisk {

namespace {
const QString FolderKey = QStringLiteral("Ordner/Gespeichert");

struct Example {
    const char* title;
    const char* file;
};

// In the order a lesson walks through them.
const Example Examples[] = {
    {QT_TRANSLATE_NOOP("orbisk::Examples", "&Doppelspalt: Hauptmaximum (0°)"), "doppelspalt-hauptmaximum.orbisk"},
    {QT_TRANSLATE_NOOP("orbisk::Examples", "Doppelspalt: &Minimum (180°)"), "doppelspalt-minimum.orbisk"},
    {QT_TRANSLATE_NOOP("orbisk::Examples", "D&reifachspalt: Zwischenmaximum (180°)"), "dreifachspalt-zwischenmaximum.orbisk"},
    {QT_TRANSLATE_NOOP("orbisk::Examples", "&Vierfachspalt: Minima bei 90°, 180°, 270°"), "vierfachspalt-minima.orbisk"},
    {QT_TRANSLATE_NOOP("orbisk::Examples", "&Sechsfachspalt mit Theoriekurve"), "sechsfachspalt-theoriekurve.orbisk"},
};

QString ExamplePath(const Example& example) { return QStringLiteral(":/examples/") + QString::fromLatin1(example.file); }
} // namespace

void TForm1::rememberIn(SettingsStore& settings)
{
    settings_ = &settings;
    viewItems_->rememberIn(settings);
    angleItems_->rememberIn(settings);
    // A folder that is gone since is no place to start a dialog.
    if (const std::optional<QString> folder = settings.text(FolderKey); folder && QFileInfo(*folder).isDir())
        pictureFolder_ = *folder;
}

void TForm1::keepFolder(const QString& chosen)
{
    // The folder chosen, whatever becomes of the save: the next try starts
    // there.
    if (const QFileInfo file(chosen); file.absoluteDir().exists()) {
        pictureFolder_ = file.absolutePath();
        if (settings_)
            settings_->set(FolderKey, pictureFolder_);
    }
}

void TForm1::SzeneOeffnen1Click() { Guarded([this] { openScene(); }); }
void TForm1::SzeneSpeichern1Click() { Guarded([this] { saveScene(); }); }
void TForm1::openSceneFile(const QString& fileName) { Guarded([&] { readSceneFile(fileName); }); }

Scene TForm1::currentScene() const
{
    Scene scene;
    scene.CountText = CountText();
    scene.LengthText = LengthText();
    scene.Angle = ui->TrackBar1->value();
    scene.GraphMode = ui->RadioGroup1->itemIndex();
    scene.Resultant = ui->CheckBox1->isChecked();
    scene.ViewItems = viewItems_->rememberedStates();
    // What the large graph shows, where it is open.
    if (graphWindow_ && graphWindow_->isVisible())
        scene.Curves = SceneCurves(graphWindow_->curves());
    return scene;
}

void TForm1::applyScene(const Scene& scene)
{
    // The mode as a click on it sets it: the graph cleared, and in the
    // modes with a graph the inputs put back as "Neu" does, so nothing of
    // the last lesson stays on the pictures.
    ui->RadioGroup1->setItemIndex(scene.GraphMode);
    selectGraphMode();
    viewItems_->applyForScene(scene.ViewItems);
    SetCountText(scene.CountText);
    SetLengthText(scene.LengthText);
    ui->CheckBox1->setChecked(scene.Resultant);
    ui->TrackBar1->setValue(scene.Angle);
    refresh();
    // After the refresh, whose point is among them where it plotted one.
    if (!scene.Curves.empty() && graphWindow_)
        graphWindow_->showCurves(RebuiltCurves(scene.Curves));
}

void TForm1::readSceneFile(const QString& fileName)
{
    const SceneReading reading = ReadScene(ReadSmallFile(fileName, MaxSceneBytes));
    if (!reading.scene)
        CannotOpen(fileName, QString::fromStdString(FillIn(
                                 QCoreApplication::translate("orbisk::Scene", reading.problem.text).toStdString(),
                                 reading.problem.arguments)));
    applyScene(*reading.scene);
}

void TForm1::openScene()
{
    const QString chosen = ChooseSceneFile(this, SceneQuestion::Open, pictureFolder());
    if (!chosen.isEmpty())
        readSceneFile(chosen);
}

void TForm1::saveScene()
{
    // Taken before the dialog, like the picture.
    const Scene scene = currentScene();
    const QString chosen =
        ChooseSceneFile(this, SceneQuestion::Save, QDir(pictureFolder()).filePath(QStringLiteral("Szene.orbisk")));
    if (chosen.isEmpty())
        return;
    keepFolder(chosen);
    for (const auto& [text, name] : {std::pair{&scene.CountText, QT_TRANSLATE_NOOP("orbisk::Error", "Anzahl")},
                                     std::pair{&scene.LengthText, QT_TRANSLATE_NOOP("orbisk::Error", "Länge")}})
        if (!FitsScene(*text))
            CannotSaveFile(chosen, QCoreApplication::translate(
                                       "orbisk::Error",
                                       "der Text für %1 passt nicht in eine Szene (höchstens 200 Zeichen, keine Steuerzeichen)")
                                       .arg(QCoreApplication::translate("orbisk::Error", name)));
    if (scene.Curves.size() > MaxSceneCurves)
        CannotSaveFile(chosen, QCoreApplication::translate("orbisk::Error",
                                                           "„Großer Graph“ zeigt %1 Kurven, in eine Szene passen höchstens %2")
                                   .arg(scene.Curves.size())
                                   .arg(MaxSceneCurves));
    SaveFileData(chosen, QByteArray::fromStdString(WriteScene(scene)));
}

void TForm1::addExamples()
{
    InitExamples();
    int number = 0;
    for (const Example& example : Examples) {
        QAction* action = ui->Beispiele1->addAction(QCoreApplication::translate("orbisk::Examples", example.title));
        action->setObjectName(QStringLiteral("Beispiel%1").arg(++number));
        const QString path = ExamplePath(example);
        connect(action, &QAction::triggered, this, [this, path] { openSceneFile(path); });
    }
}

} // namespace orbisk
