// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace orbisk {

// The message box's text, broken at blanks where it can and anywhere else
// where it must: QLabel breaks at blanks only, so a long input without any
// would run past the box and the screen. Plain text, never markup.
class WrappingLabel : public QLabel {
public:
    WrappingLabel(const QString& text, QWidget* parent);

    // A quoted part of the text ('...', what the user typed) longer than
    // this many lines is shown shortened in the middle with "…"; the rest
    // stays whole. Set the font first.
    void shortenQuote(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<QTextLayout> laidOut(int width) const;
    int naturalWidth() const;
    // Well inside the message box's own limit of half the screen, so the
    // icon, the margins and the text fit on any screen.
    int widthLimit() const;
};

} // namespace orbisk
