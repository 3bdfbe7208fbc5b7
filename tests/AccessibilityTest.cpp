// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader is told: names and roles of the controls, what the
// pictures show, the slider's value in degrees, an input not yet taken over.

#include <QAccessible>
#include <QGroupBox>

#include "forms/Picture.h"
#include "forms/Unit4.h"
#include "platform/Accessibility.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// Checks the German descriptions first as plain function results, then on a shown main window
// through Qt's accessibility interfaces and the widgets' own descriptions. Each window test builds
// its own window, so no angle, graph point or typed text carries over from one test to the next.
// Where a description depends on a refresh, the test changes an input, runs the refresh and only
// then reads the text. The last test compares pictures of the check box, since its focus mark is
// visible only there.
TEST(Descriptions, TheDiagramAndTheGraphInWords)
{
    struct Case {
        ShownChain shown;
        QStringList labels;
        const char* diagram;
    };
    // The cases cover what changes the sentence: rounding to two decimals with a comma (8.638
    // becomes 8,64), no decimals for whole numbers, a label from either place in the list, and a
    // missing resultant, which drops its part of the sentence altogether.
    const Case cases[] = {
        {{4, 3, 40, 8.638L}, {"", ""}, "4 Zeiger der Länge 3, Phasenwinkel 40°, Resultierende 8,64"},
        {{4, 3, 90, 0}, {"", "Minimum"}, "4 Zeiger der Länge 3, Phasenwinkel 90°, Resultierende 0, Minimum"},
        {{2, 2.5L, 0, 5}, {"Hauptmaximum", ""}, "2 Zeiger der Länge 2,5, Phasenwinkel 0°, Resultierende 5, Hauptmaximum"},
        // After "Neu" nothing has been computed yet.
        {{4, 3, 0, std::nullopt}, {"", ""}, "4 Zeiger der Länge 3, Phasenwinkel 0°"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiagramDescription(c.shown, c.labels), QString::fromUtf8(c.diagram));

    // The intensity is the square of the unrounded resultant: 8.638² = 74.615, shown as 74,62.
    // Squaring the rounded 8,64 would give 74,65.
    EXPECT_EQ(GraphDescription(41, {4, 3, 40, 8.638L}), QStringLiteral("Punkte im Graphen: 41; Intensität bei 40°: 74,62"));
    EXPECT_EQ(GraphDescription(0, {4, 3, 0, std::nullopt}), QStringLiteral("Punkte im Graphen: 0"));
}

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // A null interface is therefore still returned, and a caller that wants to go on after a
    // failure has to check it.
    EXPECT_NE(accessible, nullptr) << object->objectName().toStdString();
    return accessible;
}

TEST(Accessibility, EveryControlHasItsRoleAndAName)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    TForm1* form = shown.form.get();
    struct Case {
        const char* control;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {"ComboBox1", QAccessible::ComboBox, "Anzahl der Vektoren"},
        {"Edit3", QAccessible::EditableText, "Länge der Vektoren"},
        {"TrackBar1", QAccessible::Slider, "Phasenwinkel"},
        {"RadioGroup1", QAccessible::Grouping, "Graph zeichnen"},
        {"Button2", QAccessible::Button, "Graph zeichnen"},
        {"CheckBox1", QAccessible::CheckBox, "Resultierende zeichnen"},
        {"PaintBox1", QAccessible::Graphic, "Zeigerdiagramm"},
        {"PaintBox2", QAccessible::Graphic, "Intensitätsgraph"},
        {"PaintBox3", QAccessible::Graphic, "Position"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* accessible = Accessible(Find<QWidget>(form, c.control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role) << c.control;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
    }
    // The radio buttons are named by their captions.
    for (QRadioButton* button : Find<QGroupBox>(form, "RadioGroup1")->findChildren<QRadioButton*>())
        EXPECT_FALSE(Accessible(button)->text(QAccessible::Name).isEmpty());
    // The labels name what they stand before.
    const auto labelled = Accessible(Find<QWidget>(form, "Label1"))->relations(QAccessible::Labelled);
    // Stops here on an empty list, as front() on one would be undefined.
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), Find<QWidget>(form, "ComboBox1"));

    // The start window is built on the main form, so it is declared after the form and destroyed
    // before it.
    TForm4 start(*form);
    EXPECT_EQ(Accessible(Find<QWidget>(&start, "DBImage1"))->role(), QAccessible::Graphic);
    EXPECT_EQ(Accessible(Find<QWidget>(&start, "DBImage1"))->text(QAccessible::Name), QStringLiteral("Logo von Orbisk"));
}

TEST(Accessibility, ThePicturesSayWhatTheyShowAfterEveryRefresh)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    // Empties the graph, so that the number of points in the cases below counts from the first
    // one.
    shown.form->Neu1Click();
    struct Case {
        int angle;
        const char* diagram;
        const char* graph;
    };
    // Four pointers of length 3 add up to 12 at 0°, giving 144, and cancel out at 90°, giving 0.
    // The cases depend on their order: each new angle adds one point to those before it.
    const Case cases[] = {
        {0, "4 Zeiger der Länge 3, Phasenwinkel 0°, Resultierende 12, Hauptmaximum",
         "Punkte im Graphen: 1; Intensität bei 0°: 144"},
        {40, "4 Zeiger der Länge 3, Phasenwinkel 40°, Resultierende 8,64", "Punkte im Graphen: 2; Intensität bei 40°: 74,62"},
        {90, "4 Zeiger der Länge 3, Phasenwinkel 90°, Resultierende 0, Minimum",
         "Punkte im Graphen: 3; Intensität bei 90°: 0"},
    };
    for (const Case& c : cases) {
        controls.slider->setValue(c.angle);
        shown.form->Button1click();
        EXPECT_EQ(controls.diagram->accessibleDescription(), QString::fromUtf8(c.diagram));
        EXPECT_EQ(controls.graph->accessibleDescription(), QString::fromUtf8(c.graph));
    }
    // With the graph emptied, the intensity is gone from the text as well as the points, although
    // the slider still stands at 90.
    shown.form->Neu1Click();
    EXPECT_EQ(controls.graph->accessibleDescription(), QStringLiteral("Punkte im Graphen: 0"));
}

TEST(Accessibility, TheSliderSpeaksDegreesAndAScreenReaderMovesItAsAUserDoes)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    QAccessibleInterface* slider = Accessible(controls.slider);
    ASSERT_NE(slider, nullptr);
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->maximumValue().toInt(), 360);
    // Set through the accessibility interface alone, with no call of Button1click: the label
    // further down can only have changed if this way of moving the slider sets off a refresh by
    // itself.
    value->setCurrentValue(40);
    EXPECT_EQ(controls.slider->value(), 40);
    EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("40 Grad"));
    EXPECT_EQ(controls.label5->text(), QStringLiteral("Winkel: 40°")) << "the refresh ran";
    EXPECT_EQ(DegreesText(360), QStringLiteral("360 Grad"));
}

TEST(Accessibility, AnInputNotYetTakenOverSaysSo)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    // Typed key by key and not followed by a refresh, so the text in the field is ahead of what
    // the pictures show. The Button1click below takes it over, and the hint has to disappear with
    // it.
    QTest::keyClicks(controls.length, "5");
    EXPECT_TRUE(controls.length->accessibleDescription().startsWith(QStringLiteral("Noch nicht übernommen")))
        << controls.length->accessibleDescription().toStdString();
    shown.form->Button1click();
    EXPECT_TRUE(controls.length->accessibleDescription().isEmpty());
}

TEST(Accessibility, TheCheckBoxOnThePictureShowsItsFocus)
{
    testing::ShownMainWindow shown(QSize(1000, 700));
    const testing::MainWindowControls controls(shown.form.get());
    // A widget gets the keyboard focus only in an active window, so this comes before setFocus.
    shown.form->activateWindow();
    controls.slider->setFocus();
    // Taken while the slider has the focus, as the picture to compare with.
    const QImage unfocused = controls.check->grab().toImage();
    // The slider is the last control before it in the focus chain.
    QTest::keyClick(controls.slider, Qt::Key_Tab);
    QApplication::processEvents();
    // Without the focus the comparison below would say nothing about the focus mark, so the test
    // ends here if Tab went elsewhere.
    ASSERT_TRUE(controls.check->hasFocus());
    EXPECT_NE(controls.check->grab().toImage(), unfocused);
}

} // namespace
} // namespace orbisk
