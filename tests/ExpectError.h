#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Error.h"

namespace orbisk::testing {

// Runs call, expecting an orbisk::Error with exactly this message.
template <typename Call>
void ExpectError(Call call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no error raised, expected: " << message;
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

} // namespace orbisk::testing
