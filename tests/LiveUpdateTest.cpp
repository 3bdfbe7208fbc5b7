// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "forms/HelpTexts.h"
#include "forms/TypedRefresh.h"
#include "forms/Unit1.h"
#include "MainWindowControls.h"
#include "platform/Controls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::IsBlack;
using testing::PixelOf;

// The graph of "Graph schrittweise zeichnen" reads the count as a whole number
// and needs a row for the greatest intensity; the other modes do not.
TEST(RefreshTakesAsTyped, TheStepByStepGraphNeedsAWholeCountAndRowsThatFit)
{
    struct Case {
        const char* count;
        const char* length;
        RefreshGraph graph;
        bool taken;
    };
    const RefreshGraph point{true, false}, fitted{true, true}, none{false, false};
    const Case cases[] = {
        {"4", "3", point, true},          {"2,5", "3", point, false},     {"2,5", "3", none, true},
        {"3,0", "3", point, false},       {"+3", "3", point, true},       {"8", "3", none, false},
        // (6 x 10000)^2 has no 32-bit row, unless fitted; the diagram itself
        // has pixels for it.
        {"6", "-10000", point, false},    {"6", "-10000", fitted, true},  {"6", "-10000", none, true},
        {"6", "-7723", point, true},      {"6", "-7724", point, false},
        // Beyond the diagram's pixels in every mode.
        {"6", "-1e9", none, false},       {"6", "-1e9", fitted, false},   {"0", "-1e9", point, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.length + (c.graph.PlotsPoint ? " point" : "") +
                     (c.graph.Fitted ? " fitted" : ""));
        EXPECT_EQ(RefreshTakesAsTyped(c.count, c.length, 0, c.graph), c.taken);
    }
}

// "Zeigerdiagramm einpassen" has pixels for any length whose sums are numbers.
TEST(RefreshTakesAsTyped, TheFittedDiagramHasPixelsForEveryFiniteChain)
{
    const QSize box(705, 505);
    const RefreshGraph none{false, false};
    EXPECT_FALSE(RefreshTakesAsTyped("6", "-1e9", 0, none));
    EXPECT_TRUE(RefreshTakesAsTyped("6", "-1e9", 0, none, box));
    EXPECT_TRUE(RefreshTakesAsTyped("6", "-5e-4932", 0, none, box));
    // Six such vectors laid straight add up beyond the numbers' range.
    EXPECT_FALSE(RefreshTakesAsTyped("6", "-1e4932", 0, none, box));
    EXPECT_TRUE(RefreshTakesAsTyped("6", "-1e4932", 180, none, box));
}

// "Bei Eingabe aktualisieren" on, and the refreshes counted from here on.
class LiveUpdate : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    LiveUpdate() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get())
    {
        live = Find<QAction>(form.get(), "Eingabe1");
        live->setChecked(true);
        spy = std::make_unique<QSignalSpy>(form.get(), &TForm1::refreshing);
    }

    int taken()
    {
        const int n = static_cast<int>(spy->count());
        spy->clear();
        return n;
    }

    QLineEdit* field(bool countBox) { return countBox ? count->lineEdit() : length; }
    // Keys reach the count box itself, which hands them to its edit line.
    QWidget* keyTarget(bool countBox) { return countBox ? static_cast<QWidget*>(count) : length; }

    // The field holds `before`; the user types one key at its end.
    void typeAtEnd(bool countBox, const char* before, Qt::Key key, const char* text)
    {
        QLineEdit* edit = field(countBox);
        edit->setFocus();
        edit->setText(QString::fromUtf8(before));
        edit->end(false);
        taken();
        QTest::sendKeyEvent(QTest::Click, keyTarget(countBox), key, QString::fromUtf8(text), Qt::NoModifier);
    }

    QAction* live = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(LiveUpdate, TypingRefreshesOnceTheTextIsANumber)
{
    struct Case {
        bool countBox;
        const char* before;
        Qt::Key key;
        const char* text; // the key's text, empty for Backspace
        const char* after;
        int refreshes;
    };
    const Case cases[] = {
        {true, "5", Qt::Key_Backspace, "", "", 0},  {true, "", Qt::Key_Minus, "-", "-", 0},
        {true, "2", Qt::Key_Comma, ",", "2,", 0},   {true, "1", Qt::Key_E, "e", "1e", 0},
        {true, "", Qt::Key_5, "5", "5", 1},         {false, "3", Qt::Key_Backspace, "", "", 0},
        {false, "", Qt::Key_Minus, "-", "-", 0},    {false, "2", Qt::Key_Comma, ",", "2,", 0},
        {false, "1", Qt::Key_E, "e", "1e", 0},      {false, "2,", Qt::Key_5, "5", "2,5", 1},
        // A plain "0" waits: the refresh would make it "1" before ",5" is typed.
        {false, "", Qt::Key_0, "0", "0", 0},        {false, "0,", Qt::Key_5, "5", "0,5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.countBox ? "count " : "length ") + c.after);
        set("4", "3", 30);
        typeAtEnd(c.countBox, c.before, c.key, c.text);
        EXPECT_EQ(taken(), c.refreshes);
        EXPECT_EQ(field(c.countBox)->text(), QString::fromUtf8(c.after)) << "nothing rewritten while typing";
        EXPECT_TRUE(errors.boxes.empty());
    }
    // The pass that ran drew what was typed: five vectors along the axis.
    set("4", "3", 0);
    typeAtEnd(true, "", Qt::Key_5, "5");
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(IsBlack(PixelOf(diagram, 600, 278))) << "the dot of the fifth tip";
}

TEST_F(LiveUpdate, EnterRefreshesWithTheErrorBoxAsStrgF5Does)
{
    for (bool countBox : {true, false}) {
        SCOPED_TRACE(countBox ? "count" : "length");
        errors.boxes.clear();
        set("4", "3");
        typeAtEnd(countBox, "1", Qt::Key_E, "e");
        EXPECT_EQ(taken(), 0);
        QTest::keyClick(keyTarget(countBox), Qt::Key_Return);
        EXPECT_EQ(taken(), 1);
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8("'1e' ist kein gültiger Fließkommawert."));

        live->setChecked(false);
        QTest::keyClick(keyTarget(countBox), Qt::Key_Return);
        EXPECT_EQ(taken(), 0) << "off: Enter does nothing";
        live->setChecked(true);
    }
}

TEST_F(LiveUpdate, ATypedCountIsRefreshedOnceNotAgainWhenTheTypingEnds)
{
    set("4", "3");
    typeAtEnd(true, "", Qt::Key_6, "6");
    EXPECT_EQ(taken(), 1);
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(taken(), 1) << "Enter alone";
    typeAtEnd(true, "", Qt::Key_2, "2");
    EXPECT_EQ(taken(), 1);
    QTest::mouseClick(modeButton(0), Qt::LeftButton); // the focus leaves the box
    testing::Settle();
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(LiveUpdate, PickingACountAndTickingTheBoxRefresh)
{
    set("4", "3");
    count->setFocus();
    taken();
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(count->currentText(), "5");
    EXPECT_EQ(taken(), 1);

    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(testing::CountPixels(diagram, diagram->rect(), testing::IsRed), 0) << "the resultant is gone at once";

    // Half a number in a box: the click waits too.
    length->setText("1e");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(errors.boxes.empty());

    live->setChecked(false);
    set("4", "3");
    QTest::keyClick(count, Qt::Key_Down);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(taken(), 0) << "off: nothing runs";
}

// Typed key by key into an emptied box: a refresh runs only where it takes
// both texts as they stand. What it would correct or refuse waits, marked,
// with no error box, and the text stays as typed.
TEST_F(LiveUpdate, TypingNeverRewritesATextOrOpensAnErrorBox)
{
    const QString hint = FromUtf8(PendingInputHint());
    struct Key {
        Qt::Key key;
        const char* text;
        bool refreshed;
    };
    struct Case {
        const char* name;
        bool countBox;
        int mode;
        const char* other; // the other box's text
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"count 10", true, 0, "3", {{Qt::Key_1, "1", true}, {Qt::Key_0, "0", false}}},
        {"length 60e-1", false, 0, "4",
         {{Qt::Key_6, "6", true}, {Qt::Key_0, "0", false}, {Qt::Key_E, "e", false}, {Qt::Key_Minus, "-", false},
          {Qt::Key_1, "1", true}}},
        {"count 2,5 in steps", true, 0, "3", {{Qt::Key_2, "2", true}, {Qt::Key_Comma, ",", false}, {Qt::Key_5, "5", false}}},
        {"count 2,5 without the points", true, 1, "3",
         {{Qt::Key_2, "2", true}, {Qt::Key_Comma, ",", false}, {Qt::Key_5, "5", true}}},
        {"length 0,5", false, 0, "4", {{Qt::Key_0, "0", false}, {Qt::Key_Comma, ",", false}, {Qt::Key_5, "5", true}}},
        {"length -10000 of six", false, 0, "6",
         {{Qt::Key_Minus, "-", false}, {Qt::Key_1, "1", true}, {Qt::Key_0, "0", true}, {Qt::Key_0, "0", true},
          {Qt::Key_0, "0", true}, {Qt::Key_0, "0", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (modes->itemIndex() != c.mode)
            selectMode(c.mode);
        set(c.countBox ? "4" : c.other, c.countBox ? c.other : "3", 30);
        form->Button1click();
        QLineEdit* edit = field(c.countBox);
        edit->setFocus();
        edit->clear();
        taken();
        QString typed;
        for (const Key& key : c.keys) {
            typed += QString::fromUtf8(key.text);
            SCOPED_TRACE(typed.toStdString());
            QTest::sendKeyEvent(QTest::Click, keyTarget(c.countBox), key.key, QString::fromUtf8(key.text),
                                Qt::NoModifier);
            EXPECT_EQ(taken(), key.refreshed ? 1 : 0);
            EXPECT_EQ(edit->text(), typed) << "nothing written back while typing";
            EXPECT_EQ(keyTarget(c.countBox)->toolTip().contains(hint), !key.refreshed) << "what waits is marked";
            EXPECT_TRUE(errors.boxes.empty());
            EXPECT_TRUE(edit->hasFocus());
        }
    }
}

// What waits is taken by Strg+F5 exactly as without the option: corrected,
// or refused with the error box.
TEST_F(LiveUpdate, WhatWaitsIsTakenByStrgF5AsWithoutTheOption)
{
    const QString hint = FromUtf8(PendingInputHint());
    const auto marked = [&](QWidget* box) { return box->toolTip().contains(hint); };
    set("4", "3");
    form->Button1click();
    typeAtEnd(true, "1", Qt::Key_0, "0");
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(marked(count));
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(count->currentText(), "6");
    EXPECT_FALSE(marked(count));

    typeAtEnd(true, "2,", Qt::Key_5, "5");
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(errors.boxes.empty());
    QTest::keySequence(form.get(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(taken(), 1);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8("'2,5' ist kein gültiger Integerwert."));

    // Switching the option changes no mark: a waiting text stays marked.
    set("4", "3");
    form->Button1click();
    typeAtEnd(false, "1", Qt::Key_E, "e");
    EXPECT_TRUE(marked(length));
    live->setChecked(false);
    EXPECT_TRUE(marked(length));
    live->setChecked(true);
    EXPECT_TRUE(marked(length));
    EXPECT_FALSE(marked(count));
}

} // namespace
} // namespace orbisk
