/*
 * Breaks text into lines, measures and shortens them, and turns them into glyph quads. Measuring,
 * breaking and truncating share StepOver and so agree on where the pen stands; AddGlyphs repeats
 * the same steps in pixels. A TextBlock holds a pointer to its font, which must outlive it.
 */
#include "Platform/Toolkit/Drawing/Typesetting.h"

#include "Platform/Graphics/Font.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

/// A box that was sized to its text must hold it, rounding errors and all.
constexpr float FIT_TOLERANCE = 0.05f;
constexpr char32_t ELLIPSIS = U'\u2026';

/// From the pen before a character to the pen after it, in ems.
float StepOver(std::u32string_view line, std::size_t index, const Font& font) {
    // The first character has no kerning, so a line measures the same wherever it was cut from.
    return font.Advance(line[index]) + (index > 0 ? font.Kerning(line[index - 1], line[index]) : 0);
}

std::size_t CharactersWithin(std::u32string_view line, const Font& font, float fontSize, float maxWidth) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if ((width += StepOver(line, i, font) * fontSize) > maxWidth + FIT_TOLERANCE)
            return i;
    return line.size();
}

std::u32string_view WithoutTrailingBlanks(std::u32string_view line) {
    // For nothing but blanks the search gives npos, and adding 1 wraps to 0: an empty line.
    return line.substr(0, line.find_last_not_of(U' ') + 1);
}

void BreakParagraph(std::u32string_view rest, float maxWidth, TextBlock& block) {
    do {
        std::size_t end = CharactersWithin(rest, *block.font, block.fontSize, maxWidth);
        // An empty paragraph ends here at once and still yields one empty line, so blank lines
        // keep their height.
        if (end == rest.size()) {
            block.lines.emplace_back(rest);
            return;
        }
        // The search includes the first character that did not fit. If 5 characters of "hello
        // world" fit, the blank at 5 is found and "hello" stays whole.
        if (const std::size_t blank = rest.rfind(U' ', end); blank != rest.npos) {
            end = blank;
        } else {
            // At least one character is taken even if none fits, or the loop would never advance.
            end = std::max<std::size_t>(end, 1);
            block.splitsWord = true;
        }
        block.lines.emplace_back(WithoutTrailingBlanks(rest.substr(0, end)));
        // Blanks at the break belong to neither line. If only blanks remain, the search gives npos
        // and the rest is used up.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (!rest.empty());
}

} // namespace

TextBlock TextBlock::Break(std::u32string_view text, const Font& font, float fontSize, float maxWidth) {
    TextBlock block{&font, fontSize};
    // The bound includes the end of the text, so that empty text gives one line and "a\n" gives
    // two.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        BreakParagraph(text.substr(begin, end - begin), maxWidth, block);
        begin = end + 1;
    }
    return block;
}

float TextBlock::Width() const {
    float width = 0;
    for (const std::u32string& line : lines)
        width = std::max(width, LineWidth(line, *font, fontSize));
    return width;
}

float TextBlock::Height() const {
    return float(lines.size()) * font->LineHeight() * fontSize;
}

bool TextBlock::FitsIn(Vec2 size) const {
    // A split word counts as not fitting even when the sizes do, which makes best fit try a
    // smaller font first.
    return !splitsWord && Width() <= size.x + FIT_TOLERANCE && Height() <= size.y + FIT_TOLERANCE;
}

void TextBlock::Truncate(Vec2 size) {
    // One line is kept even in a box too low for it. A height of 100 with lines of 30 keeps 3.
    const std::size_t kept = std::max(FloorToInt((size.y + FIT_TOLERANCE) / (font->LineHeight() * fontSize)), 1);
    const bool dropsLines = lines.size() > kept;
    if (dropsLines)
        lines.resize(kept);
    for (std::u32string& line : lines) {
        const bool fits = CharactersWithin(line, *font, fontSize, size.x) == line.size();
        // The last kept line gets an ellipsis even if it fits, to show that lines were dropped
        // after it.
        if (fits && !(dropsLines && &line == &lines.back()))
            continue;
        // Negative when the ellipsis alone is too wide; it is then left out.
        const float room = size.x - font->Advance(ELLIPSIS) * fontSize;
        line.resize(CharactersWithin(line, *font, fontSize, room));
        line.resize(WithoutTrailingBlanks(line).size());
        if (room >= 0)
            line += ELLIPSIS;
    }
}

float LineWidth(std::u32string_view line, const Font& font, float fontSize) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += StepOver(line, i, font) * fontSize;
    return width;
}

void AddGlyphs(VertexStream& mesh, std::u32string_view line, const Font& font, float fontSize, Vec2 pen, Color32 color,
               float pixelsPerUnit) {
    const float em = fontSize * pixelsPerUnit;
    // Glyph pictures come in whole pixel sizes, while the pen advances by the exact size: at 12.4
    // pixels the picture is 12 and the steps still use 12.4, so the drawn width matches LineWidth.
    const int pixelSize = RoundToInt(em);
    if (pixelSize < 1)
        return;
    // The baseline snaps to a whole pixel; x keeps its fraction.
    pen = {pen.x * pixelsPerUnit, std::round(pen.y * pixelsPerUnit)};
    for (std::size_t i = 0; i < line.size(); ++i) {
        pen.x += i > 0 ? font.Kerning(line[i - 1], line[i]) * em : 0;
        const Vec2 pixel = glm::floor(pen);
        // With the pen at 10.3 the quad is placed from pixel 10, and the remaining 0.3 goes to the
        // font to choose the picture.
        const Glyph glyph = font.PixelGlyph(line[i], pixelSize, pen.x - pixel.x);
        // A character without a picture adds no quad but still moves the pen.
        if (!glyph.rect.Empty())
            mesh.AddRect(Rect::FromMinMax((pixel + glyph.rect.Min()) / pixelsPerUnit,
                                          (pixel + glyph.rect.Max()) / pixelsPerUnit),
                         color, glyph.uv);
        pen.x += font.Advance(line[i]) * em;
    }
}

} // namespace Platform
