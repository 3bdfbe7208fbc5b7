#include "model/Inputs.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include "ExpectError.h"

#include <string>
#include <vector>

namespace orbisk {
namespace {

// Window stand-in: holds the texts like the real fields and logs every call.
class FakeControls : public InputControls {
public:
    FakeControls(std::string count, std::string length, int angle)
        : count_(std::move(count)), length_(std::move(length)), angle_(angle)
    {
    }

    std::string CountText() const override
    {
        log_.push_back("CountText");
        return count_;
    }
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
    void ShowCountMessage(const std::string& message) override { log_.push_back("ShowCountMessage " + message); }

    const std::string& Count() const { return count_; }
    const std::string& Length() const { return length_; }
    const std::vector<std::string>& Log() const { return log_; }

private:
    std::string count_;
    std::string length_;
    int angle_;
    mutable std::vector<std::string> log_;
};

const std::string Message = "ShowCountMessage " + std::string(CountAboveLimitMessage);

std::string FloatMessage(const std::string& text)
{
    return "'" + text + "' ist kein gültiger Fließkommawert";
}

using testing::ExpectError;

// ---------------------------------------------------------------- the chain

TEST(ReadChainInputs, ReadsAndCorrectsTheFields)
{
    struct Case {
        std::string count;
        std::string length;
        Extended expectedCount;
        Extended expectedLength;
        std::string shownCount;
        std::string shownLength;
        std::vector<std::string> log;
    };
    const std::vector<std::string> plain = {"CountText", "AnglePosition", "LengthText"};
    const Case cases[] = {
        {"4", "3", 4, 3, "4", "3", plain},
        {"2,5", "0,5", 2.5L, 0.5L, "2,5", "0,5", plain},
        {"6", "10", 6, 10, "6", "10", plain},
        {"0", "-3", 0, -3, "0", "-3", plain},
        {"-2", "3", -2, 3, "-2", "3", plain},
        {"", "3", 0, 3, "0", "3", {"CountText", "SetCountText 0", "AnglePosition", "LengthText"}},
        {"6,5", "3", 6, 3, "6", "3", {"CountText", Message, "SetCountText 6", "AnglePosition", "LengthText"}},
        {"1E3", "3", 6, 3, "6", "3", {"CountText", Message, "SetCountText 6", "AnglePosition", "LengthText"}},
        {"4", "", 4, 1, "4", "1", {"CountText", "AnglePosition", "LengthText", "SetLengthText 1"}},
        {"4", "0", 4, 1, "4", "1", {"CountText", "AnglePosition", "LengthText", "SetLengthText 1"}},
        {"4", "00", 4, 0, "4", "00", plain},
        {"4", "0,0", 4, 0, "4", "0,0", plain},
        {"4", " 0", 4, 0, "4", " 0", plain},
        {"4", "10,5", 4, 10, "4", "10", {"CountText", "AnglePosition", "LengthText", "SetLengthText 10"}},
        {"4", "1e2", 4, 10, "4", "10", {"CountText", "AnglePosition", "LengthText", "SetLengthText 10"}},
        {"9", "25", 6, 10, "6", "10",
         {"CountText", Message, "SetCountText 6", "AnglePosition", "LengthText", "SetLengthText 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count '" + c.count + "' length '" + c.length + "'");
        FakeControls controls(c.count, c.length, 137);
        const ChainInputs inputs = ReadChainInputs(controls);
        EXPECT_EQ(inputs.Count, c.expectedCount);
        EXPECT_EQ(inputs.Length, c.expectedLength);
        EXPECT_EQ(inputs.AngleDegrees, 137);
        EXPECT_EQ(controls.Count(), c.shownCount);
        EXPECT_EQ(controls.Length(), c.shownLength);
        EXPECT_EQ(controls.Log(), c.log);
    }
}

TEST(ReadChainInputs, BadTextRaisesAndStopsThere)
{
    struct Case {
        std::string count;
        std::string length;
        std::string message;
        std::string shownCount; // what the fields hold after the error
        std::string shownLength;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"abc", "3", FloatMessage("abc"), "abc", "3", {"CountText"}},
        {"1e5000", "3", FloatMessage("1e5000"), "1e5000", "3", {"CountText"}},
        // The count is already corrected and the message shown when the length fails.
        {"9", "abc", FloatMessage("abc"), "6", "abc",
         {"CountText", Message, "SetCountText 6", "AnglePosition", "LengthText"}},
        {"3", "1e5000", FloatMessage("1e5000"), "3", "1e5000", {"CountText", "AnglePosition", "LengthText"}},
        {"3", "1.5", FloatMessage("1.5"), "3", "1.5", {"CountText", "AnglePosition", "LengthText"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count '" + c.count + "' length '" + c.length + "'");
        FakeControls controls(c.count, c.length, 30);
        ExpectError([&] { ReadChainInputs(controls); }, c.message);
        EXPECT_EQ(controls.Count(), c.shownCount);
        EXPECT_EQ(controls.Length(), c.shownLength);
        EXPECT_EQ(controls.Log(), c.log);
    }
}

// ---------------------------------------------------------------- the sweep

TEST(ReadSweepInputs, ReadsQuietlyWithoutLengthLimit)
{
    struct Case {
        std::string count;
        std::string length;
        Extended expectedCount;
        Extended expectedLength;
        std::string shownCount;
        std::string shownLength;
        std::vector<std::string> log;
    };
    const std::vector<std::string> plain = {"CountText", "LengthText"};
    const Case cases[] = {
        {"4", "3", 4, 3, "4", "3", plain},
        {"6", "25", 6, 25, "6", "25", plain},
        {"6,5", "3", 6, 3, "6", "3", {"CountText", "SetCountText 6", "LengthText"}},
        {"", "3", 0, 3, "0", "3", {"CountText", "SetCountText 0", "LengthText"}},
        {"4", "", 4, 0, "4", "0", {"CountText", "LengthText", "SetLengthText 0"}},
        {"4", "0", 4, 0, "4", "0", plain},
        {"-1", "-1e3000", -1, -1e3000L, "-1", "-1e3000", plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count '" + c.count + "' length '" + c.length + "'");
        FakeControls controls(c.count, c.length, 90);
        const SweepInputs inputs = ReadSweepInputs(controls);
        EXPECT_EQ(inputs.Count, c.expectedCount);
        EXPECT_EQ(inputs.Length, c.expectedLength);
        EXPECT_EQ(controls.Count(), c.shownCount);
        EXPECT_EQ(controls.Length(), c.shownLength);
        EXPECT_EQ(controls.Log(), c.log);
    }
}

TEST(ReadSweepInputs, BadTextRaisesAndStopsThere)
{
    struct Case {
        std::string count;
        std::string length;
        std::string message;
        std::string shownCount;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"abc", "3", FloatMessage("abc"), "abc", {"CountText"}},
        {"1e5000", "3", FloatMessage("1e5000"), "1e5000", {"CountText"}},
        {"9", "abc", FloatMessage("abc"), "6", {"CountText", "SetCountText 6", "LengthText"}},
        {"3", "1e5000", FloatMessage("1e5000"), "3", {"CountText", "LengthText"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count '" + c.count + "' length '" + c.length + "'");
        FakeControls controls(c.count, c.length, 90);
        ExpectError([&] { ReadSweepInputs(controls); }, c.message);
        EXPECT_EQ(controls.Count(), c.shownCount);
        EXPECT_EQ(controls.Length(), c.length);
        EXPECT_EQ(controls.Log(), c.log);
    }
}

} // namespace
} // namespace orbisk
