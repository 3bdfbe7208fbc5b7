// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace orbisk {

// Marks an input box whose text differs from the text the last refresh read,
// so that a typed count or length does not look as if it were in effect: a
// quiet tint from the palette's highlight family, and a hint in the tooltip.
// The box's tooltip must be in place, and the box in its window, before the
// mark is made.
class PendingInputMark : public QObject {
public:
    // box is what gets tinted (an editable combo box draws its own field),
    // editor the line edit that holds the text.
    PendingInputMark(QWidget* box, QLineEdit* editor, QString hint);

    // The text a refresh read or wrote back.
    void taken(const QString& text);
    // The text the box shows now counts as taken.
    void takeShown();

    bool isPending() const { return pending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void tint();

    QWidget* box_;
    QLineEdit* editor_;
    QString toolTip_;
    QString hint_;
    QString taken_;
    bool pending_ = false;
};

} // namespace orbisk
