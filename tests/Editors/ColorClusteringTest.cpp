/*
 * Checks the color mathematics behind palette building: conversion from RGB to Lab, the CIEDE2000
 * difference, the grouping of regions by that difference, and the sampling of the reference
 * picture. The grouping test takes its threshold from the same difference function, so it sits
 * exactly on the limit.
 */
#include "Editors/Numbered/ColorClustering.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/Mesh.h"

#include <gmock/gmock.h>

namespace NumberedEditor {
namespace {

using Platform::Color;

TEST(ColorDifference, AgreesWithThePublishedPairs) {
    // From Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula" (2005), table 1.
    const struct {
        Lab first, second;
        double difference;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    // The pairs with 0.0009 and 0.0011 lie on either side of opposite hues, where the mean hue
    // jumps, which is why 7.1792 becomes 7.2195. Each pair is tried both ways round because the
    // difference must be symmetric; the tolerance is half a unit of the table's fourth decimal.
    for (const auto& [first, second, difference] : pairs) {
        EXPECT_NEAR(RegionPallete::CIEDE2000(first, second), difference, 0.00005);
        EXPECT_NEAR(RegionPallete::CIEDE2000(second, first), difference, 0.00005);
    }
}

// Exact comparison works only because the results are rounded. A red as faint as 0.0004 must equal
// a default Lab.
TEST(ColorDifference, ConvertsToLabAtFourDecimals) {
    EXPECT_EQ(RegionPallete::RGB2LABConverter({1, 0, 0}), (Lab{53.2329, 80.1093, 67.2201}));
    EXPECT_EQ(RegionPallete::RGB2LABConverter({0, 0, 1}), (Lab{32.3026, 79.1967, -107.8637}));
    EXPECT_EQ(RegionPallete::RGB2LABConverter({0.0004f, 0, 0}), Lab());
}

TEST(ColorClustering, LargestRegionLendsItsColorAndTheThresholdIsExclusive) {
    const Color red(1, 0, 0), darker(0.98f, 0, 0), blue(0, 0, 1);
    const auto groupColors = [&](double deltaE) {
        std::vector<RegionData> regions{{0, 1, red}, {1, 2, blue}, {2, 5, darker}, {3, 2, blue}};
        std::vector<Color> colors;
        for (const auto& group : ClusterRegions(regions, deltaE))
            colors.push_back(group->Color);
        return colors;
    };
    const double apart = RegionPallete(red).GetDeltaE(RegionPallete(darker));
    // Groups come out by falling region size, so darker with 5 leads and red joins it under its
    // color. At a threshold equal to the difference red stays apart, and at 0 even the two
    // identical blues do.
    EXPECT_THAT(groupColors(apart + 0.001), testing::ElementsAre(darker, blue));
    EXPECT_THAT(groupColors(apart), testing::ElementsAre(darker, blue, red));
    EXPECT_THAT(groupColors(0), testing::ElementsAre(darker, blue, blue, red));
}

TEST(ColorClustering, SamplesWithTheBottomRowFirstAndWhiteWithoutTriangles) {
    Platform::Bitmap pixels(1, 2, Color::Black());
    // Row 0 of the bitmap is the bottom of the picture, so the point with negative y must hit this
    // red pixel.
    pixels.At(0, 0) = Color(1, 0, 0);
    const Platform::GpuTexture texture(pixels);
    const ReferenceSampler sampler{texture, {1, 2}};
    EXPECT_EQ(sampler.At({0, -1.5f}), Color(1, 0, 0));
    // With no triangles there is nothing to average, and the answer is white instead of a division
    // by zero.
    EXPECT_EQ(sampler.MeanOver({}), Color::White());
}

} // namespace
} // namespace NumberedEditor
