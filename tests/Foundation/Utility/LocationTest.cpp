/*
 * Checks who is told about a disabled location provider, and how points are matched against boxes
 * of latitude and longitude.
 */
#include "Foundation/Utility/Location/ApproximateRegion.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility::Location {
namespace {

TEST(LocationProvider, EachSubscriptionTellsEveryoneThatItIsDisabled) {
    Testing::TestEngine engine;
    std::string calls;
    const auto listener = [&](char name) -> LocationProvider::ProviderReady {
        return Platform::Unowned([&calls, name](LocationProviderState state, Coordinates) {
            EXPECT_EQ(state, LocationProviderState::DISABLED);
            calls += name;
        });
    };
    // Kept by name because the same callback is needed again to remove it.
    const auto first = listener('a');
    LocationProvider::AddOnProviderReady(first);
    LocationProvider::AddOnProviderReady(listener('b'));
    LocationProvider::RemoveOnProviderReady(first);
    LocationProvider::AddOnProviderReady(listener('c'));
    engine.Step();

    // Adding a tells a, adding b tells a and b, and adding c tells b and c, a having left: a, ab,
    // bc.
    EXPECT_EQ(calls, "aabbc");
    EXPECT_FALSE(ApproximateRegion::IsRussia());
}

TEST(ApproximateRegion, BoxesMayWrapAroundTheDateLine) {
    const auto& russia = ApproximateRegion::russiaRegion;
    EXPECT_TRUE(ApproximateRegion::InRegion({55.75f, 37.62f}, russia));
    // The box runs east past 180 degrees, so -170 is inside while -160 is beyond its edge.
    EXPECT_TRUE(ApproximateRegion::InRegion({65, -170}, russia));
    EXPECT_FALSE(ApproximateRegion::InRegion({65, -160}, russia));
    EXPECT_FALSE(ApproximateRegion::InRegion({40, 37.62f}, russia));
    EXPECT_FALSE(ApproximateRegion::LatitudeInRegion(55.75f, russia));

    const ApproximateRegion::RegionBounds plain(10, -10, -20, 20);
    // The bounds belong to the box: its corner is inside, one degree further is not.
    EXPECT_TRUE(ApproximateRegion::InRegion({10, 20}, plain));
    EXPECT_FALSE(ApproximateRegion::InRegion({10, 21}, plain));
}

} // namespace
} // namespace Utility::Location
