// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageBox.h"

#include <QPainter>

#include "platform/BitmapLoader.h"

namespace orbisk {

ImageBox::ImageBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageBox::loadFromFile(const QString& fileName)
{
    // Decode first: a failed load must leave the old picture in place.
    QImage loaded = LoadBitmapFile(fileName.toStdString());
    picture_ = std::move(loaded);
    loaded_ = true;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);

    const QRect client = contentsRect();
    painter.fillRect(client, palette().color(QPalette::Base));
    painter.setClipRect(client);

    if (!loaded_) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(client, Qt::AlignCenter, u'(' + objectName() + u')');
    } else if (!picture_.isNull()) {
        // Integer halves truncated toward zero, also for a picture larger
        // than the box.
        const QPoint offset((client.width() - picture_.width()) / 2, (client.height() - picture_.height()) / 2);
        // On a screen of a higher ratio the picture is scaled up: smoothly,
        // where stretching would make it blocky. At ratio 1 it is copied.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(client.topLeft() + offset, picture_);
    }

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
}

} // namespace orbisk
