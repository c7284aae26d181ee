#pragma once

#include "Platform/Toolkit/Drawing/VertexStream.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Font;

/// Text broken into lines. Its measures come from the font's outlines, so it breaks alike at every pixel density.
struct TextBlock {
    /// Breaks at line feeds, at blanks, and inside a word only if that is wider than a line.
    static TextBlock Break(std::u32string_view text, const Font& font, float fontSize, float maxWidth);

    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    /// Whether it lies in a box of that size with every word whole.
    [[nodiscard]] bool FitsIn(Vec2 size) const;
    /// Ends what does not fit with an ellipsis. One line always stays.
    void Truncate(Vec2 size);

    const Font* font = nullptr;
    float fontSize = 0;
    std::vector<std::u32string> lines;
    bool splitsWord = false;
};

float LineWidth(std::u32string_view line, const Font& font, float fontSize);

/// Adds the glyphs of one line, which begins at `pen` on its baseline. They lie on a grid of pixels through the origin.
void AddGlyphs(VertexStream& mesh, std::u32string_view line, const Font& font, float fontSize, Vec2 pen, Color32 color,
               float pixelsPerUnit);

} // namespace Platform
