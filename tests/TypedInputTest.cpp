#include <gtest/gtest.h>

#include <string>

#include "model/TypedInput.h"

namespace orbisk {
namespace {

TEST(ReadyWhileTyping, WaitsForBothTextsToBeNumbers)
{
    struct Case {
        const char* count;
        const char* length;
        bool ready;
    };
    const Case cases[] = {
        {"5", "3", true},     {"2,5", "0,5", true}, {",5", "-0", true},   {" 4 ", "1e1", true},
        {"8", "12", true}, // the refresh corrects them, as it does for Strg+F5
        {"", "3", false},     {"-", "3", false},    {"2,", "3", false},   {"1e", "3", false},
        {"4", "", false},     {"4", "-", false},    {"4", "2,", false},   {"4", "2, ", false},
        {"4", "1e", false},   {"4", "1e-", false},  {"4", "abc", false},  {"4", "1e5000", false},
        // The refresh would turn it into "1" while "0,5" is being typed.
        {"4", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.length);
        EXPECT_EQ(ReadyWhileTyping(c.count, c.length), c.ready);
    }
}

} // namespace
} // namespace orbisk
