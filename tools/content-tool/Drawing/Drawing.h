#pragma once

#include "Drawing/SvgSyntax.h"

#include <optional>
#include <string>

namespace ContentTool {

/// The lines that bound one area, by the non-zero winding rule.
using Figure = std::vector<Polyline>;

/// One painted element of a drawing, in page units.
struct Shape {
    Figure figure;
    std::optional<std::uint32_t> fill;
    /// 0 without a stroke. Transforms do not scale it, so that the line stays even.
    double lineWidth = 0;
    /// The shape shows only where it is inside all of these.
    std::vector<Figure> clips;
    /// The line of the source that holds the element.
    int sourceLine = 0;
};

/// A picture as it is authored: shapes in painting order, on a square page centred on the origin, with y downwards.
struct Drawing {
    /// The side of the page. Whatever the view box of the source is, it is scaled to this.
    static constexpr double PAGE_SIZE = 1000;

    /// The stroke of the root element. A shape filled with it is solid ink.
    std::uint32_t ink = 0;
    double lineWidth = 0;
    std::vector<Shape> shapes;

    /// Reads the part of SVG that docs/CONTENT.md describes, and throws std::runtime_error at anything else.
    static Drawing FromSvg(const std::string& text);
};

} // namespace ContentTool
