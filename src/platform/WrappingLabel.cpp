// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WrappingLabel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace orbisk {

// Measures and paints a label's text through a QTextLayout of its own. laidOut builds a fresh
// layout for a given width, and the size hint, the height for a width and the painting all go
// through it, so the lines measured are the lines painted. The height depends on the width, which
// the size policy has to tell the surrounding layout.
WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("orbisk_msgbox_text"));
    setTextFormat(Qt::PlainText);
    setText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingLabel::shortenQuote(int lines)
{
    const QString full = text();
    const qsizetype open = full.indexOf(u'\'');
    const qsizetype close = full.lastIndexOf(u'\'');
    // The quote runs from the first apostrophe to the last, so one typed inside it stays part of
    // it. A lone apostrophe or an empty '' leaves the text as it is.
    if (open < 0 || close <= open + 1)
        return;
    const QString quoted = full.mid(open + 1, close - open - 1);
    // Measured as one line; broken anywhere, the lines come out about as full.
    const QString shortened = fontMetrics().elidedText(quoted, Qt::ElideMiddle, lines * widthLimit());
    if (shortened != quoted)
        setText(full.left(open + 1) + shortened + full.mid(close));
}

QSize WrappingLabel::sizeHint() const
{
    const int width = std::min(naturalWidth(), widthLimit());
    return {width, heightForWidth(width)};
}

int WrappingLabel::heightForWidth(int width) const
{
    return laidOut(width)->boundingRect().toAlignedRect().height();
}

void WrappingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    laidOut(width())->draw(&painter, QPointF(0, 0));
}

std::unique_ptr<QTextLayout> WrappingLabel::laidOut(int width) const
{
    QString lines = text();
    // QTextLayout breaks at a line separator, not at a newline character.
    lines.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(lines, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

int WrappingLabel::naturalWidth() const
{
    // Laid out so wide that only the text's own line breaks count. The extra pixel keeps rounding
    // from wrapping a text that just fits.
    return static_cast<int>(std::ceil(laidOut(QWIDGETSIZE_MAX)->maximumWidth())) + 1;
}

int WrappingLabel::widthLimit() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 800;
    // A screen 1920 wide gives min(960, 500) - 120 = 380, one 800 wide gives 280, and one 400 wide
    // gives 80, raised to 120.
    return std::max(120, std::min(available / 2, 500) - 120);
}

} // namespace orbisk
