// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WidgetPicture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orbisk {

namespace {
// Paints chosen children of a container into an image, with room for a caption line underneath.
// The visible parts' united rectangle fixes the size; the background is filled in first, then come
// the parts, shifted by that rectangle's corner, and the caption last. CaptionHeight adds this
// margin above and below the text and the drawing takes it off again, so both must use the same
// value.
constexpr int CaptionMargin = 4;
} // namespace

int CaptionHeight(const QWidget& container)
{
    return QFontMetrics(container.window()->font()).height() + 2 * CaptionMargin;
}

QImage PictureOfWidgets(QWidget& container, std::span<QWidget* const> parts, const QString& caption)
{
    QRect covered;
    for (QWidget* part : parts)
        if (part->isVisibleTo(&container))
            covered |= part->geometry();

    const QFont font = container.window()->font();
    const QFontMetrics metrics(font);
    const int captionHeight = caption.isEmpty() ? 0 : CaptionHeight(container);
    const int width = std::max(covered.width(), caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption) + 2 * CaptionMargin);
    const QSize size(width, covered.height() + captionHeight);

    const qreal ratio = container.devicePixelRatioF();
    // Rounded up so that a fraction of a pixel is not cut off: 101 logical pixels at a ratio of
    // 1.5 need 152. With the ratio set on the image, the painter works in logical pixels.
    QImage picture(QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    const QPalette& palette = container.palette();
    picture.fill(palette.color(container.backgroundRole()));

    QPainter painter(&picture);
    // In the container's stacking order, so what lies on top on the screen
    // lies on top here.
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || !widget->isVisibleTo(&container) || std::find(parts.begin(), parts.end(), widget) == parts.end())
            continue;
        // A part at x 30 in a rectangle starting at 10 lands at 20. DrawChildren alone leaves out
        // the part's own window background, so the fill shows through.
        widget->render(&painter, widget->pos() - covered.topLeft(), QRegion(),
                       QWidget::DrawChildren);
    }
    if (captionHeight > 0) {
        painter.setFont(font);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRect(CaptionMargin, covered.height() + CaptionMargin, width - 2 * CaptionMargin,
                               captionHeight - 2 * CaptionMargin),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }
    return picture;
}

} // namespace orbisk
