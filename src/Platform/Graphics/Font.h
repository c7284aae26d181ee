#pragma once

#include "Platform/Runtime/Math.h"

#include <memory>

namespace Platform {

/// The two text faces fall back on a wider one for the characters that they lack.
enum class Typeface { Regular, Bold, Icons };

/// The picture of a character in the glyph atlas.
struct Glyph {
    Rect rect; ///< From the pen on the baseline, y up. Empty for a blank.
    Rect uv;
};

/// A typeface. Its measures are in ems: multiply them by the font size. Measuring draws nothing.
class Font {
public:
    /// Loads it on first use; throws if its file cannot be read.
    static Font& Get(Typeface typeface);

    explicit Font(Typeface typeface);
    ~Font();

    [[nodiscard]] float Ascent() const;
    /// Positive.
    [[nodiscard]] float Descent() const;
    [[nodiscard]] float LineHeight() const { return Ascent() + Descent(); }
    /// The height of capitals and digits.
    [[nodiscard]] float CapHeight() const;
    [[nodiscard]] float Advance(char32_t character) const;
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;

    /// For the overlay: the character drawn for exactly this many pixels to the em, with its rectangle in whole pixels.
    /// It is crisp with the pen on a whole pixel; `penFraction` (0 to 1) is how far right of that the pen really is.
    /// Valid until GlyphAtlas::Generation() changes.
    [[nodiscard]] Glyph PixelGlyph(char32_t character, int pixelSize, float penFraction = 0) const;

    /// For the world: the character as a distance field that suits every size, with its rectangle in ems.
    [[nodiscard]] Glyph ScalableGlyph(char32_t character) const;

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

} // namespace Platform
