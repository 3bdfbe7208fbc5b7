/*
 * Starts the program with the default start options and keeps its windows until the event loop
 * ends.
 */
#include <QApplication>

#include "forms/Startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orbisk::InitApplication(app);
    const auto windows = orbisk::CreateWindows();
    return app.exec();
}
