#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Guard.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

// An error escaping a handler, as the event loop would meet it.
void RaiseInHandler(const char* message)
{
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
        auto outer = std::make_optional<testing::ErrorBoxRecorder>();
        auto inner = std::make_optional<testing::ErrorBoxRecorder>();
        RaiseInHandler("eins");
        ASSERT_EQ(inner->boxes.size(), 1u);
        EXPECT_EQ(inner->boxes[0].text, "eins.");
        EXPECT_EQ(inner->boxes[0].caption, "Orbisk v2.001");
        EXPECT_TRUE(outer->boxes.empty());

        auto& survivor = c.endInnerFirst ? outer : inner;
        (c.endInnerFirst ? inner : outer).reset();
        RaiseInHandler("zwei");
        ASSERT_EQ(survivor->boxes.size(), c.endInnerFirst ? 1u : 2u);
        EXPECT_EQ(survivor->boxes.back().text, "zwei.");
    }
}

TEST(ErrorBoxSinks, AnEmptySinkIsRefusedWhereItIsGiven)
{
    testing::ErrorBoxRecorder recorder;
    try {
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

} // namespace
} // namespace orbisk
