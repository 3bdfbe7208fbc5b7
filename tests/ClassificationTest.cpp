#include "model/Classification.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace orbisk {
namespace {

Extended ReferencePi()
{
    return StrToFloat("3,14159265358979323846264338327950288419716939937510582097494459");
}

// --------------------------------------------------------- secondary maxima

TEST(IntermediateMaximum, ListsTheSecondaryMaxima)
{
    struct Case {
        Extended vectors;
        Extended degrees;
        bool expected;
    };
    const Case cases[] = {
        {3, 180, true},  {4, 132, true},  {4, 228, true},  {5, 104, true},  {5, 180, true},
        {5, 256, true},  {6, 87, true},   {6, 149, true},  {6, 211, true},  {6, 273, true},
        // minima of five vectors, once listed for six by mistake
        {6, 144, false}, {6, 216, false},
        {3, 179, false}, {3, 180.5L, false}, {3.5L, 180, false}, {2, 180, false}, {6, 180, false},
        {7, 87, false},  {0, 0, false},   {6, 87.0000001L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.vectors) << ", " << static_cast<double>(c.degrees));
        EXPECT_EQ(IsIntermediateMaximum(c.vectors, c.degrees), c.expected);
    }
}

// Independently of the list: whole-degree local maxima of the intensity of n
// slits, apart from the principal ones at 0 and 360.
TEST(IntermediateMaximum, AgreesWithTheIntensityOnTheWholeDegreeGrid)
{
    const Extended pi = ReferencePi();
    for (int n = 1; n <= 6; ++n) {
        auto intensity = [&](int degrees) {
            const Extended half = Extended(degrees) * pi / 360;
            if (degrees % 360 == 0)
                return Extended(n) * n;
            const Extended ratio = std::sin(n * half) / std::sin(half);
            return ratio * ratio;
        };
        std::set<int> derived;
        for (int d = 1; d < 360; ++d)
            if (intensity(d) > intensity(d - 1) && intensity(d) > intensity(d + 1))
                derived.insert(d);
        EXPECT_EQ(derived.size(), static_cast<std::size_t>(n > 2 ? n - 2 : 0)) << "n " << n;
        for (int d = 0; d <= 360; ++d)
            EXPECT_EQ(IsIntermediateMaximum(n, d), derived.count(d) == 1) << "n " << n << " d " << d;
    }
}

} // namespace
} // namespace orbisk
