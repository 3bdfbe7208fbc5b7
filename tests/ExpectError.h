// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
