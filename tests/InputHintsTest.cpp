// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

#include "forms/HelpTexts.h"
#include "forms/PendingInput.h"
#include "platform/Controls.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Contrast;
using testing::Find;

// Most of these tests drive a shown main window with key presses and clicks and check how a field
// tells the user that its typed text has not been read yet. The fixture samples both fields'
// colours before anything is typed; expectMarked later compares fresh screen grabs with those
// samples and looks for the hint in the tooltip. A typical path is to type, expect the mark,
// refresh, and expect it gone. One test instead holds the help text against the real menus. The
// last uses a bare line edit under changed application palettes, which are put back afterwards
// because the whole process shares them.
const QString& Hint()
{
    // Converted on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QString hint = FromUtf8(PendingInputHint());
    return hint;
}

// Inside the field, right of any short text and its cursor, left of a
// combo box's arrow.
QColor FieldColour(QWidget* box)
{
    // The grab is measured in its own pixels, so the sampling point keeps its relative place at
    // any display scaling. A shot of 100 by 20 is read at (60, 10). Multiplying before dividing
    // matters, since 3 / 5 alone is 0 in integers.
    const QImage shot = box->grab().toImage();
    return QColor(shot.pixel(shot.width() * 3 / 5, shot.height() / 2));
}

// The user's way of replacing a box's text: select all, type.
void Retype(QLineEdit* editor, const char* text)
{
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Deleting is a step of its own because the text may be empty: keyClicks then sends nothing,
    // and a mere selection would leave the old text standing.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QString::fromUtf8(text));
}

// ShownMainWindow has to stay ahead of MainWindowControls in the base list. Bases are constructed
// in that order, and the second one is given the form that the first one provides.
class InputHints : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
public:
    InputHints() : ShownMainWindow(QSize(1000, 700)), MainWindowControls(form.get())
    {
        // Sampled here because googletest builds a new fixture for each test, before its body
        // types anything. Taking the colours from the fields avoids assuming what the style
        // paints.
        unmarkedCount = FieldColour(count);
        unmarkedLength = FieldColour(length);
    }

    // A mark shows twice: in the tint and in the tooltip.
    void expectMarked(QWidget* box, QColor unmarked, bool marked) const
    {
        // Comparing with the flag tests both directions: a mark that is missing and one that
        // should have gone both fail. Tooltip and tint are checked separately, so a failure tells
        // which of them is off.
        EXPECT_EQ(box->toolTip().contains(Hint()), marked) << box->objectName().toStdString();
        EXPECT_EQ(FieldColour(box) != unmarked, marked) << box->objectName().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            // Only a combo box has a list; for a plain line edit the cast gives null and this part
            // is skipped. The list's base colour must equal the application's default for that
            // widget class, so a tint that spreads from the box into its list fails here.
            QWidget* list = combo->view();
            EXPECT_EQ(list->palette().color(QPalette::Base), QApplication::palette(list).color(QPalette::Base))
                << "the drop-down list is not part of the mark";
        }
    }

    void refreshByKeys() const
    {
        // Goes through the shortcut instead of calling the form, so the key binding is exercised
        // too.
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
        testing::Settle();
    }

    // One reference per field, as a combo box and a line edit need not paint the same background.
    QColor unmarkedCount;
    QColor unmarkedLength;
};

// Checks two things per control: that its tooltip holds the expected terms, and that hovering
// really brings up this text.
TEST_F(InputHints, EveryInputAndPaintBoxExplainsItselfOnHovering)
{
    struct Case {
        const char* control;
        QWidget* hovered; // where the pointer rests: the control or a part of it
        std::vector<const char*> terms;
    };
    const Case cases[] = {
        {"ComboBox1", count->lineEdit(), {"Anzahl der Zeiger", "1 bis 6", "Strg+F5, F5", "Schieberegler"}},
        {"Edit3", length, {"Länge der Zeiger", "10", "Strg+F5, F5", "Schieberegler"}},
        {"CheckBox1", check, {"resultierenden Zeiger", "Strg+F5, F5"}},
        {"TrackBar1", slider, {"Winkel", "0° bis 360°", "Pfeiltasten 1°", "Bild auf/ab 2°", "Pos1/Ende", "Strg+E", "Strg+→/Strg+←", "Strg+↑/Strg+↓", "F6: Animation"}},
        {"RadioGroup1", modeButton(2), {"schrittweise", "sofort", "\"Graph zeichnen\"", "\"Neu\""}},
        {"Button2", sweepButton, {"1° bis 360°", "Anzahl und Länge"}},
        {"PaintBox1", diagram, {"Zeigerdiagramm", "\"Ansicht → Winkel einzeichnen\"", "Phasenwinkel φ", "\"Ansicht → Vollbild\" (F11)"}},
        {"PaintBox2", graph, {"Intensität", "0° bis 360°", "\"Datei → Graph löschen\""}},
        {"PaintBox3", marker, {"Position"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* control = Find<QWidget>(form.get(), c.control);
        ASSERT_NE(control, nullptr);
        const QString tip = control->toolTip();
        for (const char* term : c.terms)
            EXPECT_TRUE(tip.contains(QString::fromUtf8(term))) << term << " in " << tip.toStdString();
        EXPECT_FALSE(tip.contains(Hint())) << "nothing is pending at start";

        // The event goes to the hovered widget, which may be a part of the control. Qt passes a
        // tooltip event on to the parent when the widget has no tooltip of its own, so hovering
        // the line edit inside ComboBox1 must end in the combo box's text.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), c.hovered->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(c.hovered, &hover);
        EXPECT_EQ(QToolTip::text(), tip);
        QToolTip::hideText();
    }
}

// Ties three things together for each row: the help names the menu and the item, the menu bar has
// that item, and the listed keys are both bound to it and written in the help. Renaming an item or
// changing a shortcut therefore means changing the help and this table as well.
TEST_F(InputHints, TheHelpNamesTheMenusAndKeysAsTheyAre)
{
    // Lines joined with blanks, so that a name broken over two lines counts.
    QStringList lines = FromUtf8(HelpWindowText()).split(u'\r');
    // Trimming also removes a line feed left after the split and any indentation. "Graph\r\n
    // löschen" becomes "Graph" and "löschen", which the join turns into "Graph löschen".
    for (QString& line : lines)
        line = line.trimmed();
    const QString help = lines.join(u' ');

    struct Case {
        const char* menu;
        const char* item;
        std::vector<QKeySequence> keys; // as the help gives them, beside the item
    };
    const Case cases[] = {
        {"Datei", "Aktualisieren", {QKeySequence(Qt::CTRL | Qt::Key_F5), QKeySequence(Qt::Key_F5)}},
        {"Datei", "Neu", {}},
        {"Datei", "Graph löschen", {}},
        {"Datei", "Winkel eingeben...", {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        // The arrows as the help draws them, not as the menu spells them.
        {"Winkel", "Nächstes Minimum", {}},
        {"Winkel", "Vorheriges Minimum", {}},
        {"Winkel", "Nächstes Maximum", {}},
        {"Winkel", "Vorheriges Maximum", {}},
        {"Winkel", "Animation", {QKeySequence(Qt::Key_F6)}},
        {"Winkel", "Wiederholen", {}},
        {"Winkel", "Langsam", {}},
        {"Winkel", "Mittel", {}},
        {"Winkel", "Schnell", {}},
        {"Hilfe", "Hilfe", {QKeySequence(Qt::Key_F1)}},
        {"Datei", "Bild kopieren", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {"Datei", "Bild speichern...", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"Ansicht", "Theoriekurve", {}},
        {"Ansicht", "Graph an das Maximum anpassen", {}},
        {"Ansicht", "Zeigerdiagramm einpassen", {}},
        {"Ansicht", "Pfeilspitzen", {}},
        {"Ansicht", "Winkel einzeichnen", {}},
        {"Ansicht", "Vollbild", {QKeySequence(Qt::Key_F11)}},
        {"Ansicht", "Bei Eingabe aktualisieren", {}},
    };
    auto* bar = Find<QMenuBar>(form.get(), "MainMenu1");
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QString menu = QString::fromUtf8(c.menu);
        const QString item = QString::fromUtf8(c.item);
        const QString arrow = QStringLiteral(" → ");
        // The help may quote a menu alone, as "Datei", or as the start of a path, as "Datei →
        // Neu". For the item below, the closing quote is part of the search, so a longer name that
        // merely begins the same way does not count.
        EXPECT_TRUE(help.contains(u'"' + menu + u'"') || help.contains(u'"' + menu + arrow + item + u'"'));
        EXPECT_TRUE(help.contains(u'"' + item + u'"') || help.contains(arrow + item + u'"'));
        // Items are found by their visible text with the access key marker removed, and only
        // within the named menu. The menu "Hilfe" and its item "Hilfe" are thus kept apart.
        const QAction* found = nullptr;
        for (const QAction* top : bar->actions())
            if (testing::WithoutAccessKey(top->text()) == menu && top->menu())
                for (const QAction* action : top->menu()->actions())
                    if (testing::WithoutAccessKey(action->text()) == item)
                        found = action;
        ASSERT_NE(found, nullptr) << "no item " << c.item << " in " << c.menu;
        for (const QKeySequence& keys : c.keys) {
            EXPECT_TRUE(found->shortcuts().contains(keys)) << keys.toString().toStdString();
            // NativeText is the form shown to users, which the help has to match. The plain
            // toString() above gives the portable form, such as Ctrl+F5, and serves only the
            // failure message.
            EXPECT_TRUE(help.contains(keys.toString(QKeySequence::NativeText)))
                << keys.toString(QKeySequence::NativeText).toStdString();
        }
    }
}

TEST_F(InputHints, TypingMarksTheBoxUntilARefreshOrNeuTakesTheTextOver)
{
    struct Case {
        const char* name;
        int mode;
        // The actions capture by reference and run inside this test body, while the fixture they
        // use is alive.
        std::function<void()> next; // after typing "5" into the length box
        bool marked;
    };
    const Case cases[] = {
        {"Strg+F5", 0, [&] { refreshByKeys(); }, false},
        {"F5", 0, [&] { QTest::keySequence(form.get(), QKeySequence(Qt::Key_F5)); }, false},
        {"slider", 0, [&] { QTest::keyClick(slider, Qt::Key_Right); }, false},
        {"Neu", 0, [&] { Find<QAction>(form.get(), "Neu1")->trigger(); }, false},
        // The sweep plots the typed values, but the diagram and its labels
        // still show the last refresh's.
        {"sweep", 1, [&] { sweepButton->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the window so that no pending text is carried over from the row before. The mode
        // is chosen after that, and the tooltip is then recorded in its unmarked state.
        Find<QAction>(form.get(), "Neu1")->trigger();
        if (modes->itemIndex() != c.mode)
            selectMode(c.mode);
        const QString tip = length->toolTip();
        expectMarked(length, unmarkedLength, false);

        length->setFocus();
        QTest::keyClicks(length, "5");
        expectMarked(length, unmarkedLength, true);
        // The mark belongs to the box typed into; its neighbour has to stay as it was.
        expectMarked(count, unmarkedCount, false);

        c.next();
        testing::Settle();
        expectMarked(length, unmarkedLength, c.marked);
        if (!c.marked) {
            // Stronger than the hint being absent: the tooltip must be exactly the earlier one,
            // with no leftover line break.
            EXPECT_EQ(length->toolTip(), tip);
        }
    }
    EXPECT_TRUE(errors.boxes.empty());
}

// A refresh clears the mark of each box it got to read, even when it corrected or refused the
// text. A box it did not reach stays marked.
TEST_F(InputHints, NoMarkForWhatARefreshRead)
{
    struct Case {
        const char* count;
        const char* length;
        bool countMarked; // after the refresh
        bool lengthMarked;
        std::size_t errorBoxes;
    };
    const Case cases[] = {
        {"5", "7", false, false, 0},
        {"9", "7", false, false, 0},   // the count is corrected to 6
        {"4", "12", false, false, 0},  // the length is corrected to 10
        {"", "", false, false, 0},     // and empty texts are filled in
        {"4", "x", false, false, 1},   // read, and refused
        {"x", "7", false, true, 1},    // the pass ends before the length is read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.count << "\" \"" << c.length << '"');
        form->Neu1Click();
        // Cleared after the reset, so the count checked below covers this row's refresh alone.
        errors.boxes.clear();
        Retype(count->lineEdit(), c.count);
        Retype(length, c.length);
        // Retyping the text that Neu left, "4" for the count and "3" for the length, is no pending
        // change. string_view compares the characters, where two plain char pointers would compare
        // addresses.
        expectMarked(count, unmarkedCount, std::string_view(c.count) != "4");
        expectMarked(length, unmarkedLength, std::string_view(c.length) != "3");

        refreshByKeys();
        // With "9" typed, the box is marked first; the refresh writes 6 into it, and this
        // correction must not count as new input.
        expectMarked(count, unmarkedCount, c.countMarked);
        expectMarked(length, unmarkedLength, c.lengthMarked);
        EXPECT_EQ(errors.boxes.size(), c.errorBoxes);
    }

    // Typed away and back to what the refresh read: nothing is pending.
    form->Neu1Click();
    Retype(length, "7");
    refreshByKeys();
    Retype(length, "");
    expectMarked(length, unmarkedLength, true);
    QTest::keyClicks(length, "7");
    expectMarked(length, unmarkedLength, false);
}

// The application's palette is shared by every test: put it back.
class PaletteScope {
public:
    // Keeps a full copy, which the destructor sets again even when an ASSERT leaves the test
    // early.
    PaletteScope() : saved_(QApplication::palette()) {}
    ~PaletteScope()
    {
        QApplication::setPalette(saved_);
        testing::Settle();
    }

private:
    QPalette saved_;
};

// Starts from the current application palette, so roles other than these three keep their values.
// The test builds its rows before it sets any of them, hence all rows share the same starting
// point.
QPalette Palette(QColor base, QColor text, QColor highlight)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

TEST(PendingInputMark, TheTintIsQuietAndLegibleInLightAndDarkPalettes)
{
    // Declared first and so destroyed last: the palette returns after the mark, the box and the
    // window are gone.
    const PaletteScope restore;
    struct Case {
        const char* name;
        QPalette palette;
    };
    const Case cases[] = {
        {"light", Palette(Qt::white, Qt::black, QColor(48, 140, 198))},
        {"dark", Palette(QColor(42, 42, 42), Qt::white, QColor(42, 130, 218))},
        {"dark, pale highlight", Palette(QColor(30, 30, 30), QColor(230, 230, 230), QColor(180, 200, 255))},
    };
    QWidget window;
    // The box is a child of a window on the stack. It must be declared after the window, so that
    // it is destroyed first and the parent does not delete it again.
    QLineEdit box(QStringLiteral("3"), &window);
    box.setToolTip(QStringLiteral("Länge"));
    PendingInputMark mark(&box, &box, Hint());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each name differs from the text last taken over: "3", then "light", then "dark". That
        // makes the mark pending anew in each row.
        box.setText(QString::fromUtf8(c.name));
        ASSERT_TRUE(mark.isPending());
        // Marked under the palette before: the tint follows the desktop's colours.
        QApplication::setPalette(c.palette);
        testing::Settle(); // widgets take a new palette through events
        const QColor base = c.palette.color(QPalette::Base);
        const QColor text = c.palette.color(QPalette::Text);
        const QColor tint = box.palette().color(QPalette::Base);
        EXPECT_NE(tint, base);
        // The two bounds pull against each other. The tint must stand out from the text by at
        // least 4.5, yet stay below 2.0 against the untinted base, so a stronger tint can fail
        // either one.
        EXPECT_GE(Contrast(tint, text), 4.5) << tint.name().toStdString();
        EXPECT_LT(Contrast(tint, base), 2.0) << "quiet: near the field's own colour";
        EXPECT_EQ(box.palette().color(QPalette::Text), text) << "the text keeps the desktop's colour";
        EXPECT_EQ(box.toolTip(), QStringLiteral("Länge\n") + Hint());

        // Taking the present text as read ends the mark. The base must be that of the palette set
        // in this row, not one remembered from before the change.
        mark.takeShown();
        EXPECT_EQ(box.palette().color(QPalette::Base), base);
        EXPECT_EQ(box.toolTip(), QStringLiteral("Länge"));
    }
}

} // namespace
} // namespace orbisk
