#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "forms/HelpTexts.h"
#include "forms/Unit1.h"
#include "MainWindowControls.h"
#include "platform/Controls.h"

namespace orbisk {
namespace {

using testing::Find;
using testing::IsBlack;
using testing::PixelOf;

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

TEST_F(LiveUpdate, NoInputIsMarkedAsWaitingForARefresh)
{
    const QString hint = FromUtf8(PendingInputHint());
    const auto marked = [&](QWidget* box) { return box->toolTip().contains(hint); };
    set("4", "3");
    form->Button1click();
    typeAtEnd(false, "1", Qt::Key_E, "e"); // half a number: not refreshed
    typeAtEnd(true, "", Qt::Key_7, "7");   // nor this, while the length is half a number
    EXPECT_EQ(taken(), 0);
    EXPECT_FALSE(marked(length));
    EXPECT_FALSE(marked(count));

    live->setChecked(false);
    EXPECT_TRUE(marked(length)) << "off again, what no refresh read is marked";
    EXPECT_TRUE(marked(count));
    live->setChecked(true);
    EXPECT_FALSE(marked(length));
}

} // namespace
} // namespace orbisk
