#include <QApplication>

#include "app/CommandLine.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    // Help, version and usage errors end here, before any window; the zoom
    // must be set before the application object exists.
    if (const std::optional<int> status = orbisk::StartFromCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    orbisk::InitApplication(app);
    const auto windows = orbisk::CreateWindows();
    return app.exec();
}
