// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QStringList>

#include <string_view>

namespace orbisk {

// The program's own texts are UTF-8 literals.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label that paints an opaque background and sizes itself to its text.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    // Sets the text and fits the label to it; the same text changes nothing.
    void setCaption(const QString& text);

    // Fits the label to the text it shows.
    void fitToText();

    // Shows UTF-8 text whose lines are separated by '\r' (QLabel breaks at
    // '\n' only), blanks at line ends included; the same text changes
    // nothing. The parent is fitted to the label too, so a scroll area
    // around it shows its bars just when the text does not fit.
    void setLines(std::string_view text);
};

// A horizontal slider whose change event runs for movements by the user
// only, after the new position is in place. Every notification of such a
// movement counts, also the one that ends a drag or a key press.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    // Moves the slider as a user's movement does, change event included (a
    // screen reader setting the value).
    void moveAsUser(int position);

signals:
    void Change();

protected:
    bool event(QEvent* event) override;

private:
    bool actionPending_ = false;
    bool tracking_ = false; // a press that moved the slider or grabbed its handle
    // Keys whose press the slider got: a shortcut's key, released on the
    // slider, ends no key press of its own.
    QSet<int> keysDown_;
};

// An editable combo box as the toolkit has it; only what a screen reader is
// told differs: its name is its accessible name, its text its value.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

// A titled group of radio buttons in one column. Its click event runs only
// when the user selects another item; setting the index from the program
// runs nothing.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void Click();

private:
    QStringList items_;
    QButtonGroup group_;
    int index_ = -1;
    bool settingIndex_ = false;
};

// A scroll area whose content the window's description builds inside it,
// handed over with setWidget afterwards: the controls get the window's
// fonts as they are made, where a content built apart lays out its texts
// in the toolkit's default font first and again when it moves in.
class ScrollBox : public QScrollArea {
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;
};

} // namespace orbisk
