// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "forms/Unit1.h"
#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "WindowTesting.h"

#include <map>
#include <memory>

namespace orbisk::testing {

// Walks the bar and every menu under it, so items added later are held to
// the same rule.
inline void ExpectAccessKeysWithoutClashes(const QString& where, const QList<QAction*>& actions)
{
    std::map<QKeySequence, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE((where + QStringLiteral(" → ") + action->text()).toStdString());
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << "no access key";
        if (!key.isEmpty()) {
            const auto [clash, added] = taken.emplace(key, action->text());
            EXPECT_TRUE(added) << "the same key as " << clash->second.toStdString();
        }
        if (action->menu())
            ExpectAccessKeysWithoutClashes(where + QStringLiteral(" → ") + action->text(), action->menu()->actions());
    }
}

// A main window created and shown as start-up shows it, optionally at a
// size that shows the whole layout so clicks land on the controls.
struct ShownMainWindow {
    explicit ShownMainWindow(QSize size = {}) : form(std::make_unique<TForm1>())
    {
        if (size.isValid())
            form->resize(size);
        form->show();
        Settle();
    }
    // Before the window: its first refreshes run while it is shown.
    ErrorBoxRecorder errors;
    std::unique_ptr<TForm1> form;
};

// The main window's controls, found by name as a test sees them.
struct MainWindowControls {
    explicit MainWindowControls(TForm1* form)
        : count(Find<QComboBox>(form, "ComboBox1")),
          length(Find<QLineEdit>(form, "Edit3")),
          slider(Find<TrackBar>(form, "TrackBar1")),
          check(Find<QCheckBox>(form, "CheckBox1")),
          modes(Find<RadioGroup>(form, "RadioGroup1")),
          sweepButton(Find<QPushButton>(form, "Button2")),
          diagram(Find<PaintBox>(form, "PaintBox1")),
          graph(Find<PaintBox>(form, "PaintBox2")),
          marker(Find<PaintBox>(form, "PaintBox3")),
          label4(Find<Label>(form, "Label4")),
          label5(Find<Label>(form, "Label5")),
          label7(Find<Label>(form, "Label7")),
          label9(Find<Label>(form, "Label9"))
    {
    }

    // Inputs as the user would leave them before a refresh or a sweep.
    void set(const char* countText, const char* lengthText, int angle = 0) const
    {
        count->setEditText(QString::fromUtf8(countText));
        length->setText(QString::fromUtf8(lengthText));
        slider->setValue(angle);
    }

    // The user's click on an item of the mode group.
    void selectMode(int mode) const
    {
        QTest::mouseClick(modeButton(mode), Qt::LeftButton);
        Settle();
    }

    QRadioButton* modeButton(int mode) const
    {
        return Find<QRadioButton>(modes, QStringLiteral("RadioGroup1%1").arg(mode).toLatin1().constData());
    }

    // The same labels and pictures as another window shows.
    void expectSameScreenAs(const MainWindowControls& other) const
    {
        EXPECT_EQ(label4->text(), other.label4->text());
        EXPECT_EQ(label5->text(), other.label5->text());
        EXPECT_EQ(label7->text(), other.label7->text());
        EXPECT_EQ(label9->text(), other.label9->text());
        EXPECT_EQ(diagram->image(), other.diagram->image());
        EXPECT_EQ(graph->image(), other.graph->image());
        EXPECT_EQ(marker->image(), other.marker->image());
    }

    QComboBox* count;
    QLineEdit* length;
    TrackBar* slider;
    QCheckBox* check;
    RadioGroup* modes;
    QPushButton* sweepButton;
    PaintBox* diagram;
    PaintBox* graph;
    PaintBox* marker;
    Label* label4;
    Label* label5;
    Label* label7;
    Label* label9;
};

} // namespace orbisk::testing
