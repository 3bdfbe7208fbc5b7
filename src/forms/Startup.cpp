#include "forms/Startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "forms/Unit1.h"
#include "platform/Error.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

static void InitResources() { Q_INIT_RESOURCE(orbisk); }

namespace orbisk {

Windows::Windows() = default;

Windows::~Windows()
{
    if (Form1) {
        Form1->announceDestruction();
        Form1.reset();
    }
}

void InitApplication(QApplication& app)
{
    InitResources();
    SetApplicationTitle(QStringLiteral("Orbisk v2.001"));
    QApplication::setApplicationName(QStringLiteral("orbisk"));
    app.setWindowIcon(QIcon(QStringLiteral(":/orbisk.png")));

    // The layout is measured in these faces; the free metric-compatible ones
    // keep the text widths close.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));

    static QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);

    // A locale whose separator could not be told from a digit or sign keeps
    // the default.
    try {
        SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    } catch (const Error&) {
    }
}

std::unique_ptr<Windows> CreateWindows()
{
    auto windows = std::make_unique<Windows>();
    windows->Form1 = std::make_unique<TForm1>();
    windows->Form1->show();
    return windows;
}

} // namespace orbisk
