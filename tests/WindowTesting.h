// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QScreen>
#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Guard.h"
#include "platform/PaintBox.h"

#include <ostream>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orbisk::testing {

// Takes the error boxes instead of showing them.
class ErrorBoxRecorder {
public:
    struct Box {
        QString caption;
        QString text;
    };

    std::vector<Box> boxes;

private:
    ErrorBoxSinkScope scope_{[this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); }};
};

// The real error boxes while it lives, closed with OK as soon as each one is
// the active modal window; whileOpen runs first, with the box still up. The
// polling timer belongs to the object, so nothing of a test outlives it.
class MessageBoxCloser : public QObject {
public:
    struct Shown {
        QString caption;
        QString text;
        Qt::TextFormat format;
    };

    explicit MessageBoxCloser(std::function<void(QMessageBox&)> whileOpen = {}) : whileOpen_(std::move(whileOpen))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start(5);
    }

    std::vector<Shown> shown;

private:
    void closeOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("orbiskClosing").toBool())
            return;
        box->setProperty("orbiskClosing", true);
        shown.push_back({box->windowTitle(), box->text(), box->textFormat()});
        if (whileOpen_)
            whileOpen_(*box);
        box->accept();
    }

    ErrorBoxSinkScope realBoxes_{ShowMessageBox};
    std::function<void(QMessageBox&)> whileOpen_;
    QTimer timer_;
};

// Acts on every modal dialog as soon as it is the active modal window, as a
// user would: the action types into it and closes it.
class ModalDialogDriver : public QObject {
public:
    explicit ModalDialogDriver(std::function<void(QWidget&)> act) : act_(std::move(act))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || dialog->property("orbiskDriven").toBool())
                return;
            dialog->setProperty("orbiskDriven", true);
            ++dialogs;
            act_(*dialog);
        });
        timer_.start(5);
    }

    int dialogs = 0;

private:
    std::function<void(QWidget&)> act_;
    QTimer timer_;
};

template <class T>
T* Find(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no control " << name;
    return found;
}

// Strg+F5 as the menu shows it, and F5 where the desktop takes Strg+F5.
inline const std::vector<QKeySequence>& RefreshKeys()
{
    static const std::vector<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_F5), QKeySequence(Qt::Key_F5)};
    return keys;
}

// A menu caption as it reads, without the marks of its access key.
inline QString WithoutAccessKey(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text[i]);
    }
    return plain;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

inline QScreen* ScreenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The tests of other ratios run on the screens of tests/screens/ratios.json.
// Puts a shown top-level window on the screen of that ratio.
inline ::testing::AssertionResult MoveToRatio(QWidget& window, qreal ratio)
{
    QScreen* screen = ScreenOfRatio(ratio);
    if (!screen)
        return ::testing::AssertionFailure() << "no screen of ratio " << ratio << " configured";
    window.show();
    window.setScreen(screen);
    Settle();
    if (window.devicePixelRatioF() != ratio)
        return ::testing::AssertionFailure() << "the window stays at ratio " << window.devicePixelRatioF();
    return ::testing::AssertionSuccess();
}

inline QColor PixelOf(PaintBox* box, int x, int y) { return QColor(box->image().pixel(x, y)); }

// WCAG's contrast ratio of two colours, from 1 to 21.
inline double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline bool IsBlack(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
inline bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// Pixels of a colour inside a rectangle of the box.
inline int CountPixels(PaintBox* box, QRect area, bool (*test)(QColor))
{
    const QImage& image = box->image();
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return count;
}

inline bool IsBlank(PaintBox* box)
{
    const QImage& image = box->image();
    const QRgb background = box->backgroundColor().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return false;
    return true;
}

// An erase fills only what was drawn since the last one; it must leave the
// picture exactly as a fill of all of it does. After a change of size the
// next erase fills all of it, so that gives the whole fill to compare with.
inline ::testing::AssertionResult ErasesAsWhole(PaintBox& box)
{
    box.erase();
    const QImage partial = box.image().copy();
    const QSize size = box.size();
    box.resize(size + QSize(1, 0));
    box.image();
    box.resize(size);
    box.image();
    box.erase();
    if (partial == box.image())
        return ::testing::AssertionSuccess();
    const QImage& whole = box.image();
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (partial.pixel(x, y) != whole.pixel(x, y))
                return ::testing::AssertionFailure() << box.objectName().toStdString() << ": device pixel (" << x
                                                     << ", " << y << ") left after the erase";
    return ::testing::AssertionFailure() << "the pictures differ in size or format";
}

} // namespace orbisk::testing
