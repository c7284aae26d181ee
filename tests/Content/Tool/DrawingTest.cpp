/*
 * Checks the drawing reader and the region cutter by the areas they produce, so that a change in
 * how curves are split into lines does not break the tables. Paths and rectangles are measured
 * right after parsing. Whole bodies go through CutBody, which wraps them in a fixed page, and
 * RegionAreas, which turns the result back into page units. The last table expects exceptions and
 * looks for a part of their text.
 */
#include "Drawing/RegionCutter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numbers>

namespace ContentTool {
namespace {

using namespace testing;

constexpr double PI = std::numbers::pi;

/// The line is 10 wide, and the page runs from -500 to 500.
CutPicture CutBody(std::string_view body) {
    return CutRegions(Drawing::FromSvg(fmt::format(
        "<svg viewBox='-500 -500 1000 1000' fill='none' stroke='#123' stroke-width='10'>\n{}</svg>", body)));
}

template <class Points>
double SignedArea(const Points& points) {
    // Shoelace sum: each edge adds its cross product, and the sign tells which way the outline
    // runs. Starting with the last point as the one before closes the outline without repeating
    // its first point.
    double twice = 0;
    for (std::size_t i = 0, before = points.size() - 1; i < points.size(); before = i++)
        twice += points[before].x * points[i].y - points[i].x * points[before].y;
    return twice / 2;
}

/// In page units.
std::vector<double> RegionAreas(const CutPicture& picture) {
    std::vector<double> areas;
    for (const CutRegion& region : picture.regions) {
        // The signs are kept until all outlines are summed, so a hole that runs the other way
        // takes its area off the region.
        double area = 0;
        for (const Outline& outline : region.outlines)
            area += SignedArea(outline);
        // An area grows with the square of the length, hence the squared ratio of page to world.
        areas.push_back(std::abs(area) * std::pow(Drawing::PAGE_SIZE / CutPicture::WORLD_SIZE, 2));
    }
    return areas;
}

TEST(SvgPath, EveryCommandEnclosesTheAreaThatItShould) {
    // A quadratic arch covers two thirds of its control triangle: 100 * 150 / 2 * 2 / 3 = 5000.
    // The "t" after it mirrors the arch below the axis, so the two halves cancel to 0. The arc
    // with the large flag and sweep 0 goes three quarters round the other way, hence the minus.
    const std::pair<const char*, double> cases[] = {
        {"M0 0H100V50H0Z", 5000},
        {"m10,10 100-0 0 .5e2l-100 0z", 5000},
        {"M0 0Q50-150 100 0", 5000},
        {"M0 0q50-150 100 0t100 0", 0},
        {"M0 0C0-100 100-100 100 0", 6000},
        {"M0 0c0-100 100-100 100 0s-100 100-100 0", 12000},
        {"M100 0A100 100 0 0 1 0 100L0 0", PI * 2500},
        {"M100 0A100 100 0 1 0 0 100L0 0", -PI * 7500},
        {"M0 0a1 1 0 01200 0", PI * 5000}, // Radii that are too small grow, and flags need no blanks.
        {"M0 0a100 50 90 0 1 0 200", PI * 2500},
    };
    for (const auto& [data, area] : cases)
        EXPECT_NEAR(SignedArea(ParsePath(data, 0.01).at(0).points), area, 5) << data;
}

TEST(SvgRect, CornerRadiusTakesTheOthersValueAndFitsInHalfTheSide) {
    // A corner of radii rx and ry takes (4 - pi) rx ry / 4 off the 200 by 100 rectangle, and the lines that stand for
    // the curves a little more.
    const std::pair<const char*, double> cases[] = {
        {"", 0},
        {"rx='20'", 20 * 20},
        {"ry='20'", 20 * 20},
        {"rx='30' ry='10'", 30 * 10},
        {"rx='500'", 100 * 50},
        {"ry='80'", 80 * 50},
    };
    // The product is that of the radii after both rules. With ry='80', rx becomes 80 too and ry
    // stops at 50, half the height, so 20000 - 0.858 * 4000, about 16566, is left.
    for (const auto& [radii, product] : cases) {
        const Drawing drawing =
            Drawing::FromSvg(fmt::format("<svg viewBox='-500 -500 1000 1000' stroke='#123' stroke-width='10'>"
                                         "<rect x='-100' y='-50' width='200' height='100' {}/></svg>",
                                         radii));
        EXPECT_NEAR(std::abs(SignedArea(drawing.shapes.at(0).figure.at(0).points)), 200 * 100 - (4 - PI) * product, 25)
            << radii;
    }
}

TEST(RegionCutter, RegionsAreTheVisiblePartsLessTheLines) {
    // Half of the 10 wide line lies inside the edge, so 5 goes from every side and 200 by 100 is
    // left to color.
    const std::string square = "<rect width='210' height='110' fill='#f00'/>";
    // The line at x = 105 covers 100 to 110 and leaves two parts of 95. The one at 13 covers 8 to
    // 18, and the 3 left of it is too narrow to stay a region. A circle of radius 25 has its line
    // from 20 to 30; filled with the line's own color it is ink throughout, so its inner 400 pi is
    // no region.
    const std::pair<std::string, std::vector<double>> cases[] = {
        {square, {200 * 100}},
        {square + "<path d='M105 0V110'/>", {95 * 100, 95 * 100}},
        {square + "<path d='M13 0V110'/>", {187 * 100}}, // The sliver joins the line.
        {square + "<circle cx='60' cy='55' r='25' fill='#0f0'/>", {200 * 100 - PI * 900, PI * 400}},
        {square + "<circle cx='60' cy='55' r='25' fill='#123'/>", {200 * 100 - PI * 900}},
        {square + "<rect x='-50' y='-50' width='310' height='210' fill='#0f0'/>", {300 * 200}},
        {"<rect x='395' width='300' height='110' fill='#f00'/>", {90 * 100}}, // It ends at the frame.
        {"<clipPath id='c'><rect width='55' height='200'/></clipPath><g clip-path='url(#c)'>" + square + "</g>",
         {50 * 100}},
        // The line keeps its width under a scale.
        {"<defs><rect id='r' width='55' height='55'/></defs><use href='#r' fill='#f00' transform='scale(2)'/>",
         {100 * 100}},
    };
    // Pointwise also compares the number of regions and their order, so a region too many fails as
    // well as a wrong area.
    for (const auto& [body, areas] : cases)
        EXPECT_THAT(RegionAreas(CutBody(body)), Pointwise(DoubleNear(30), areas)) << body;
}

TEST(RegionCutter, PictureIsUprightAndGlintsAreHolesInTheInk) {
    const CutPicture picture = CutBody("<g transform='translate(300 -200) rotate(90)' color='#abc'>"
                                       "<circle cx='100' r='50' fill='currentColor'/></g>"
                                       "<circle r='50' fill='#123'/><circle r='3' fill='#fff' stroke='none'/>");
    ASSERT_THAT(picture.regions, SizeIs(1));
    EXPECT_EQ(picture.regions[0].color, 0xaabbccu);
    // The rotation takes (100, 0) to (0, 100) and the shift to (300, -100) on the page. One page
    // unit is 0.02 in the world and y is turned upwards, which gives (6, 2). The radius is 50 less
    // half the line: 45 * 0.02 = 0.9.
    for (const glm::vec2& point : picture.regions[0].outlines[0])
        EXPECT_NEAR(glm::distance(point, glm::vec2(6, 2)), 0.9f, 0.01f);
    EXPECT_THAT(picture.inkOutlines, SizeIs(3)); // Two silhouettes and the glint.
}

TEST(RegionCutter, BadDrawingIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<circle r='7' fill='#f00'/>", "line 2: this shape is too thin to be tapped"},
        {"\n<circle r='70' fill='#f00' stroke='none'/>", "line 3: this shape needs a stroke"},
        {"<circle r='70' fill='red'/>", "line 2: \"red\" is not a color"},
        {"<text>Hi</text>", "line 2: <text> is not supported"},
        {"<circle r='70' style='fill:#f00'/>", "\"style\" is not supported"},
        {"<path d='M0 0C1 2 3z'/>", "line 2: expected a number"},
        {"<path d='M0 0a25 25 0 6 0 50 0'/>", "line 2: an arc's flag is \"6\", not 0 or 1"},
        {"\n<path d='M0 0a25 25 0 0 1 50 0a25 25 0 0 . 0 0'/>", "line 3: an arc's flag is \".\""},
        {"<rect width='90' height='90' ry='-1'/>", "line 2: \"ry\" is negative"},
        {"<use href='#gone'/>", "refers to nothing"},
        {"<g id='a'><use href='#a'/></g>", "uses itself"},
        {"<g>", "line 2"},
        {"<circle r='70'/>", "nothing to color"},
        {"<use href='#c' x='3e96'/><circle id='c' r='70' fill='#f00'/>",
         "line 2: this shape lies too far outside the page"},
        {"<circle r='70' fill='#f00' stroke-width='1e300'/>", "line 2: this shape's line is too wide"},
    };
    for (const auto& [body, message] : cases)
        EXPECT_THAT([body = body] { CutBody(body); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << body;
}

} // namespace
} // namespace ContentTool
