// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session on the main window, driven through real key and
// mouse events. It asserts what must hold after every step whatever the user
// did; the sanitizer build turns any memory or arithmetic fault on the way
// into a failure. The seed is fixed so that a failure can be replayed, and
// ORBISK_RANDOM_SEED runs another session.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "BuildInfo.h"
#include "forms/Unit1.h"
#include "forms/TypedRefresh.h"
#include "platform/Controls.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "MainWindowControls.h"

namespace orbisk {
namespace {

using testing::Find;

// Used when ORBISK_RANDOM_SEED is unset or empty. A different value here makes every plain run a
// different session.
constexpr std::uint64_t DefaultSeed = 20240611;
// The sanitizer build asks for a longer session.
#ifndef ORBISK_RANDOM_STEPS
#define ORBISK_RANDOM_STEPS 3000
#endif
// The loop limit and the lower bounds at the end of the session are worked out from this count, so
// 3000 steps ask for more than 300 complete refresh steps and more than 150 error boxes.
constexpr int Steps = ORBISK_RANDOM_STEPS;

// The seed from ORBISK_RANDOM_SEED: unset or empty gives the default, a
// decimal number that seed, anything else nothing.
std::optional<std::uint64_t> SeedFrom(const QString& text)
{
    // The empty text must be caught first, because toULongLong reports it as a failed conversion
    // and an unset variable would then be refused instead of giving the default.
    if (text.isEmpty())
        return DefaultSeed;
    bool ok = false;
    // The base is fixed at 10, so "0x10" stops at the x and fails; base 0 would read it as 16. A
    // minus sign, trailing letters and values above 64 bits clear ok as well.
    const qulonglong seed = text.toULongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return seed;
}

// Pins both ends of the range: 18446744073709551615 is the largest 64-bit value and is taken, one
// more is refused rather than wrapped to 0. A leading blank or plus sign is accepted.
TEST(RandomSeed, ComesFromTheEnvironmentWhenItIsADecimalNumber)
{
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    const Case cases[] = {
        {"", DefaultSeed},        {"0", 0},                 {"12345", 12345},
        {"18446744073709551615", UINT64_MAX},               {"18446744073709551616", std::nullopt},
        {"-1", std::nullopt},     {"12x", std::nullopt},    {"0x10", std::nullopt},
        {" 7", 7},                {"+7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SeedFrom(QString::fromUtf8(c.text)), c.seed);
    }
}

// What a user might type into a number field: plain numbers, the usual
// mistakes, values at and beyond the extended range, and characters from
// other scripts.
class TextGenerator {
public:
    // Keeps a reference to the caller's engine, which must outlive the generator. Every draw here
    // moves the caller's sequence on as well.
    explicit TextGenerator(std::mt19937_64& random) : random_(random) {}

    QString next()
    {
        // One draw out of 40 picks the kind: 15 plain numbers, 8 single fragments, 6 joined
        // fragments, 5 scrambles, 5 exponent numbers and 1 long run of digits. A draw of 22 is a
        // single fragment, 23 already a joined one.
        const int kind = below(40);
        if (kind < 15)
            return plainNumber();
        if (kind < 23)
            return fragment();
        if (kind < 29)
            return fragment() + fragment() + (below(2) ? fragment() : QString());
        if (kind < 34)
            return scramble();
        if (kind < 39)
            return exponentNumber();
        return longDigits();
    }

private:
    // Gives 0 to n - 1; n must be positive. The remainder is taken on unsigned values so that it
    // can't be negative. The engine's sequence is fixed by the C++ standard, while a standard
    // distribution may differ between libraries and spoil the replay of a seed.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // One separator in four is a point, so the fields regularly see the one that isn't the German
    // decimal separator.
    QString separator() { return below(4) == 0 ? QStringLiteral(".") : QStringLiteral(","); }

    // Whole parts run from 0 to 12 and so pass both limits the session checks, 6 for the count and
    // 10 for the length. Draws of 2 and 5 with a comma give "2,5"; one number in eight is
    // negative.
    QString plainNumber()
    {
        QString text = below(8) == 0 ? QStringLiteral("-") : QString();
        text += QString::number(below(13));
        if (below(3) == 0)
            text += separator() + QString::number(below(100));
        return text;
    }

    // The entries outside ASCII are UTF-8 bytes, hence fromUtf8. The index follows the size of the
    // table, so an added entry is drawn at once, but it also changes what an existing seed
    // produces.
    QString fragment()
    {
        static const char* const Fragments[] = {
            "0", "1", "6", "7", "10", "11", "0,0", "0,5", ",5", "5,", "2,5", "1.5", "-0", "+3", "--1", "+-2",
            " 3", "3 ", " ", "  ", "-", "+", ",", ".", "e", "E5", "e+", "e-3", "1e", "abc", "x", "inf", "nan",
            "0x1A", "1,2,3", "1..2", "1 2", "1e4000", "-1e2000", "1e30", "-1e30", "1e5000", "-1e5000",
            "1e-4000", "1e-5000", "4,9e4931", "1,2e4932", "2147483647", "2147483648", "-2147483649",
            "\xC3\xA4", "\xC2\xB0", "\xC2\xBD", "\xD9\xA3", "\xE2\x82\xAC", "\xC3\x9F", "\xCE\xA9", "\xEF\xBC\x95",
        };
        return QString::fromUtf8(Fragments[below(static_cast<int>(std::size(Fragments)))]);
    }

    QString scramble()
    {
        // The comma and the blank stand in the alphabet twice and are drawn twice as often as the
        // other characters. Each two-byte sequence becomes a single QChar, so an index always
        // picks a whole character.
        static const QString Alphabet = QString::fromUtf8("0123456789,.,+-eE  ax\xC3\xA4\xC2\xB0\xC2\xBD\xD9\xA3");
        QString text;
        const int length = 1 + below(12);
        for (int i = 0; i < length; ++i)
            text += Alphabet[below(static_cast<int>(Alphabet.size()))];
        return text;
    }

    QString longDigits()
    {
        QString text = below(3) == 0 ? QStringLiteral("-") : QString();
        // Between 30 and 149 digits, leading zeros included.
        const int length = 30 + below(120);
        for (int i = 0; i < length; ++i)
            text += QChar(u'0' + below(10));
        // The position runs from 1 to size - 1, so the separator is never the first or last
        // character. After a minus sign position 1 is possible and gives a text such as "-,123".
        if (below(2))
            text.insert(1 + below(static_cast<int>(text.size()) - 1), separator());
        if (below(3) == 0)
            text += QStringLiteral("e-") + QString::number(below(5000));
        return text;
    }

    QString exponentNumber()
    {
        QString text = below(3) == 0 ? QStringLiteral("-") : QString();
        // The first digit is 1 to 9, so the mantissa is never zero and the exponent always
        // matters. Draws of 5, a comma, 25, E, minus and 300 give "5,25E-300".
        text += QString::number(1 + below(9));
        if (below(2))
            text += separator() + QString::number(below(1000));
        text += below(2) ? QStringLiteral("e") : QStringLiteral("E");
        if (below(2))
            text += below(2) ? QStringLiteral("-") : QStringLiteral("+");
        // A fixed list makes small, large and extreme exponents equally likely; an even draw from
        // 0 to 99999 would hardly ever hit the small ones.
        static const int Exponents[] = {0, 1, 2, 5, 9, 10, 30, 300, 2000, 4000, 4931, 4932, 4951, 4952, 5000, 99999};
        text += QString::number(Exponents[below(static_cast<int>(std::size(Exponents)))]);
        return text;
    }

    std::mt19937_64& random_;
};

// Types a text as key presses, one character at a time, after replacing
// whatever the field held.
void TypeInto(QWidget* field, const QString& text)
{
    // The old text is selected and deleted with keys too, so the field sees the clearing as an
    // edit of its own before the first new character arrives.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (QChar c : text) {
        // asciiToKey only knows ASCII. Other characters go out as an unknown key, and the text
        // sent with the event carries the character the field inserts.
        const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

// The slider's groove as its style lays it out; initStyleOption is only
// reachable through a derived class.
struct SliderAccess : QSlider {
    using QSlider::initStyleOption;
};

// The using-declaration names QSlider's own member, so the pointer taken through SliderAccess has
// the type of a QSlider member and can be applied to a slider that is no SliderAccess, without a
// cast.
QRect SliderGroove(const QSlider* slider)
{
    QStyleOptionSlider option;
    (slider->*(&SliderAccess::initStyleOption))(&option);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
}

// Turns the exception for an unreadable number into an empty result, so that the session can
// report it as a failed expectation along with the text. Exceptions other than Error still pass
// through.
std::optional<Extended> ParsedValue(const QString& text)
{
    try {
        return StrToFloat(text.toStdString());
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The form must exist before MainWindowControls is built from it. Bases are built in the order
// listed, so ShownMainWindow has to stay ahead of MainWindowControls.
class RandomSession : public ::testing::Test, protected testing::ShownMainWindow, protected testing::MainWindowControls {
protected:
    RandomSession()
        : MainWindowControls(form.get()),
          reset(Find<QAction>(form.get(), "Neu1")),
          refreshes(std::make_unique<QSignalSpy>(form.get(), &TForm1::refreshing))
    {
    }

    QAction* reset;
    // Records each refreshing signal of the form. The session reads the count and clears it after
    // every step, so the number belongs to that step alone.
    std::unique_ptr<QSignalSpy> refreshes;
};

// The bare caption is the whole text of label4 after a reset; after a complete refresh the label
// still starts with it.
const QString Caption = QStringLiteral("Der Betrag der Resultierenden ist:");

// Every text an error box may show: one of the program's three messages.
const QRegularExpression ProgramMessage(
    QStringLiteral("^(?:'(.*)' ist kein gültiger (?:Fließkommawert|Integerwert)|Fehler bei Fließkommaoperation)\\.$"),
    QRegularExpression::DotMatchesEverythingOption);

// Each step notes the state before, draws one weighted action, performs it and records what it
// should lead to: number of refreshes, slider value, typed text, reset or sweep. After Settle the
// shared checks below the switch compare those expectations with the window.
TEST_F(RandomSession, NoSequenceOfInputsBreaksTheMainWindow)
{
    const QString seedText = qEnvironmentVariable("ORBISK_RANDOM_SEED");
    const std::optional<std::uint64_t> seed = SeedFrom(seedText);
    // A mistyped seed ends the test here; falling back to the default would look like a replay of
    // the wanted session without being one.
    ASSERT_TRUE(seed) << "ORBISK_RANDOM_SEED must be a decimal number, not '" << seedText.toStdString() << "'";
    // Added to every failure message from here on, which gives the setting needed to replay the
    // session.
    SCOPED_TRACE("ORBISK_RANDOM_SEED=" + std::to_string(*seed));
    std::mt19937_64 random(*seed);
    // Draws from the same engine as the text generator. An added, removed or moved draw in either
    // place changes all later steps of a given seed.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    TextGenerator texts(random);
    const QAction* fitted = Find<QAction>(form.get(), "Anpassen1");
    const QAction* diagramFitted = Find<QAction>(form.get(), "Einpassen1");
    // A fitted diagram takes chains whose unfitted drawing would overflow.
    const auto takesAsTyped = [&] {
        // Reads the widgets anew on every call, so the answer is for the state at that moment. The
        // diagram's size is passed only while the diagram is fitted.
        return RefreshTakesAsTyped(count->currentText().toStdString(), length->text().toStdString(), slider->value(),
                                   {modes->itemIndex() == 0, fitted->isChecked()},
                                   diagramFitted->isChecked() ? std::optional<QSize>(diagram->size()) : std::nullopt);
    };

    // The values index the weights, so both lists must keep the same order and length.
    enum Action { TypeCount, TypeLength, SliderKey, SliderMouse, Tick, Mode, Sweep, Reset, Refresh, Resize, View, Enter };
    // Weights per action, in the order above.
    const int weights[] = {18, 18, 15, 8, 5, 8, 5, 4, 12, 2, 6, 4};
    const char* const viewItems[] = {"Theoriekurve1", "Anpassen1", "Einpassen1", "Pfeilspitzen1", "WinkelEinzeichnen1", "Eingabe1"};
    // Summed from the table, 105 at present, so that a weight can be changed without touching the
    // draw.
    int total = 0;
    for (int w : weights)
        total += w;

    struct SliderKeyMove {
        Qt::Key key;
        const char* name;
        // A non-zero delta is a move relative to the current value, and target is then ignored.
        int delta; // 0 with an absolute target
        int target;
    };
    const SliderKeyMove keyMoves[] = {
        {Qt::Key_Right, "Right", 1, 0},     {Qt::Key_Left, "Left", -1, 0},   {Qt::Key_Up, "Up", 1, 0},
        {Qt::Key_Down, "Down", -1, 0},      {Qt::Key_PageUp, "PageUp", 2, 0}, {Qt::Key_PageDown, "PageDown", -2, 0},
        {Qt::Key_Home, "Home", 0, 0},       {Qt::Key_End, "End", 0, 360},
    };

    testing::Settle();
    // Drops the refreshes from showing the window, which would otherwise be counted in the first
    // step.
    refreshes->clear();
    int sweeps = 0;
    int cleanRefreshSteps = 0;

    // Stops after the first step with a failed check. Later steps would start from a state already
    // known to be wrong and bury the first message.
    for (int step = 0; step < Steps && !HasFailure(); ++step) {
        int pick = below(total);
        int action = 0;
        // Walks down the weights until the draw falls inside one. A draw of 40 loses 18 and 18,
        // leaving 4, which is below 15 and so picks SliderKey. The draw is below the total, so the
        // walk ends within the table.
        while (pick >= weights[action])
            pick -= weights[action++];

        // The list of boxes grows over the whole session; entries from this index on belong to the
        // current step.
        const std::size_t boxesBefore = errors.boxes.size();
        const int valueBefore = slider->value();
        const bool checkedBefore = check->isChecked();
        const int modeBefore = modes->itemIndex();
        bool sweepRan = false;
        bool resetRan = false;
        std::string what;
        std::optional<int> expectedRefreshes; // nullopt: at least one
        // Switches the check of the refresh count off. It is set for typing with live updating,
        // where one text can lead to a varying number of refreshes.
        bool anyRefreshes = false;
        int expectedValue = valueBefore;
        // Read before the action, because the View action may switch this very item.
        const bool live = Find<QAction>(form.get(), "Eingabe1")->isChecked();
        std::optional<QString> typed; // held as typed unless a refresh corrected it
        bool typedLive = false;
        const bool ready = takesAsTyped();

        switch (action) {
        case TypeCount:
        case TypeLength: {
            // The keys go to the line edit inside the count box, not to the box itself.
            QWidget* field = action == TypeCount ? static_cast<QWidget*>(count->lineEdit()) : length;
            const QString text = texts.next();
            what = std::string(action == TypeCount ? "type count '" : "type length '") + text.toStdString() + "'";
            TypeInto(field, text);
            typed = text;
            typedLive = live;
            if (live)
                anyRefreshes = true;
            else
                expectedRefreshes = 0;
            break;
        }
        case SliderKey: {
            const SliderKeyMove& move = keyMoves[below(static_cast<int>(std::size(keyMoves)))];
            what = std::string("slider key ") + move.name;
            QTest::keyClick(slider, move.key);
            // Relative moves stop at the ends of the range: PageUp at 359 gives 360, not 361. Home
            // and End have delta 0 and go straight to their target.
            expectedValue = move.delta ? std::clamp(valueBefore + move.delta, 0, 360) : move.target;
            // One for the move, one for the end of the key press.
            expectedRefreshes = 2;
            break;
        }
        case SliderMouse: {
            const bool middle = below(3) == 0;
            const QRect groove = SliderGroove(slider);
            // Covers the groove from its left edge to its last pixel, at half its height.
            const QPoint at(groove.left() + below(groove.width()), groove.center().y());
            what = std::string("slider ") + (middle ? "middle" : "left") + " click at x " + std::to_string(at.x());
            QTest::mouseClick(slider, middle ? Qt::MiddleButton : Qt::LeftButton, Qt::NoModifier, at);
            // A left click pages towards the point; a middle click jumps anywhere.
            if (!middle) {
                EXPECT_LE(std::abs(slider->value() - valueBefore), slider->pageStep()) << what;
            }
            // The landing point isn't predicted, so the value right after the click is taken as
            // expected; the later check then catches a change made while events settle.
            // expectedRefreshes stays empty, so even a click that leaves the value alone must
            // refresh at least once.
            expectedValue = slider->value();
            break;
        }
        case Tick:
            what = "click check box";
            QTest::mouseClick(check, Qt::LeftButton);
            EXPECT_NE(check->isChecked(), checkedBefore) << what;
            // The check box refreshes only with live updating on and inputs that were acceptable
            // before the click.
            expectedRefreshes = live && ready ? 1 : 0;
            break;
        case Mode: {
            const int index = below(3);
            what = "click graph mode " + std::to_string(index);
            QTest::mouseClick(modeButton(index), Qt::LeftButton);
            EXPECT_EQ(modes->itemIndex(), index) << what;
            // Only a real change to mode 0 or 1 resets the inputs. Going from 2 to 1 does, while
            // clicking 1 again or going from 0 to 2 keeps everything.
            resetRan = index != modeBefore && index != 2;
            if (resetRan)
                expectedValue = 0;
            expectedRefreshes = 0;
            break;
        }
        case Sweep:
            what = sweepButton->isEnabled() ? "click Graph zeichnen" : "click disabled Graph zeichnen";
            // Taken before the click; a disabled button ignores it, and then no sweep may be
            // counted or allowed an error box.
            sweepRan = sweepButton->isEnabled();
            sweeps += sweepRan ? 1 : 0;
            QTest::mouseClick(sweepButton, Qt::LeftButton);
            expectedRefreshes = 0;
            break;
        case Reset:
            what = "Neu";
            reset->trigger();
            resetRan = true;
            expectedValue = 0;
            expectedRefreshes = 0;
            break;
        case Refresh:
            what = "Ctrl+F5";
            QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F5));
            expectedRefreshes = 1;
            break;
        case Resize: {
            const QSize before = form->size();
            const QSize size(150 + below(950), 120 + below(680));
            what = "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
            form->resize(size);
            testing::Settle();
            // The window may not take the size asked for, so a refresh is expected only when the
            // settled size differs from the one before.
            expectedRefreshes = form->size() != before ? 1 : 0;
            break;
        }
        case View: {
            QAction* item = Find<QAction>(form.get(), viewItems[below(static_cast<int>(std::size(viewItems)))]);
            item->trigger();
            // Built after the trigger, so the trace names the state the item now has.
            what = "Ansicht: " + item->text().toStdString() + (item->isChecked() ? " on" : " off");
            expectedRefreshes = 0;
            break;
        }
        case Enter: {
            const bool inCount = below(2) == 0;
            what = inCount ? "Enter in the count box" : "Enter in the length box";
            QWidget* box = inCount ? static_cast<QWidget*>(count) : length;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            expectedRefreshes = live ? 1 : 0;
            break;
        }
        }
        testing::Settle();
        // This trace covers only the checks that follow, which is why those inside the switch
        // append the text themselves.
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);

        const int refreshCount = static_cast<int>(refreshes->count());
        refreshes->clear();
        if (expectedRefreshes) {
            EXPECT_EQ(refreshCount, *expectedRefreshes);
        } else if (!anyRefreshes) {
            EXPECT_GE(refreshCount, 1);
        }
        // Typing with "Bei Eingabe aktualisieren" on never rewrites the text.
        if (typed && (refreshCount == 0 || typedLive)) {
            const QString held = action == TypeCount ? count->currentText() : length->text();
            EXPECT_EQ(held, *typed);
        }
        EXPECT_EQ(slider->value(), expectedValue);

        // Every box carries the caption and one of the program's messages,
        // and a quoted text is still in its field: bad input is never lost.
        const std::size_t newBoxes = errors.boxes.size() - boxesBefore;
        // A refresh may show at most one box, and a sweep one more. Two refreshes by a slider key
        // thus allow two boxes.
        EXPECT_LE(newBoxes, static_cast<std::size_t>(refreshCount + (sweepRan ? 1 : 0)));
        for (std::size_t i = boxesBefore; i < errors.boxes.size(); ++i) {
            const auto& box = errors.boxes[i];
            EXPECT_EQ(box.caption, QString::fromUtf8(build::Title));
            const QRegularExpressionMatch match = ProgramMessage.match(box.text);
            EXPECT_TRUE(match.hasMatch()) << "unexpected message: " << box.text.toStdString();
            if (typedLive) {
                // With live updating on, half-typed numbers are normal and must not raise a box.
                ADD_FAILURE() << "an error box while typing: " << box.text.toStdString();
            } else if (match.hasMatch() && match.capturedStart(1) >= 0) {
                const QString quoted = match.captured(1);
                EXPECT_TRUE(quoted == count->currentText() || quoted == length->text())
                    << "'" << quoted.toStdString() << "' is in neither field";
            }
        }

        if (refreshCount > 0) {
            EXPECT_EQ(label5->text(), QStringLiteral("Winkel: %1").arg(slider->value()) + QChar(0x00B0));
        }
        // Typing on after the last refresh may have left half a number.
        const bool lastPassSawTheTexts =
            !typedLive || takesAsTyped();
        // An error box means a pass was cut short, so its texts prove nothing. After live typing
        // the texts are judged again as they stand now.
        if ((refreshCount > 0 || sweepRan) && newBoxes == 0 && lastPassSawTheTexts) {
            // A pass that ran to its end left only values within the limits.
            const std::optional<Extended> countValue = ParsedValue(count->currentText());
            EXPECT_TRUE(countValue) << "count left unreadable: " << count->currentText().toStdString();
            if (countValue) {
                EXPECT_LE(*countValue, 6) << count->currentText().toStdString();
            }
            // A sweep alone vouches only for the count; length, result label and diagram are
            // checked after a refresh.
            if (refreshCount > 0) {
                const std::optional<Extended> lengthValue = ParsedValue(length->text());
                EXPECT_TRUE(lengthValue) << "length left unreadable: " << length->text().toStdString();
                if (lengthValue) {
                    EXPECT_LE(*lengthValue, 10) << length->text().toStdString();
                }
                EXPECT_TRUE(label4->text().startsWith(Caption)) << label4->text().toStdString();
                // The frame is the last thing the diagram draws.
                EXPECT_TRUE(testing::IsBlack(testing::PixelOf(diagram, 0, 100)));
                ++cleanRefreshSteps;
            }
        }
        if (resetRan) {
            EXPECT_EQ(count->currentText(), "4");
            EXPECT_EQ(length->text(), "3");
            EXPECT_EQ(slider->value(), 0);
            EXPECT_EQ(label4->text(), Caption);
        }

        // The graph controls always match the selected mode.
        const int mode = modes->itemIndex();
        EXPECT_EQ(sweepButton->isEnabled(), mode == 1);
        // isHidden tells whether the widget itself was hidden, whatever the state of its parent
        // window.
        EXPECT_EQ(graph->isHidden(), mode == 2);
        EXPECT_EQ(marker->isHidden(), mode == 2);
    }

    // The session must have exercised both the good and the failing paths;
    // after a failure it stopped early and these say nothing.
    if (!HasFailure()) {
        // This bound is fixed while the next two grow with Steps. Sweep has 5 of 105 weights, so a
        // session of 200 steps would draw it only about ten times and fail here.
        EXPECT_GT(sweeps, 20);
        EXPECT_GT(cleanRefreshSteps, Steps / 10);
        EXPECT_GT(errors.boxes.size(), static_cast<std::size_t>(Steps / 20));
    }
    std::printf("random session: %d steps, %d complete refresh steps, %d sweeps, %zu error boxes\n", Steps,
                cleanRefreshSteps, sweeps, errors.boxes.size());
}

} // namespace
} // namespace orbisk
