// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Numbers.h"

// The tests of the plain C++ layers: no application object.
int main(int argc, char** argv)
{
    // Tests are written for the German separator, whatever this machine uses.
    orbisk::SetDecimalSeparator(",");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
