// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The anchor of the start-up benchmark: the least a Qt Widgets program with
// a picture, a label and a button does before its window shows, built with
// the same toolkit and flags as the program. It reads logo.bmp from the
// folder it runs in, as the program's start screen does.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    auto* layout = new QVBoxLayout(&window);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral("logo.bmp")));
    layout->addWidget(picture);
    layout->addWidget(new QLabel(QStringLiteral("Ein Text")));
    layout->addWidget(new QPushButton(QStringLiteral("Start")));
    window.show();
    return app.exec();
}
