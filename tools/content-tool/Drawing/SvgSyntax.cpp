/*
 * Reads numbers, colors, transforms and path data out of SVG attributes. Scanner takes the text
 * apart for both ParseNumbers and PathReader, and each read consumes what it returns, so reads
 * must happen in the order of the text. PathReader runs one command at a time from the pen's
 * position; curves and arcs are cut into steps that go through LineTo, which moves the pen and
 * opens a new line after a closed one.
 */
#include "Drawing/SvgSyntax.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ContentTool {
namespace {

using glm::dvec2;

/// Hands out the numbers and letters of a text, skipping the blanks and commas between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // Skips separators as a side effect, which the other readers depend on. If nothing but
    // separators is left, npos is cut down to the size and the rest becomes empty.
    bool AtEnd() {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
        return rest.empty();
    }

    bool AtLetter() { return !AtEnd() && std::isalpha(static_cast<unsigned char>(rest.front())); }

    char Letter() {
        if (AtEnd()) {
            throw std::runtime_error("path data ends too early");
        }
        const char letter = rest.front();
        rest.remove_prefix(1);
        return letter;
    }

    // Takes one character only, since flags may stand without separators: "0110" is 0, 1 and then
    // the number 10.
    bool Flag() {
        const char flag = Letter();
        if (flag != '0' && flag != '1') {
            throw std::runtime_error(fmt::format("an arc's flag is \"{}\", not 0 or 1", flag));
        }
        return flag == '1';
    }

    double Number() {
        // from_chars takes no leading plus. It stops where a number cannot go on, so "10-5" gives
        // 10 and then -5.
        if (!AtEnd() && rest.front() == '+') {
            rest.remove_prefix(1);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // Negated so that NaN, for which the comparison is false, is refused as well.
        if (error != std::errc() || !(std::abs(value) < LARGEST_NUMBER)) {
            throw std::runtime_error(fmt::format("expected a number at \"{}\"", rest.substr(0, 20)));
        }
        rest.remove_prefix(end - rest.data());
        return value;
    }

    dvec2 Point() { return {Number(), Number()}; }

private:
    static constexpr double LARGEST_NUMBER = 1e6;
    std::string_view rest;
};

glm::dmat2 Rotation(double degrees) {
    const double cos = std::cos(glm::radians(degrees));
    const double sin = std::sin(glm::radians(degrees));
    return {cos, sin, -sin, cos};
}

glm::dmat3 Translation(double x, double y) {
    return {1, 0, 0, 0, 1, 0, x, y, 1};
}

class PathReader {
public:
    PathReader(std::string_view data, double tolerance) : scanner(data), tolerance(tolerance) {}

    std::vector<Polyline> Read() {
        char command = 0;
        while (!scanner.AtEnd()) {
            if (scanner.AtLetter()) {
                command = scanner.Letter();
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // Z takes no numbers, so repeating it would consume nothing and loop forever.
                throw std::runtime_error("path data has a number where a command belongs");
            }
            // The origin is the pen as the command begins, so all points of one relative curve are
            // measured from the same place.
            Run(static_cast<char>(std::toupper(command)), std::islower(command) ? pen : dvec2(0));
        }
        return std::move(lines);
    }

private:
    void Run(char command, dvec2 origin) {
        if (lines.empty() && command != 'M') {
            throw std::runtime_error("path data must begin with a move");
        }
        const auto point = [&] { return origin + scanner.Point(); };
        // Reflects the last control point in the pen: pen (10, 0) and control (8, 3) give (12,
        // -3). Unless the previous command was a curve of the same kind, the result is the pen
        // itself.
        const auto mirroredControl = [&](std::string_view after) {
            return after.find(previous) == after.npos ? pen : 2.0 * pen - control;
        };

        if (command == 'M') {
            pen = point();
            lines.push_back({{pen}});
        } else if (command == 'L') {
            LineTo(point());
        } else if (command == 'H') {
            LineTo({origin.x + scanner.Number(), pen.y});
        } else if (command == 'V') {
            LineTo({pen.x, origin.y + scanner.Number()});
        } else if (command == 'C' || command == 'S') {
            const dvec2 first = command == 'C' ? point() : mirroredControl("CS");
            control = point();
            CubicTo(first, control, point());
        } else if (command == 'Q' || command == 'T') {
            control = command == 'Q' ? point() : mirroredControl("QT");
            const dvec2 end = point();
            // The equivalent cubic has its controls two thirds of the way from each end to the
            // single control.
            CubicTo(glm::mix(pen, control, 2.0 / 3), glm::mix(end, control, 2.0 / 3), end);
        } else if (command == 'A') {
            // Read in separate statements, because the order in which a call evaluates its
            // arguments is not fixed.
            const dvec2 radii = glm::abs(scanner.Point());
            const double tilt = scanner.Number();
            const bool large = scanner.Flag();
            const bool clockwise = scanner.Flag();
            ArcTo(radii, tilt, large, clockwise, point());
        } else if (command == 'Z') {
            lines.back().closed = true;
            pen = lines.back().points.front();
        } else {
            throw std::runtime_error(fmt::format("unknown path command '{}'", command));
        }
        previous = command;
    }

    void LineTo(dvec2 end) {
        // Drawing on after a Z without a move starts a new line at the point the closed one
        // returned to.
        if (lines.back().closed) {
            lines.push_back({{pen}});
        }
        lines.back().points.push_back(end);
        pen = end;
    }

    void CubicTo(dvec2 b, dvec2 c, dvec2 d) {
        const dvec2 a = pen;
        // Wang's bound on the number of equal steps.
        const double bend = std::max(glm::length(a - 2.0 * b + c), glm::length(b - 2.0 * c + d));
        // A bend of 12 with a tolerance of 0.1 gives the root of 90, about 9.5, and so 10 steps.
        const int steps = static_cast<int>(std::sqrt(0.75 * bend / tolerance)) + 1;
        for (int step = 1; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double u = 1 - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
        LineTo(d);
    }

    void ArcTo(dvec2 radii, double tilt, bool large, bool clockwise, dvec2 end) {
        // Zero radii or a chord of no length would lead to a division by zero below.
        if (radii.x == 0 || radii.y == 0 || end == pen) {
            return LineTo(end);
        }
        // Solved where the ellipse is a unit circle and the middle of the chord is the origin.
        const dvec2 middle = (pen + end) / 2.0;
        dvec2 start = Rotation(-tilt) * (pen - middle) / radii;
        // Radii too small to span the chord grow until they just do: radius 5 over a chord of 20
        // gives a reach of 2, and so radius 10.
        if (const double reach = glm::length(start); reach > 1) {
            radii *= reach;
            start /= reach;
        }
        // The centre lies at right angles to the chord, whose other end is -start. Rounding can
        // push the value just below zero when the chord is a full diameter, hence the max.
        const double rise = std::sqrt(std::max(0.0, 1 / glm::dot(start, start) - 1));
        const dvec2 centre = dvec2(start.y, -start.x) * (large == clockwise ? -rise : rise);
        const double from = std::atan2(start.y - centre.y, start.x - centre.x);
        double sweep = std::atan2(-start.y - centre.y, -start.x - centre.x) - from;
        // Positive angles run clockwise, as y points down. From 2.21 to 0.93 the sweep is -1.28,
        // which a clockwise arc turns into 5.00.
        if (clockwise != (sweep > 0)) {
            sweep += (clockwise ? 2 : -2) * std::numbers::pi;
        }

        // A step of angle s strays from a circle of radius r by about r * s * s / 8. Radius 20 and
        // tolerance 0.1 give 0.2, so a half turn takes 17 steps.
        const double stepAngle = std::sqrt(8 * tolerance / std::max(radii.x, radii.y));
        const int steps = static_cast<int>(std::abs(sweep) / stepAngle) + 2;
        for (int step = 1; step < steps; ++step) {
            const double angle = from + sweep * step / steps;
            LineTo(middle + Rotation(tilt) * (radii * (centre + dvec2(std::cos(angle), std::sin(angle)))));
        }
        LineTo(end);
    }

    Scanner scanner;
    double tolerance;
    std::vector<Polyline> lines;
    dvec2 pen{0};
    dvec2 control{0};
    char previous = 0;
};

glm::dmat3 NamedTransform(std::string_view name, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2)) {
        return Translation(n[0], count == 2 ? n[1] : 0);
    }
    if (name == "scale" && (count == 1 || count == 2)) {
        return glm::dmat3(glm::dmat2(n.front(), 0, 0, n.back()));
    }
    if (name == "rotate" && count == 1) {
        return glm::dmat3(Rotation(n[0]));
    }
    if (name == "rotate" && count == 3) {
        // The rightmost factor acts first: the centre moves to the origin, and back after the
        // turn.
        return Translation(n[1], n[2]) * glm::dmat3(Rotation(n[0])) * Translation(-n[1], -n[2]);
    }
    if (name == "matrix" && count == 6) {
        return {n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1};
    }
    throw std::runtime_error(fmt::format("unsupported transform \"{}\" with {} numbers", name, count));
}

} // namespace

std::vector<Polyline> ParsePath(std::string_view data, double tolerance) {
    return PathReader(data, tolerance).Read();
}

glm::dmat3 ParseTransform(std::string_view text) {
    glm::dmat3 transform(1);
    for (std::size_t start; (start = text.find_first_not_of(" ,\t\r\n")) != text.npos;) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')', open);
        if (close == text.npos) {
            throw std::runtime_error(fmt::format("malformed transform \"{}\"", text));
        }
        // The last transform in the list meets a point first: "translate(10) scale(2)" takes x = 3
        // to 6 and then to 16.
        transform *= NamedTransform(text.substr(start, open - start), //
                                    ParseNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return transform;
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.AtEnd();) {
        numbers.push_back(scanner.Number());
    }
    return numbers;
}

std::uint32_t ParseColor(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a color of the form #rgb or #rrggbb", text));
    }
    // Spreads the three digits apart and then doubles each: 0xf80 becomes 0x0f0800, and times 0x11
    // that is 0xff8800.
    return text.size() == 7 ? value : ((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11;
}

} // namespace ContentTool
