// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/TypedInput.h"

namespace orbisk {
namespace {

TEST(ReadAsTyped, OnlyTextsTheRefreshTakesAsTheyStand)
{
    struct Case {
        const char* count;
        const char* length;
        bool taken;
    };
    const Case cases[] = {
        {"5", "3", true},     {"2,5", "0,5", true}, {",5", "-0", true},   {" 4 ", "1e1", true},
        {"6", "10", true},    {"0", "3", true},     {"-2", "-40", true},  {"4", "00", true},
        {"4", "60e-1", true}, {"4", "0,0", true},
        // The refresh would write "6", "10", "0" or "1" back.
        {"6,5", "3", false},  {"4", "60", false},   {"4", "10,5", false}, {"", "3", false},
        {"4", "", false},
        // The refresh would turn it into "1" while "0,5" is being typed.
        {"4", "0", false},
        // No numbers, or the decimals still to come.
        {"-", "3", false},    {"2,", "3", false},   {"1e", "3", false},   {"4", "-", false},
        {"4", "2,", false},   {"4", "2, ", false},  {"4", "1e", false},   {"4", "1e-", false},
        {"4", "abc", false},  {"4", "1e5000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.length);
        const std::optional<ChainInputs> inputs = ReadAsTyped(c.count, c.length, 30);
        EXPECT_EQ(inputs.has_value(), c.taken);
        if (inputs) {
            EXPECT_EQ(inputs->AngleDegrees, 30);
        }
    }
    const std::optional<ChainInputs> read = ReadAsTyped("2,5", "60e-1", 7);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count, 2.5L);
    EXPECT_EQ(read->Length, 6.0L);
}

} // namespace
} // namespace orbisk
