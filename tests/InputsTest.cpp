// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Inputs.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include "ExpectError.h"

#include <string>
#include <variant>
#include <vector>

namespace orbisk {
namespace {

// Window stand-in: holds the texts like the real fields and logs every call.
class FakeControls : public InputControls {
public:
    // The texts are taken by value and moved in, so a test row's strings stay intact for the
    // checks that follow the reading.
    FakeControls(std::string count, std::string length, int angle)
        : count_(std::move(count)), length_(std::move(length)), angle_(angle)
    {
    }

    std::string CountText() const override
    {
        log_.push_back("CountText");
        return count_;
    }
    // Logs the write and also stores it, so a later CountText call sees the corrected text, as
    // with a real field.
    void SetCountText(const std::string& text) override
    {
        log_.push_back("SetCountText " + text);
        count_ = text;
    }
    std::string LengthText() const override
    {
        log_.push_back("LengthText");
        return length_;
    }
    void SetLengthText(const std::string& text) override
    {
        log_.push_back("SetLengthText " + text);
        length_ = text;
    }
    int AnglePosition() const override
    {
        log_.push_back("AnglePosition");
        return angle_;
    }
    // The message goes into the log alone and changes no field, which lets a test check where it
    // falls among the reads and writes.
    void ShowCountMessage(const std::string& message) override { log_.push_back("ShowCountMessage " + message); }

    // These accessors for the checks do not log; otherwise looking at the result would alter the
    // log being compared.
    const std::string& Count() const { return count_; }
    const std::string& Length() const { return length_; }
    const std::vector<std::string>& Log() const { return log_; }

private:
    std::string count_;
    std::string length_;
    int angle_;
    // Mutable because the const getters record their calls too.
    mutable std::vector<std::string> log_;
};

// The log entry exactly as FakeControls writes it, so the prefix has to match the one in
// ShowCountMessage.
const std::string Message = "ShowCountMessage " + std::string(CountAboveLimitMessage);

std::string FloatMessage(const std::string& text)
{
    return "'" + text + "' ist kein gültiger Fließkommawert";
}

using testing::ExpectError;

// ---------------------------------------------------------------- the chain

// What a reading gives, or the message it raises; either way the fields
// hold what the user then sees and the log says how they came to.
template <typename Inputs>
struct ReadCase {
    std::string count;
    std::string length;
    // The alternative held decides the check: values mean the reading must succeed, a string means
    // it must raise that message.
    std::variant<Inputs, std::string> result;
    std::string shownCount;
    std::string shownLength;
    std::vector<std::string> log;
};

// Runs one reading per row on fresh controls. The reader and the comparison are passed in, so the
// chain and the sweep share the same checks of fields and log.
template <typename Inputs, typename Read, typename Compare>
void CheckReadCases(const std::vector<ReadCase<Inputs>>& cases, int angle, Read read, Compare compare)
{
    for (const ReadCase<Inputs>& c : cases) {
        SCOPED_TRACE("count '" + c.count + "' length '" + c.length + "'");
        FakeControls controls(c.count, c.length, angle);
        // get_if gives null when the row holds values, so std::get in the other branch cannot
        // throw. The fields and the log are checked after either outcome, which pins down what a
        // failed reading leaves behind.
        if (const auto* message = std::get_if<std::string>(&c.result))
            ExpectError([&] { read(controls); }, *message);
        else
            compare(read(controls), std::get<Inputs>(c.result));
        EXPECT_EQ(controls.Count(), c.shownCount);
        EXPECT_EQ(controls.Length(), c.shownLength);
        EXPECT_EQ(controls.Log(), c.log);
    }
}

// The log is compared as a whole, so an extra call, a missing one or a changed order fails even
// when the values are right.
TEST(ReadChainInputs, ReadsAndCorrectsTheFieldsOrRaisesAndStopsThere)
{
    const std::vector<std::string> plain = {"CountText", "AnglePosition", "LengthText"};
    // The message comes before the field is corrected, so the user's own entry is still in the box
    // when it is shown.
    const std::vector<std::string> countCorrected = {"CountText", Message, "SetCountText 6", "AnglePosition",
                                                     "LengthText"};
    const std::vector<std::string> lengthSet1 = {"CountText", "AnglePosition", "LengthText", "SetLengthText 1"};
    const std::vector<std::string> lengthSet10 = {"CountText", "AnglePosition", "LengthText", "SetLengthText 10"};
    using Read = ChainInputs;
    // Decimals use a comma: "2,5" is read, "1.5" is refused. A count above 6 becomes 6 and a
    // length above 10 becomes 10, while negative values pass. An empty length or exactly "0" is
    // replaced by 1, but "00", "0,0" and " 0" are read as 0 and left standing, so that replacement
    // goes by the text and not by the value. An empty count becomes 0.
    const std::vector<ReadCase<ChainInputs>> cases = {
        {"4", "3", Read{4, 3, 137}, "4", "3", plain},
        {"2,5", "0,5", Read{2.5L, 0.5L, 137}, "2,5", "0,5", plain},
        {"6", "10", Read{6, 10, 137}, "6", "10", plain},
        {"0", "-3", Read{0, -3, 137}, "0", "-3", plain},
        {"-2", "3", Read{-2, 3, 137}, "-2", "3", plain},
        {"", "3", Read{0, 3, 137}, "0", "3", {"CountText", "SetCountText 0", "AnglePosition", "LengthText"}},
        {"6,5", "3", Read{6, 3, 137}, "6", "3", countCorrected},
        {"1E3", "3", Read{6, 3, 137}, "6", "3", countCorrected},
        {"4", "", Read{4, 1, 137}, "4", "1", lengthSet1},
        {"4", "0", Read{4, 1, 137}, "4", "1", lengthSet1},
        {"4", "00", Read{4, 0, 137}, "4", "00", plain},
        {"4", "0,0", Read{4, 0, 137}, "4", "0,0", plain},
        {"4", " 0", Read{4, 0, 137}, "4", " 0", plain},
        {"4", "10,5", Read{4, 10, 137}, "4", "10", lengthSet10},
        {"4", "1e2", Read{4, 10, 137}, "4", "10", lengthSet10},
        {"9", "25", Read{6, 10, 137}, "6", "10",
         {"CountText", Message, "SetCountText 6", "AnglePosition", "LengthText", "SetLengthText 10"}},
        {"abc", "3", FloatMessage("abc"), "abc", "3", {"CountText"}},
        {"1e5000", "3", FloatMessage("1e5000"), "1e5000", "3", {"CountText"}},
        // The count is already corrected and the message shown when the length fails.
        {"9", "abc", FloatMessage("abc"), "6", "abc", countCorrected},
        {"3", "1e5000", FloatMessage("1e5000"), "3", "1e5000", plain},
        {"3", "1.5", FloatMessage("1.5"), "3", "1.5", plain},
    };
    CheckReadCases(cases, 137, ReadChainInputs, [](const ChainInputs& read, const ChainInputs& expected) {
        // Exact comparison works because the expected values are whole numbers or halves, which
        // binary floating point holds without rounding.
        EXPECT_EQ(read.Count, expected.Count);
        EXPECT_EQ(read.Length, expected.Length);
        EXPECT_EQ(read.AngleDegrees, expected.AngleDegrees);
    });
}

// ---------------------------------------------------------------- the sweep

TEST(ReadSweepInputs, ReadsQuietlyWithoutLengthLimitOrRaisesAndStopsThere)
{
    // No AnglePosition here: a sweep that asked for the slider would fail each row.
    const std::vector<std::string> plain = {"CountText", "LengthText"};
    using Read = SweepInputs;
    // Unlike the chain, a count of "6,5" is corrected to 6 without a message, a length of 25 is
    // kept, and an empty length becomes 0 instead of 1. The value -1e3000 lies outside the range
    // of double, so that row needs a wider long double. With "9" and "abc" the count has already
    // been rewritten to 6 when the length raises.
    const std::vector<ReadCase<SweepInputs>> cases = {
        {"4", "3", Read{4, 3}, "4", "3", plain},
        {"6", "25", Read{6, 25}, "6", "25", plain},
        {"6,5", "3", Read{6, 3}, "6", "3", {"CountText", "SetCountText 6", "LengthText"}},
        {"", "3", Read{0, 3}, "0", "3", {"CountText", "SetCountText 0", "LengthText"}},
        {"4", "", Read{4, 0}, "4", "0", {"CountText", "LengthText", "SetLengthText 0"}},
        {"4", "0", Read{4, 0}, "4", "0", plain},
        {"-1", "-1e3000", Read{-1, -1e3000L}, "-1", "-1e3000", plain},
        {"abc", "3", FloatMessage("abc"), "abc", "3", {"CountText"}},
        {"1e5000", "3", FloatMessage("1e5000"), "1e5000", "3", {"CountText"}},
        {"9", "abc", FloatMessage("abc"), "6", "abc", {"CountText", "SetCountText 6", "LengthText"}},
        {"3", "1e5000", FloatMessage("1e5000"), "3", "1e5000", plain},
    };
    // The 90 only fills the fake's constructor; as the logs show, the sweep does not ask for the
    // angle.
    CheckReadCases(cases, 90, ReadSweepInputs, [](const SweepInputs& read, const SweepInputs& expected) {
        EXPECT_EQ(read.Count, expected.Count);
        EXPECT_EQ(read.Length, expected.Length);
    });
}

} // namespace
} // namespace orbisk
