#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "forms/Unit1.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

namespace orbisk {
namespace {

// The main window as the slider finds it, offscreen.
struct Window {
    Window()
    {
        form.show();
        slider = form.findChild<TrackBar*>("TrackBar1");
    }
    ErrorBoxSinkScope quiet{[](const QString&, const QString&) {}};
    TForm1 form;
    TrackBar* slider = nullptr;
};

// One refresh pass in graph mode 0: diagram, labels, axes, maximum line,
// point, marker and scale, as under a moving slider.
void BM_RefreshPass(benchmark::State& state)
{
    Window window;
    window.form.findChild<QComboBox*>("ComboBox1")->setEditText("6");
    int angle = 0;
    for (auto _ : state) {
        window.slider->setValue(angle);
        angle = (angle + 7) % 361;
        window.form.Button1click();
    }
}
BENCHMARK(BM_RefreshPass)->Unit(benchmark::kMicrosecond);

// The whole curve: 360 evaluations and 360 frames.
void BM_Sweep(benchmark::State& state)
{
    Window window;
    for (auto _ : state)
        window.form.Button2Click();
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbisk
