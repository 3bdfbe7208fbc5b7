// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PendingInputMark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace orbisk {

namespace {

// A quarter of the highlight over the field's own base: clearly marked, and
// the text keeps the contrast it has on the base, light or dark.
QColor Tint(const QPalette& palette, QPalette::ColorGroup group)
{
    const QColor base = palette.color(group, QPalette::Base);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    auto mix = [](int b, int h) { return (3 * b + h + 2) / 4; };
    return QColor(mix(base.red(), highlight.red()), mix(base.green(), highlight.green()),
                  mix(base.blue(), highlight.blue()));
}

// Sets the field colour only, so that everything else keeps following the
// desktop.
template <class Colour>
QPalette FieldOnly(Colour colour)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour(group));
    return palette;
}

// An editable combo box hands its palette on to its drop-down list, which is
// not part of the mark.
QAbstractItemView* ListOf(QWidget* box)
{
    auto* combo = qobject_cast<QComboBox*>(box);
    return combo ? combo->view() : nullptr;
}

} // namespace

PendingInputMark::PendingInputMark(QWidget* box, QLineEdit* editor, QString hint)
    : QObject(box), box_(box), editor_(editor), toolTip_(box->toolTip()), hint_(std::move(hint)),
      taken_(editor->text())
{
    connect(editor, &QLineEdit::textChanged, this, [this] { update(); });
    // A new desktop palette is announced to the windows only.
    box->window()->installEventFilter(this);
}

void PendingInputMark::taken(const QString& text)
{
    taken_ = text;
    update();
}

void PendingInputMark::takeShown() { taken(editor_->text()); }

void PendingInputMark::update()
{
    const bool pending = editor_->text() != taken_;
    if (pending == pending_)
        return;
    pending_ = pending;
    box_->setToolTip(pending ? toolTip_ + u'\n' + hint_ : toolTip_);
    // Not by colour alone: a screen reader says it too.
    box_->setAccessibleDescription(pending ? hint_ : QString());
    if (pending) {
        tint();
    } else {
        // Back to what the desktop gives.
        box_->setPalette(QPalette());
        if (QAbstractItemView* list = ListOf(box_))
            list->setPalette(QPalette());
    }
}

void PendingInputMark::tint()
{
    // From the palette the box would have unmarked, so that a change of the
    // desktop's colours is followed.
    const QPalette natural = QApplication::palette(box_);
    box_->setPalette(FieldOnly([&](QPalette::ColorGroup group) { return Tint(natural, group); }));
    if (QAbstractItemView* list = ListOf(box_)) {
        const QPalette plain = QApplication::palette(list);
        list->setPalette(FieldOnly([&](QPalette::ColorGroup group) { return plain.color(group, QPalette::Base); }));
    }
}

bool PendingInputMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_->window() && event->type() == QEvent::ApplicationPaletteChange && pending_)
        tint();
    return false;
}

} // namespace orbisk
