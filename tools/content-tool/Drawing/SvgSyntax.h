#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

// The small languages inside SVG attributes. Each reader throws std::runtime_error on text it does not understand.
namespace ContentTool {

struct Polyline {
    std::vector<glm::dvec2> points;
    bool closed = false;
};

/// Reads path data ("M0 0q5 9 10 0z"). Curves become lines that stray from them by about `tolerance` at most.
std::vector<Polyline> ParsePath(std::string_view data, double tolerance);

/// Reads a transform list of translate, scale, rotate and matrix.
glm::dmat3 ParseTransform(std::string_view text);

std::vector<double> ParseNumbers(std::string_view text);

/// Reads "#rgb" or "#rrggbb" as 0xRRGGBB.
std::uint32_t ParseColor(std::string_view text);

} // namespace ContentTool
