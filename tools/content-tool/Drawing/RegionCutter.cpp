#include "Drawing/RegionCutter.h"

#include <fmt/format.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ContentTool {
namespace {

namespace Clip = ClipperLib;
using Area = Clip::Paths;

/// Clipper counts in integers: this many to a page unit.
constexpr double GRID = 100;
/// A region must have room for a circle of this radius, in page units.
constexpr double TAP_RADIUS = 3.5;
constexpr double PAGE_CORNER_RADIUS = 36;
constexpr double ROUNDING_TOLERANCE = 0.1;
constexpr std::uint32_t PAPER = 0xffffff;
/// How far from the page a point or a line's width may reach, in page units. Clipper refuses coordinates past about a
/// billion of its units, and nothing this far out can show on the page.
constexpr double REACH = 100 * Drawing::PAGE_SIZE;

Clip::Path OnGrid(const Polyline& line) {
    Clip::Path path;
    for (const glm::dvec2& point : line.points) {
        path.emplace_back(std::llround(point.x * GRID), std::llround(point.y * GRID));
    }
    return path;
}

Outline InWorld(const Clip::Path& path) {
    constexpr double SCALE = CutPicture::WORLD_SIZE / Drawing::PAGE_SIZE / GRID;
    Outline outline;
    for (const Clip::IntPoint& point : path) {
        outline.emplace_back(static_cast<double>(point.X) * SCALE, static_cast<double>(-point.Y) * SCALE);
    }
    return outline;
}

template <class Result>
void Combine(const Area& subject, Clip::ClipType operation, const Area& other, Result& result) {
    Clip::Clipper clipper;
    clipper.AddPaths(subject, Clip::ptSubject, true);
    clipper.AddPaths(other, Clip::ptClip, true);
    clipper.Execute(operation, result, Clip::pftNonZero, Clip::pftNonZero);
}

Area Combined(const Area& subject, Clip::ClipType operation, const Area& other = {}) {
    Area result;
    Combine(subject, operation, other, result);
    return result;
}

Area Inside(const Figure& figure) {
    Area paths;
    std::ranges::transform(figure, std::back_inserter(paths), OnGrid);
    return Combined(paths, Clip::ctUnion);
}

/// A fill is outlined all the way round, even if its path is open: regions must not touch.
Area Stroke(const Figure& figure, double width, bool filled) {
    Area stroke;
    if (width > 0) {
        Clip::ClipperOffset offset(2, ROUNDING_TOLERANCE * GRID);
        for (const Polyline& line : figure) {
            offset.AddPath(OnGrid(line), Clip::jtRound, line.closed || filled ? Clip::etClosedLine : Clip::etOpenRound);
        }
        offset.Execute(stroke, width / 2 * GRID);
    }
    return stroke;
}

Area Grown(const Area& area, double distance, Clip::JoinType join) {
    Clip::ClipperOffset offset(2, ROUNDING_TOLERANCE * GRID);
    offset.AddPaths(area, join, Clip::etClosedPolygon);
    Area grown;
    offset.Execute(grown, distance * GRID);
    return grown;
}

bool CanBeTapped(const Area& area) {
    double size = 0;
    double perimeter = 0;
    for (const Clip::Path& path : area) {
        size += Clip::Area(path);
        for (std::size_t i = 0, previous = path.size() - 1; i < path.size(); previous = i++) {
            perimeter += std::hypot(path[i].X - path[previous].X, path[i].Y - path[previous].Y);
        }
    }
    // Most areas are so plump that the costly inset is not needed to tell.
    return size > 2 * TAP_RADIUS * GRID * perimeter || !Grown(area, -TAP_RADIUS, Clip::jtMiter).empty();
}

/// The page with its round corners, less a border.
Area Page(double border) {
    const auto half = static_cast<Clip::cInt>((Drawing::PAGE_SIZE / 2 - PAGE_CORNER_RADIUS) * GRID);
    return Grown({{{-half, -half}, {half, -half}, {half, half}, {-half, half}}}, PAGE_CORNER_RADIUS - border,
                 Clip::jtRound);
}

struct Box {
    Clip::cInt left = std::numeric_limits<Clip::cInt>::max(), top = left, right = -left, bottom = -left;

    explicit Box(const Area& area) {
        for (const Clip::Path& path : area) {
            for (const Clip::IntPoint& point : path) {
                left = std::min(left, point.X);
                top = std::min(top, point.Y);
                right = std::max(right, point.X);
                bottom = std::max(bottom, point.Y);
            }
        }
    }

    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// What one shape does to the page.
struct Layer {
    /// Its fill without its line; empty for ink.
    Area paint;
    /// Its fill with its line: all that it hides.
    Area footprint;
    Box box;
    std::uint32_t color;
    bool isGlint;
};

/// Throws for a shape that no page could show, before its numbers reach Clipper.
void CheckReach(const Shape& shape) {
    const auto near = [](double value) { return std::isfinite(value) && std::abs(value) <= REACH; };
    if (!near(shape.lineWidth))
        throw std::runtime_error(fmt::format("line {}: this shape's line is too wide", shape.sourceLine));
    for (const Polyline& line : shape.figure)
        for (const glm::dvec2& point : line.points)
            if (!near(point.x) || !near(point.y))
                throw std::runtime_error(
                    fmt::format("line {}: this shape lies too far outside the page", shape.sourceLine));
}

Layer MakeLayer(const Shape& shape, std::uint32_t ink) {
    CheckReach(shape);
    const Area inside = shape.fill ? Inside(shape.figure) : Area();
    const Area stroke = Stroke(shape.figure, shape.lineWidth, !inside.empty());
    const std::uint32_t color = inside.empty() ? ink : *shape.fill;
    const bool isGlint = color == PAPER && shape.lineWidth == 0;

    Area paint;
    if (color != ink) {
        paint = Combined(inside, Clip::ctDifference, stroke);
        if (!isGlint && (shape.lineWidth == 0 || !CanBeTapped(paint))) {
            throw std::runtime_error(fmt::format("line {}: this shape {}", shape.sourceLine,
                                                 shape.lineWidth == 0 ? "needs a stroke" : "is too thin to be tapped"));
        }
    }
    Area footprint = inside.empty() ? stroke : Combined(inside, Clip::ctUnion, stroke);
    for (const Figure& figure : shape.clips) {
        const Area clip = Inside(figure);
        paint = Combined(paint, Clip::ctIntersection, clip);
        footprint = Combined(footprint, Clip::ctIntersection, clip);
    }
    return {paint, footprint, Box(footprint), color, isGlint};
}

/// The connected parts of what is left of `area` under `cover`.
std::vector<Area> VisibleParts(const Area& area, const Area& cover) {
    Clip::PolyTree tree;
    Combine(area, Clip::ctDifference, cover, tree);
    std::vector<Area> parts;
    for (const Clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (!node->IsHole()) {
            Area& part = parts.emplace_back(Area{node->Contour});
            for (const Clip::PolyNode* hole : node->Childs) {
                part.push_back(hole->Contour);
            }
        }
    }
    return parts;
}

void AddOutlines(Area area, std::vector<Outline>& outlines) {
    Clip::CleanPolygons(area, 3);
    for (const Clip::Path& path : area) {
        if (!path.empty()) {
            outlines.push_back(InWorld(path));
        }
    }
}

} // namespace

CutPicture CutRegions(const Drawing& drawing) {
    std::vector<Layer> layers;
    Area footprints;
    for (const Shape& shape : drawing.shapes) {
        const Layer& layer = layers.emplace_back(MakeLayer(shape, drawing.ink));
        footprints.insert(footprints.end(), layer.footprint.begin(), layer.footprint.end());
    }

    CutPicture picture;
    AddOutlines(Combined(footprints, Clip::ctIntersection, Page(0)), picture.inkOutlines);

    // Whatever runs off the page ends at a frame line.
    const Area insideFrame = Page(drawing.lineWidth);
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        if (layer->paint.empty()) {
            continue;
        }
        Area cover;
        for (auto above = layer + 1; above != layers.end(); ++above) {
            if (above->box.Overlaps(layer->box)) {
                cover.insert(cover.end(), above->footprint.begin(), above->footprint.end());
            }
        }
        for (const Area& part : VisibleParts(Combined(layer->paint, Clip::ctIntersection, insideFrame), cover)) {
            if (layer->isGlint) {
                AddOutlines(part, picture.inkOutlines);
            } else if (CanBeTapped(part)) {
                AddOutlines(part, picture.regions.emplace_back(CutRegion{.color = layer->color}).outlines);
            }
        }
    }
    if (picture.regions.empty()) {
        throw std::runtime_error("the picture has nothing to color");
    }
    return picture;
}

} // namespace ContentTool
