// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Jumps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orbisk {
namespace {

const ChainVerdict NothingShown{};

// Every angle a chain of this count and length shows the situation at, by
// the classification itself, angle by angle.
std::vector<int> AnglesShowing(Situation wanted, Extended count, Extended length)
{
    std::vector<int> angles;
    for (int angle = 0; angle <= 360; ++angle)
        if (ShowsSituation(ClassifyChain(EvaluatePhasorChain(count, length, angle), NothingShown), wanted))
            angles.push_back(angle);
    return angles;
}

// Jumps from one end to the other, each from where the last one landed,
// until there is none.
std::vector<int> Landings(Situation wanted, Extended count, Extended length, int step)
{
    std::vector<int> landings;
    int at = step > 0 ? 0 : 360;
    while (const std::optional<int> next = NextAngleShowing(wanted, count, length, at, step, NothingShown)) {
        EXPECT_EQ(*next - at > 0, step > 0) << "a jump goes the way it is asked";
        landings.push_back(at = *next);
        if (landings.size() > 361)
            break;
    }
    return landings;
}

TEST(Jumps, EveryJumpLandsOnTheNextAngleTheLabelsNameAndTheLastOneStays)
{
    for (int count = 1; count <= 6; ++count)
        for (const Extended length : {1.0L, 3.0L, -3.0L})
            for (const Situation wanted : {Situation::Minimum, Situation::Maximum}) {
                SCOPED_TRACE(::testing::Message() << "count " << count << ", length " << static_cast<double>(length)
                                                  << (wanted == Situation::Minimum ? ", minimum" : ", maximum"));
                std::vector<int> expectedUp = AnglesShowing(wanted, count, length);
                // Starting at 0, a jump up never stays there.
                if (!expectedUp.empty() && expectedUp.front() == 0)
                    expectedUp.erase(expectedUp.begin());
                EXPECT_EQ(Landings(wanted, count, length, +1), expectedUp);

                std::vector<int> expectedDown = AnglesShowing(wanted, count, length);
                if (!expectedDown.empty() && expectedDown.back() == 360)
                    expectedDown.pop_back();
                std::reverse(expectedDown.begin(), expectedDown.end());
                EXPECT_EQ(Landings(wanted, count, length, -1), expectedDown);
            }
}

// What a class knows of the multiple slit, where a jump must land.
TEST(Jumps, LandsOnTheMinimaAndMaximaOfTheMultipleSlit)
{
    struct Case {
        const char* what;
        Situation wanted;
        Extended count;
        int from;
        int step;
        std::optional<int> lands;
    };
    const Case cases[] = {
        // The label reads "Minimum" from 179 to 181: the resultant is that short.
        {"double slit: where its minimum begins", Situation::Minimum, 2, 0, +1, 179},
        {"double slit: the minimum goes on", Situation::Minimum, 2, 179, +1, 180},
        {"double slit: the next principal maximum", Situation::Maximum, 2, 0, +1, 360},
        {"double slit: back to the principal maximum at 0", Situation::Maximum, 2, 360, -1, 0},
        {"double slit: nothing after the last minimum", Situation::Minimum, 2, 181, +1, std::nullopt},
        {"four slits: first minimum", Situation::Minimum, 4, 0, +1, 90},
        {"four slits: minimum after 90", Situation::Minimum, 4, 90, +1, 180},
        {"four slits: secondary maximum", Situation::Maximum, 4, 0, +1, 132},
        {"four slits: secondary maximum going down", Situation::Maximum, 4, 360, -1, 228},
        {"four slits: nothing before 0", Situation::Maximum, 4, 0, -1, std::nullopt},
        {"four slits: nothing after 360", Situation::Minimum, 4, 360, +1, std::nullopt},
        {"one slit: no minimum at all", Situation::Minimum, 1, 0, +1, std::nullopt},
        {"one slit: every angle a principal maximum", Situation::Maximum, 1, 45, +1, 46},
        {"no step is no jump", Situation::Maximum, 4, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextAngleShowing(c.wanted, c.count, 3, c.from, c.step, NothingShown), c.lands);
    }
}

// The labels the refresh starts from count where a chain keeps them: with
// no vector, the minimum label shown stays and is found at the next angle.
TEST(Jumps, TheLabelsShownCountWhereTheRefreshKeepsThem)
{
    const ChainVerdict minimumShown{"", MinimumText};
    EXPECT_EQ(NextAngleShowing(Situation::Minimum, 0, 3, 10, +1, minimumShown), 11);
    EXPECT_EQ(NextAngleShowing(Situation::Minimum, 0, 3, 10, +1, NothingShown), std::nullopt);
}

} // namespace
} // namespace orbisk
