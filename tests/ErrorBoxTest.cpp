// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QScreen>

#include "BuildInfo.h"
#include "forms/Unit1.h"
#include "MainWindowControls.h"
#include "core/Error.h"
#include "platform/Guard.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// An error escaping a handler, as the event loop would meet it.
void RaiseInHandler(const char* message)
{
    // The error goes no further than Guarded, so the caller continues and can look at which sink
    // got the box.
    Guarded([message] { throw Error(message); });
}

TEST(ErrorBoxSinks, TheInnermostLivingScopeTakesTheBoxWhateverOrderTheyEndIn)
{
    struct Case {
        const char* name;
        bool endInnerFirst;
    };
    for (const Case c : {Case{"inner ends first", true}, Case{"outer ends first", false}}) {
        SCOPED_TRACE(c.name);
        // Optionals let the test end either scope first. Plain local variables would always end in
        // reverse order of their construction.
        auto outer = std::make_optional<testing::ErrorBoxRecorder>();
        auto inner = std::make_optional<testing::ErrorBoxRecorder>();
        RaiseInHandler("eins");
        ASSERT_EQ(inner->boxes.size(), 1u);
        // The box text is the message with a full stop added: "eins" becomes "eins.".
        EXPECT_EQ(inner->boxes[0].text, "eins.");
        EXPECT_EQ(inner->boxes[0].caption, QString::fromUtf8(build::Title));
        EXPECT_TRUE(outer->boxes.empty());

        // The reference is bound to the optional that stays, before the other one is reset on the
        // next line.
        auto& survivor = c.endInnerFirst ? outer : inner;
        (c.endInnerFirst ? inner : outer).reset();
        RaiseInHandler("zwei");
        // If the inner scope ends first, the outer recorder gets its first box with "zwei".
        // Otherwise the inner one already holds "eins." and "zwei." is its second.
        ASSERT_EQ(survivor->boxes.size(), c.endInnerFirst ? 1u : 2u);
        EXPECT_EQ(survivor->boxes.back().text, "zwei.");
    }
}

TEST(ErrorBoxSinks, AnEmptySinkIsRefusedWhereItIsGiven)
{
    // This recorder is in place before the refused scope, so a registration left over from that
    // scope would take "drei" away from it.
    testing::ErrorBoxRecorder recorder;
    try {
        // The constructor itself has to throw, so the failure below is reached only if the empty
        // sink was accepted.
        ErrorBoxSinkScope scope{ErrorBoxSink{}};
        ADD_FAILURE() << "an empty sink was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "ErrorBoxSinkScope: empty error box sink");
    }
    // The refused scope left nothing behind: the recorder still takes the box.
    RaiseInHandler("drei");
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, "drei.");
}

TEST(ErrorBoxes, AnErrorWhileABoxIsOpenOpensNoSecondOne)
{
    std::vector<QString> boxes;
    int handlersRun = 0;
    // As in a box's own event loop: further handlers run and fail meanwhile.
    ErrorBoxSinkScope scope{[&](const QString&, const QString& text) {
        boxes.push_back(text);
        // These handlers run inside the sink, while the box for "eins" still counts as open.
        // Guarded ends each error, so the loop gets to "drei" as well.
        for (const char* message : {"zwei", "drei"})
            Guarded([&] {
                // Counted before the throw, so the number shows that a handler ran even though no
                // box tells of it.
                ++handlersRun;
                throw Error(message);
            });
    }};
    RaiseInHandler("eins");
    EXPECT_EQ(boxes, (std::vector<QString>{"eins."}));
    EXPECT_EQ(handlersRun, 2) << "the further handlers ran to their errors";
    // Closed, the next error shows again.
    RaiseInHandler("vier");
    // "vier." directly after "eins." shows that the errors raised meanwhile were dropped and not
    // kept for a later box.
    EXPECT_EQ(boxes, (std::vector<QString>{"eins.", "vier.", }));
}

TEST(ErrorBoxes, ResizingTheMainWindowUnderTheRealBoxLeavesOneBox)
{
    TForm1 form;
    testing::MainWindowControls controls(&form);
    // Every closed box adds to this count, so it is compared after the first click and before the
    // second one.
    int boxesUp = 0;
    testing::MessageBoxCloser closer([&](QMessageBox&) {
        // Six widths from 300 to 800, each settled while the box is still open, so an error raised
        // by resizing would meet the open box.
        for (int width = 300; width <= 800; width += 100) {
            form.resize(width, 400);
            testing::Settle();
        }
        // The list of top-level widgets can hold hidden ones too, so only visible message boxes
        // count.
        for (QWidget* window : QApplication::topLevelWidgets())
            boxesUp += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
    });
    form.show();
    testing::Settle();
    // Showing the form raises no box, so the one counted below comes from the click.
    ASSERT_TRUE(closer.shown.empty());
    controls.set("4", "drei");
    form.Button1click();
    EXPECT_EQ(boxesUp, 1);
    ASSERT_EQ(closer.shown.size(), 1u);
    EXPECT_EQ(closer.shown[0].text, QString::fromUtf8("'drei' ist kein gültiger Fließkommawert."));
    form.Button1click();
    EXPECT_EQ(closer.shown.size(), 2u) << "after OK the next error shows again";
}

// "Wort0 Wort1 ... ": a long text with blanks to break at.
std::string Words(int count)
{
    // Each word is followed by a blank, the last one too, so Words(2) is "Wort0 Wort1 " and a
    // caller can append directly.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Wort" + std::to_string(i) + ' ';
    return text;
}

TEST(ErrorBoxes, LongMessagesWrapInsideTheScreenAndShowWhole)
{
    // Without blanks there is no place between words to break at, so this run has to be broken
    // inside itself.
    const std::string run(100, '7');
    const std::string words = Words(60);
    const struct Case {
        const char* name;
        std::string message;
        bool wrapped;
    } cases[] = {
        {"short", "Bitmap ist ungültig", false},
        {"long, with blanks", words + "Ende", true},
        {"a long run without blanks", "'" + run + "' ist kein gültiger Integerwert", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this flag the test would pass if no box came up, since the checks below run only
        // inside the callback.
        bool checked = false;
        testing::MessageBoxCloser closer([&](QMessageBox& box) {
            checked = true;
            EXPECT_EQ(box.text(), ErrorBoxText(c.message)) << "the message itself is kept";
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << "box " << box.frameGeometry().width() << " wide";
            auto* shown = box.findChild<QLabel*>(QStringLiteral("orbisk_msgbox_text"));
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible());
            EXPECT_EQ(shown->text(), ErrorBoxText(c.message));
            EXPECT_TRUE(box.rect().contains(shown->geometry()));
            // heightForWidth is the height the text needs at the label's present width. A smaller
            // label would cut off lines.
            EXPECT_LE(shown->heightForWidth(shown->width()), shown->height()) << "every line has room";
            // Integer division counts full lines, so a margin smaller than a line does not make a
            // short text look wrapped.
            const int lines = shown->height() / shown->fontMetrics().lineSpacing();
            EXPECT_EQ(lines > 1, c.wrapped) << lines << " lines";
            // Ink reaches into the last line, and stays off the box's right edge.
            const QImage picture = shown->grab().toImage();
            // Stays -1 if no dark pixel is found, which then fails the check on the last line.
            int lastInkRow = -1;
            int rightmostInk = -1;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qGray(picture.pixel(x, y)) < 100) {
                        // Rows are visited from top to bottom, so the last assignment is the
                        // lowest row. Columns start again in each row and need the maximum.
                        lastInkRow = y;
                        rightmostInk = std::max(rightmostInk, x);
                    }
            // With a label 60 pixels high and lines of 20, for example, ink has to appear in row
            // 40 or below.
            EXPECT_GE(lastInkRow, shown->height() - shown->fontMetrics().lineSpacing());
            // The column is counted inside the label and has to be mapped to the box before it is
            // compared with the box's width.
            EXPECT_LT(shown->mapTo(&box, QPoint(rightmostInk, 0)).x(), box.width() - 8);
        });
        ShowErrorBox(c.message);
        EXPECT_TRUE(checked);
    }
}

// A long input is shown shortened in the middle, the rest of the message
// whole, so that the box and its OK stay on the screen; Strg+C copies the
// whole message.
TEST(ErrorBoxes, ALongInputIsShownShortenedAndCopiedWhole)
{
    const std::string words = Words(600);
    // The digit inputs have one end that differs from their long run, so a text shortened at the
    // wrong place is noticed there.
    const struct Case {
        const char* name;
        std::string input;
        const char* rest;
        bool shortened;
    } cases[] = {
        {"3 000 digits", std::string(2999, '7') + '8', " ist kein gültiger Integerwert", true},
        {"32 767 digits", '1' + std::string(32766, '0'), " ist kein gültiger Fließkommawert", true},
        {"many words", words, " ist kein gültiger Fließkommawert", true},
        {"a short input", "abc", " ist kein gültiger Fließkommawert", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = "'" + c.input + "'" + c.rest;
        const QString whole = ErrorBoxText(message);
        // Emptied for each case, so that text left by the case before cannot pass for a fresh
        // copy.
        QGuiApplication::clipboard()->clear();
        bool checked = false;
        testing::MessageBoxCloser closer([&](QMessageBox& box) {
            checked = true;
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry()))
                << "box " << box.frameGeometry().width() << " x " << box.frameGeometry().height();
            auto* shown = box.findChild<QLabel*>(QStringLiteral("orbisk_msgbox_text"));
            ASSERT_NE(shown, nullptr);
            const QString text = shown->text();
            EXPECT_EQ(text.contains(QChar(0x2026)), c.shortened);
            const QString input = QString::fromStdString(c.input);
            // For "abc", left(10) and right(10) both give the whole input, so the same checks
            // serve the case that is not shortened.
            EXPECT_TRUE(text.startsWith(u'\'' + input.left(10)));
            // The many words end in a blank, so the piece expected before the closing quote is "8
            // Wort599 ".
            EXPECT_TRUE(text.endsWith(input.right(10) + u'\'' + QString::fromUtf8(c.rest) + u'.')) << "the rest whole";
            EXPECT_LE(shown->height() / shown->fontMetrics().lineSpacing(), 6);
            auto* ok = box.button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(screen.contains(ok->mapToGlobal(ok->rect().bottomRight())));
            // Keys reach the box once it is the active window.
            ASSERT_TRUE(QTest::qWaitFor([&] { return box.isActiveWindow(); }));
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            const QString copied = QGuiApplication::clipboard()->text();
            // Comparing inside EXPECT_TRUE makes a failure print the two sizes instead of texts
            // with thousands of characters.
            EXPECT_TRUE(copied == whole) << "copied " << copied.size() << " of " << whole.size() << " characters";
        });
        ShowErrorBox(message);
        EXPECT_TRUE(checked);
    }
}

} // namespace
} // namespace orbisk
