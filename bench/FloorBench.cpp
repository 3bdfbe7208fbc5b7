// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchScreens.h"

namespace orbisk {
namespace {

// What a refresh pass costs the toolkit at the least: the same pictures drawn
// with a plain QPainter onto images of the boxes' sizes at the screen's
// ratio, the diagram and the marker cleared whole, and the four result
// labels given their texts. The program's own pass is measured against it.
struct Floor {
    // Where no screen has the ratio asked for, MoveToRatio marks the run as skipped and the images
    // stay null; the benchmark loop then does not run, so pass() never draws on them.
    explicit Floor(benchmark::State& state)
    {
        window.resize(1010, 720);
        // The labels are children of the window, which deletes them; made before show(), they
        // appear with it.
        for (QLabel*& label : labels) {
            label = new QLabel(&window);
            label->setFont(QFont("MS Sans Serif", 10, QFont::Bold));
        }
        window.show();
        if (!bench::MoveToRatio(window, state))
            return;
        const qreal ratio = window.devicePixelRatioF();
        const auto picture = [ratio](int w, int h) {
            // The image holds device pixels: at ratio 1.5 a width of 705 gives 1057.5, rounded to
            // 1058. With the ratio set on the image, pass() draws in the same logical coordinates
            // at every ratio.
            QImage image(QSize(static_cast<int>(std::lround(w * ratio)), static_cast<int>(std::lround(h * ratio))),
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            return image;
        };
        diagram = picture(705, 505);
        graph = picture(249, 241);
        marker = picture(249, 81);
    }

    void pass(int angle)
    {
        const QColor paper(240, 240, 240);
        diagram.fill(paper);
        {
            QPainter p(&diagram);
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
            const double phase = angle * M_PI / 180;
            QPointF at(150, 280);
            // Vector k is turned by k times the phase, with the sine negated because y grows
            // downwards. At 0° the chain ends at (690, 280); at 60° the six vectors close and it
            // returns to its start, up to rounding.
            for (int k = 0; k < 6; ++k) {
                const QPointF next = at + QPointF(90 * std::cos(k * phase), -90 * std::sin(k * phase));
                p.drawLine(at, next);
                p.drawEllipse(next, 3, 3);
                at = next;
            }
            p.setPen(QPen(Qt::red, 2));
            p.drawLine(QPointF(150, 280), at);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(0, 0, 701, 504);
        }
        // No events are processed in the loop, so this measures setting the texts, not painting
        // the labels. At 14°, for example, the second label gets its word and the third is
        // emptied.
        labels[0]->setText(QStringLiteral("Winkel: %1°").arg(angle));
        labels[1]->setText(angle % 2 ? QString() : QStringLiteral("Hauptmaximum"));
        labels[2]->setText(angle % 3 ? QString() : QStringLiteral("Minimum"));
        labels[3]->setText(QStringLiteral("Der Betrag der Resultierenden ist: %1").arg(angle));
        {
            QPainter p(&graph);
            p.setFont(QFont("Courier New", 9, QFont::Normal, true));
            p.setPen(Qt::black);
            const QLine axes[] = {{0, 200, 240, 200}, {20, 40, 15, 47}, {20, 40, 25, 47},
                                  {20, 40, 20, 220}, {240, 200, 233, 195}, {240, 200, 233, 205}};
            p.drawLines(axes, 6);
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(20, 51, 240, 51);
            // The graph is not cleared between passes, so each text paints its own background over
            // the old one. Set only after the dashed line, whose gaps it would fill too.
            p.setBackgroundMode(Qt::OpaqueMode);
            p.drawText(0, 63, QStringLiteral("3600"));
            p.setPen(QPen(Qt::red, 2));
            p.setBrush(Qt::red);
            p.drawEllipse(QPoint(20 + angle / 2, 100), 1, 1);
            p.setPen(Qt::black);
            for (int x = 30; x <= 221; x += 11)
                p.drawLine(x, 197, x, 203);
            for (int y = 190; y >= 55; y -= 11)
                p.drawLine(17, y, 23, y);
            for (const char* text : {"360°", "180°", "270°", "90°"})
                p.drawText(50, 213, QString::fromUtf8(text));
        }
        marker.fill(paper);
        {
            QPainter p(&marker);
            p.setPen(Qt::red);
            // Integer division maps 0 to 360° onto 19 to 199, so 7° gives 22.
            const int s = 19 + angle / 2;
            const QLine arrow[] = {{s, 30, s, 0}, {s - 3, 30, s, 30}, {s + 3, 30, s, 30}, {s - 5, 8, s, 0}, {s + 5, 8, s, 0}};
            p.drawLines(arrow, 5);
            p.drawText(s - 17, 46, QStringLiteral("Position:"));
            p.drawText(s - 11, 59, QStringLiteral("%1°").arg(angle));
        }
    }

    QWidget window;
    QLabel* labels[4] = {};
    QImage diagram, graph, marker;
};

void BM_FloorPass(benchmark::State& state)
{
    Floor floor(state);
    int angle = 0;
    for (auto _ : state) {
        floor.pass(angle);
        // As 7 and 361 share no factor, all angles from 0 to 360 come up before one repeats; 357
        // is followed by 3.
        angle = (angle + 7) % 361;
    }
}
BENCHMARK(BM_FloorPass)->Apply(bench::Ratios)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orbisk
