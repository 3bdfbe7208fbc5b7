// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Values at and beyond the ends of the extended range, typed into the two
// number fields, through the refresh and the sweep: each either gets
// corrected by the input rules or ends its pass with one clear message, and
// the next good pass draws as usual.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildInfo.h"
#include "forms/Unit1.h"
#include "platform/Controls.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::CountPixels;
using testing::Find;
using testing::IsBlack;
using testing::IsRed;
using testing::PixelOf;

const QString Caption = QStringLiteral("Der Betrag der Resultierenden ist: ");
const char* const FloatOperation = "Fehler bei Fließkommaoperation.";

class LargeValues : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    LargeValues() : ShownMainWindow(QSize(1010, 720)), MainWindowControls(form.get()) {}

    void refresh()
    {
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
        testing::Settle();
    }

    void sweep()
    {
        ASSERT_TRUE(sweepButton->isEnabled());
        QTest::mouseClick(sweepButton, Qt::LeftButton);
        testing::Settle();
    }

    // The recorded boxes are exactly this message, or none for "".
    void expectMessage(const char* message)
    {
        if (!*message) {
            EXPECT_TRUE(errors.boxes.empty()) << errors.boxes.front().text.toStdString();
            return;
        }
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].caption, QString::fromUtf8(build::Title));
        EXPECT_EQ(errors.boxes[0].text, QString::fromUtf8(message));
    }

    // A plain chain afterwards draws as it always does.
    void expectTheProgramGoesOn()
    {
        errors.boxes.clear();
        set("4", "3");
        refresh();
        EXPECT_TRUE(errors.boxes.empty());
        EXPECT_EQ(label4->text(), Caption + "12");
        EXPECT_EQ(label7->text(), "Hauptmaximum");
        EXPECT_TRUE(IsBlack(PixelOf(diagram, 240, 278))); // the second dot, above the red line
        EXPECT_TRUE(IsRed(PixelOf(diagram, 300, 280)));
    }

};

// Each text once in each field with a plain value in the other, at angle 0.
// The refresh caps the count at 6 and the length at 10; the sweep caps only
// the count, so every large length overflows its maximum line. Extended
// values reach about 1.19e4932, so 1e4000 is a number and 1e5000 is not.
struct Case {
    const char* count;
    const char* length;
    // Refresh, step by step: message, both texts after, magnitude shown
    // (12 is the previous pass's, kept when the pass ends early).
    const char* refreshMessage;
    const char* refreshCount;
    const char* refreshLength;
    const char* magnitude;
    // Sweep: message and both texts after.
    const char* sweepMessage;
    const char* sweepCount;
    const char* sweepLength;
};

const Case Cases[] = {
    {"4", "1e4000", "", "4", "10", "40", FloatOperation, "4", "1e4000"},
    {"4", "-1e2000", FloatOperation, "4", "-1e2000", "12", FloatOperation, "4", "-1e2000"},
    {"4", "1e30", "", "4", "10", "40", FloatOperation, "4", "1e30"},
    {"4", "-1e30", FloatOperation, "4", "-1e30", "12", FloatOperation, "4", "-1e30"},
    {"4", "1e5000", "'1e5000' ist kein gültiger Fließkommawert.", "4", "1e5000", "12",
     "'1e5000' ist kein gültiger Fließkommawert.", "4", "1e5000"},
    {"1e30", "3", "", "6", "3", "18", "", "6", "3"},
    {"-1e30", "3", "'-1e30' ist kein gültiger Integerwert.", "-1e30", "3", "0",
     "'-1e30' ist kein gültiger Integerwert.", "-1e30", "3"},
    {"1e4000", "3", "", "6", "3", "18", "", "6", "3"},
    {"-1e4000", "3", "'-1e4000' ist kein gültiger Integerwert.", "-1e4000", "3", "0",
     "'-1e4000' ist kein gültiger Integerwert.", "-1e4000", "3"},
    {"1e5000", "3", "'1e5000' ist kein gültiger Fließkommawert.", "1e5000", "3", "12",
     "'1e5000' ist kein gültiger Fließkommawert.", "1e5000", "3"},
};

TEST_F(LargeValues, RefreshCorrectsOrReportsEachOfThem)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string("count ") + c.count + ", length " + c.length);
        set("4", "3");
        refresh();
        errors.boxes.clear();

        set(c.count, c.length);
        refresh();
        expectMessage(c.refreshMessage);
        EXPECT_EQ(count->currentText(), c.refreshCount);
        EXPECT_EQ(length->text(), c.refreshLength);
        EXPECT_EQ(label4->text(), Caption + c.magnitude);
        expectTheProgramGoesOn();
    }
}

TEST_F(LargeValues, SweepCorrectsOrReportsEachOfThem)
{
    selectMode(1);
    ASSERT_EQ(modes->itemIndex(), 1);
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string("count ") + c.count + ", length " + c.length);
        errors.boxes.clear();
        graph->erase();

        set(c.count, c.length);
        sweep();
        expectMessage(c.sweepMessage);
        EXPECT_EQ(count->currentText(), c.sweepCount);
        EXPECT_EQ(length->text(), c.sweepLength);
        // An error ends the sweep before its first point.
        const int points = CountPixels(graph, graph->rect(), IsRed);
        if (*c.sweepMessage) {
            EXPECT_EQ(points, 0);
        } else {
            EXPECT_GT(points, 0);
        }

        errors.boxes.clear();
        graph->erase();
        set("4", "3");
        sweep();
        EXPECT_TRUE(errors.boxes.empty());
        EXPECT_GT(CountPixels(graph, graph->rect(), IsRed), 0);
        expectTheProgramGoesOn();
    }
}

// Three vectors at 90 degrees with a huge negative length end at a tip just
// inside the 32-bit pixel range, two billion pixels below the box. Its dot
// must stay out of sight; only a tip past the range is an error.
TEST_F(LargeValues, ADotAtTheEndOfThePixelRangeStaysOutOfSight)
{
    struct Edge {
        const char* length;
        const char* message;
    };
    const Edge edges[] = {
        {"-71582778,8", ""},
        {"-71582778,85", ""}, // the tip's row is 2147483646
        {"-71582778,9", ""},  // 2147483647
        {"-71582779", FloatOperation},
    };
    selectMode(2); // no maximum line, which would overflow first
    ASSERT_EQ(modes->itemIndex(), 2);
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.length);
        errors.boxes.clear();
        set("3", e.length, 90);
        refresh();
        expectMessage(e.message);
        // Nothing black above the origin but the frame: the chain runs
        // left along row 280 and the resultant straight down.
        EXPECT_EQ(CountPixels(diagram, QRect(2, 2, 690, 270), IsBlack), 0);
        if (!*e.message) {
            EXPECT_TRUE(IsRed(PixelOf(diagram, 150, 400)));
        }
        expectTheProgramGoesOn();
    }
}

} // namespace
} // namespace orbisk
