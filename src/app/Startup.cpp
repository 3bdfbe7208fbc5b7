// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <qpa/qplatformfontdatabase.h>

#include "BuildInfo.h"
#include "app/Language.h"
#include "forms/GraphWindow.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/ViewItems.h"
#include "platform/Accessibility.h"
#include "platform/Guard.h"

static void InitResources() { Q_INIT_RESOURCE(orbisk); }

namespace orbisk {

namespace {
template <class T>
void Destroy(std::unique_ptr<T>& window)
{
    if (window) {
        window->announceDestruction();
        window.reset();
    }
}

// The forms' faces go by the names the layout was measured in, as aliases
// of the metric-compatible free faces: Qt matches them at once, where a
// substitute is only reached after fontconfig has sorted a whole fallback
// list for the missing name, and for the substitute's every style again.
// Aliases live in the font database, which is read first.
void NameLayoutFaces()
{
    QFontDatabase::families();
    QPlatformFontDatabase::registerAliasToFontFamily(QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"));
    QPlatformFontDatabase::registerAliasToFontFamily(QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"));
}
} // namespace

Windows::Windows() = default;

Windows::~Windows()
{
    // The start screen acts on the main window, which outlives it.
    Destroy(Form4);
    Destroy(Graph);
    Destroy(Form3);
    Destroy(Form2);
    Destroy(Form1);
}

void InitApplication(QApplication& app)
{
    InitResources();
    InstallAccessibleInterfaces();
    SetApplicationTitle(QString::fromUtf8(build::Title));
    QApplication::setApplicationName(QStringLiteral("orbisk"));
    // Wayland desktops match the windows to the installed menu entry by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::DesktopId));
    // The file dialog keeps a history in the toolkit's settings file; the
    // program writes no file but its own settings and what the user saves,
    // so those settings go nowhere. Ours name their files themselves.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/orbisk"));
    // Every window inherits it; none sets its own.
    app.setWindowIcon(QIcon(QStringLiteral(":/orbisk.png")));

    // The layout is measured in these faces; the free metric-compatible ones
    // keep the text widths close. Read anew, the font database forgets them.
    NameLayoutFaces();
    QObject::connect(&app, &QGuiApplication::fontDatabaseChanged, &app, NameLayoutFaces);

    // The command line has chosen the language already when it ran.
    if (!LanguageIsLoaded())
        LoadLanguage(ChooseLanguage(std::nullopt, QLocale::system().uiLanguages()));
    InstallLanguage();
}

SettingsFiles ProgramSettingsFiles() { return StandardSettingsFiles(QString::fromUtf8(build::DesktopId)); }

std::unique_ptr<Windows> CreateWindows(const StartOptions& options)
{
    auto windows = std::make_unique<Windows>();
    windows->Settings = std::make_unique<SettingsStore>(options.settings);
    // The main window is visible by its description: it is shown, and runs
    // its first refreshes, before the other windows exist; its first
    // pictures already follow the remembered items.
    windows->Form1 = std::make_unique<TForm1>();
    windows->Form1->rememberIn(*windows->Settings);
    windows->Form1->show();
    windows->Form2 = std::make_unique<TForm2>();
    windows->Form3 = std::make_unique<TForm3>();
    windows->Form2->setOwner(windows->Form1.get());
    windows->Form3->setOwner(windows->Form1.get());
    windows->Form1->setInfoWindows(windows->Form2.get(), windows->Form3.get());
    windows->Graph = std::make_unique<TGraphWindow>();
    windows->Graph->setOwner(windows->Form1.get());
    windows->Graph->rememberIn(*windows->Settings);
    windows->Form1->setGraphWindow(windows->Graph.get());
    windows->Form4 = std::make_unique<TForm4>(*windows->Form1);
    if (!options.scene.isEmpty()) {
        TForm1* main = windows->Form1.get();
        QObject::connect(windows->Form4.get(), &TForm4::programStarted, main,
                         [main, scene = options.scene] { main->openSceneFile(scene); }, Qt::SingleShotConnection);
    }
    windows->Form4->show();
    return windows;
}

} // namespace orbisk
