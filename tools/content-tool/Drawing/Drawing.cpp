/*
 * Turns SVG text into a Drawing of flattened polylines in page units. The reader first indexes the
 * elements by id, then takes the scale of the page from the root, and then walks the tree in
 * document order, which is the painting order. Each element works on its own copy of its parent's
 * Style, and basic shapes become path data, so that ParsePath alone deals with curves. The walk
 * notes the element it is at, so that an error on the way is rethrown with a line number.
 */
#include "Drawing/Drawing.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace ContentTool {
namespace {

constexpr double CURVE_TOLERANCE = 0.1;
constexpr int DEEPEST_NESTING = 40;

/// What an element hands down to its children.
struct Style {
    glm::dmat3 transform{1};
    // These views point at literals or at attribute values in the document, all of them
    // null-terminated, which Inherit relies on when it passes data() as a default.
    std::string_view fill = "#000";
    std::string_view stroke = "none";
    std::string_view color = "#000";
    double strokeWidth = 1;
    std::vector<Figure> clips;
    int depth = 0;
};

/// The outline of a basic shape or a path, as path data.
std::string PathData(pugi::xml_node element) {
    const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
    const std::string_view name = element.name();
    if (name == "path") {
        return element.attribute("d").value();
    }
    if (name == "polygon" || name == "polyline") {
        // Points without a letter after a move count as lines, so "0,0 9,0 9,9" needs only the M
        // in front, and the Z for a polygon.
        return fmt::format("M{}{}", element.attribute("points").value(), name == "polygon" ? "Z" : "");
    }
    if (name == "line") {
        return fmt::format("M{} {} {} {}", number("x1"), number("y1"), number("x2"), number("y2"));
    }
    if (name == "circle" || name == "ellipse") {
        const double rx = number(name == "circle" ? "r" : "rx");
        const double ry = number(name == "circle" ? "r" : "ry");
        // Two half turns, because an arc that ends where it starts would collapse to a point.
        // Centre 50 50 and radius 10 give "M40 50a10 10 0 0 1 20 0a10 10 0 0 1 -20 0z".
        return fmt::format("M{0} {1}a{2} {3} 0 0 1 {4} 0a{2} {3} 0 0 1 {5} 0z", number("cx") - rx, number("cy"), rx, ry,
                           2 * rx, -2 * rx);
    }
    if (name == "rect") {
        // A corner radius that is not given takes the other's value, and each is at most half the side.
        const auto radius = [&](const char* name, const char* other) {
            const pugi::xml_attribute given =
                element.attribute(name) ? element.attribute(name) : element.attribute(other);
            if (given.as_double() < 0) {
                throw std::runtime_error(fmt::format("\"{}\" is negative", given.name()));
            }
            return given.as_double();
        };
        // With width 40, height 10 and only rx="8", rx is 8 and ry is min(8, 5) = 5, which leaves
        // 24 across and 0 down.
        const double rx = std::min(radius("rx", "ry"), number("width") / 2);
        const double ry = std::min(radius("ry", "rx"), number("height") / 2);
        const double across = number("width") - 2 * rx;
        const double down = number("height") - 2 * ry;
        const auto corner = [&](int x, int y) { return fmt::format("a{} {} 0 0 1 {} {}", rx, ry, x * rx, y * ry); };
        return fmt::format("M{} {}h{}{}v{}{}h{}{}v{}{}z", number("x") + rx, number("y"), across, corner(1, 1), down,
                           corner(-1, 1), -across, corner(-1, -1), -down, corner(1, -1));
    }
    throw std::runtime_error(fmt::format("<{}> is not supported", name));
}

class SvgReader {
public:
    explicit SvgReader(const std::string& text) : text(text) {}

    Drawing Read() {
        if (const auto parsed = document.load_string(text.c_str()); !parsed) {
            throw std::runtime_error(fmt::format("line {}: {}", LineAt(parsed.offset), parsed.description()));
        }
        // Indexed before the walk, so that a reference may point to an element further down. The
        // keys carry the "#" that references have.
        for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
            const std::string id = found.node().attribute("id").value();
            if (!elements.emplace("#" + id, found.node()).second) {
                throw std::runtime_error(fmt::format("the id \"{}\" is used twice", id));
            }
        }
        current = document.child("svg");
        try {
            return ReadPage(current);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", LineAt(current.offset_debug()), error.what()));
        }
    }

private:
    Drawing ReadPage(pugi::xml_node root) {
        const std::vector<double> box = ParseNumbers(root.attribute("viewBox").value());
        if (box.size() != 4 || box[2] <= 0 || box[2] != box[3]) {
            throw std::runtime_error("<svg> needs a square viewBox");
        }
        if (!root.attribute("stroke") || root.attribute("stroke-width").as_double() <= 0) {
            throw std::runtime_error("<svg> needs a stroke and a stroke-width");
        }
        // For the view box "0 0 500 500" the scale is 2 and the shift -500, so that 0 lands on
        // -500 and 500 on 500.
        pageScale = Drawing::PAGE_SIZE / box[2];
        const glm::dvec2 shift = -(glm::dvec2(box[0], box[1]) + box[2] / 2) * pageScale;

        Drawing drawing{ParseColor(root.attribute("stroke").value()),
                        root.attribute("stroke-width").as_double() * pageScale};
        Visit(root, {.transform = {pageScale, 0, 0, 0, pageScale, 0, shift.x, shift.y, 1}}, drawing.shapes);
        return drawing;
    }

    void Visit(pugi::xml_node element, Style style, std::vector<Shape>& shapes) {
        const std::string_view name = element.name();
        // Clip paths and definitions paint nothing where they stand; their contents are reached
        // only through Find.
        if (name == "defs" || name == "clipPath" || name == "title" || name == "desc" || name == "metadata" ||
            element.type() != pugi::node_element) {
            return;
        }
        current = element;
        Inherit(element, style);

        if (name == "svg" || name == "g") {
            for (pugi::xml_node child : element) {
                Visit(child, style, shapes);
            }
        } else if (name == "use") {
            // The offset counts in the element's own units: under a scale of 2, x="5" moves the
            // content by 10.
            style.transform[2] =
                style.transform * glm::dvec3(element.attribute("x").as_double(), element.attribute("y").as_double(), 1);
            Visit(Find(element.attribute("href").as_string(element.attribute("xlink:href").value())), style, shapes);
        } else {
            shapes.push_back(MakeShape(element, std::move(style)));
        }
    }

    void Inherit(pugi::xml_node element, Style& style) {
        // The depth travels with the style through groups, uses and clip paths, so a cycle of
        // references ends here instead of overflowing the stack.
        if (++style.depth > DEEPEST_NESTING) {
            throw std::runtime_error("an element uses itself");
        }
        for (const char* unsupported : {"style", "class", "opacity", "mask", "filter", "fill-rule"}) {
            if (element.attribute(unsupported)) {
                throw std::runtime_error(fmt::format("the attribute \"{}\" is not supported", unsupported));
            }
        }
        // Multiplied on the right, so that a point goes through the element's own transform before
        // those of its ancestors.
        style.transform *= ParseTransform(element.attribute("transform").value());
        style.fill = element.attribute("fill").as_string(style.fill.data());
        style.stroke = element.attribute("stroke").as_string(style.stroke.data());
        style.color = element.attribute("color").as_string(style.color.data());
        style.strokeWidth = element.attribute("stroke-width").as_double(style.strokeWidth);

        // "url(#a)" has 7 characters, and the 2 from position 4 are the key "#a".
        if (const std::string_view url = element.attribute("clip-path").value(); url.starts_with("url(")) {
            std::vector<Shape> parts;
            for (pugi::xml_node child : Find(url.substr(4, url.size() - 5))) {
                Visit(child, {.transform = style.transform, .depth = style.depth}, parts);
            }
            // One figure for all parts of this clip path, but a separate one for each ancestor's,
            // because a shape must lie inside all of them.
            Figure& clip = style.clips.emplace_back();
            for (const Shape& part : parts) {
                clip.insert(clip.end(), part.figure.begin(), part.figure.end());
            }
            // Visiting the parts moved this on, and later errors belong to the clipped element.
            current = element;
        }
    }

    Shape MakeShape(pugi::xml_node element, Style style) const {
        // The path is flattened before it is transformed, so a scale of 2 needs a tolerance of
        // 0.05 in the path's units to stay within 0.1 on the page.
        const double magnification = std::max(glm::length(style.transform[0]), glm::length(style.transform[1]));
        Shape shape{.figure = ParsePath(PathData(element), CURVE_TOLERANCE / magnification),
                    .lineWidth = style.stroke == "none" ? 0 : style.strokeWidth * pageScale,
                    .clips = std::move(style.clips),
                    .sourceLine = LineAt(element.offset_debug())};
        if (style.fill != "none") {
            shape.fill = ParseColor(style.fill == "currentColor" ? style.color : style.fill);
        }
        // The clips are in page units already, as their parts went through here too.
        for (Polyline& line : shape.figure) {
            for (glm::dvec2& point : line.points) {
                point = style.transform * glm::dvec3(point, 1);
            }
        }
        return shape;
    }

    pugi::xml_node Find(std::string_view reference) const {
        const auto found = elements.find(reference);
        if (found == elements.end()) {
            throw std::runtime_error(fmt::format("\"{}\" refers to nothing", reference));
        }
        return found->second;
    }

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
    }

    const std::string& text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> elements;
    pugi::xml_node current;
    // ReadPage sets it before the walk, because MakeShape scales line widths by it.
    double pageScale = 1;
};

} // namespace

Drawing Drawing::FromSvg(const std::string& text) {
    return SvgReader(text).Read();
}

} // namespace ContentTool
