#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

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

    ErrorBoxRecorder()
    {
        SetErrorBoxSink([this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); });
    }
    ~ErrorBoxRecorder() { SetErrorBoxSink({}); }

    std::vector<Box> boxes;
};

template <class T>
T* Find(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no control " << name;
    return found;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

inline QColor PixelOf(PaintBox* box, int x, int y) { return QColor(box->image().pixel(x, y)); }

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

} // namespace orbisk::testing
