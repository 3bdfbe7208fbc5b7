#pragma once

#include <memory>

class QApplication;

namespace orbisk {

class TForm1;

// The program's windows in creation order. Destroying them runs each
// window's destroyed event, the last created first.
struct Windows {
    std::unique_ptr<TForm1> Form1;

    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
};

// Title, fonts, German standard texts of the toolkit, the locale's decimal
// separator and the icon: everything start-up sets before the first window.
void InitApplication(QApplication& app);

// Creates the windows exactly as start-up does; the event loop is not run.
std::unique_ptr<Windows> CreateWindows();

} // namespace orbisk
