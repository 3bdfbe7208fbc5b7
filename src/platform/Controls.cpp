// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbisk {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
}

void Label::setCaption(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    fitToText();
}

void Label::fitToText()
{
    // The size of the text itself; a full size hint lays the text out anew
    // and the refresh sets four labels per pass.
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    resize(fontMetrics().size(0, text()) + QSize(margins.left() + margins.right() + frame,
                                                 margins.top() + margins.bottom() + frame));
}

void Label::setLines(std::string_view text)
{
    QString lines = FromUtf8(text);
    lines.replace(u'\r', u'\n');
    if (lines == this->text())
        return;
    setCaption(lines);
    if (QWidget* content = parentWidget())
        content->resize(x() + width(), y() + height());
}

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            actionPending_ = true;
    });
}

void TrackBar::moveAsUser(int position)
{
    setValue(position);
    emit Change();
}

bool TrackBar::event(QEvent* event)
{
    // Actions fire before the slider takes its new position; the change is
    // reported once the event that caused it is handled.
    actionPending_ = false;
    const QEvent::Type type = event->type();
    const bool handled = QSlider::event(event);
    bool ended = false;
    if (type == QEvent::MouseButtonPress && (isSliderDown() || actionPending_))
        tracking_ = true;
    if (type == QEvent::MouseButtonRelease) {
        ended = tracking_;
        tracking_ = false;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
            if (type == QEvent::KeyPress)
                keysDown_.insert(key->key());
            else if (!key->isAutoRepeat())
                ended = keysDown_.remove(key->key()) && isEnabled();
            break;
        default:
            break;
        }
    }
    const bool moved = actionPending_;
    actionPending_ = false;
    if (moved)
        emit Change();
    if (ended)
        emit Change();
    return handled;
}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        const bool changed = id != index_;
        index_ = id;
        if (changed && !settingIndex_)
            emit Click();
    });
    // Tight margins: the items must fit the group's width as laid out.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
}

void RadioGroup::setItems(const QStringList& items)
{
    const int keep = index_;
    for (QAbstractButton* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    items_ = items;
    // New widgets join the end of the window's focus chain; the items belong
    // where the group stands in it (Tab stops at the checked one only). The
    // group itself takes no focus, so Qt orders nothing after it: the items
    // follow the control before it.
    QWidget* before = previousInFocusChain();
    while (before != window() && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QString::number(i));
        group_.addButton(button, i);
        layout()->addWidget(button);
        if (before != window())
            QWidget::setTabOrder(before, button);
        before = button;
    }
    setItemIndex(keep);
}

int RadioGroup::itemIndex() const { return index_; }

void RadioGroup::setItemIndex(int index)
{
    // The description may set the index before the items exist.
    index_ = index < 0 ? -1 : index;
    if (index_ < 0 || index_ >= items_.size())
        return;
    settingIndex_ = true;
    group_.button(index_)->setChecked(true);
    settingIndex_ = false;
}

} // namespace orbisk
