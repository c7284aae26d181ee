/*
 * Measures characters and places their pictures in the glyph atlas, loading each typeface once.
 * Font forwards to Faces, which caches two things: what a character is (its face, glyph and
 * advance), kept for good, and where its picture lies, dropped whenever the atlas generation
 * changes. Measuring uses only the first cache; PixelGlyph() and ScalableGlyph() share the second
 * through Place().
 */
#include "Platform/Graphics/Font.h"

#include "Platform/Graphics/FontFace.h"
#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Runtime/Application.h"

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Platform {

namespace {

struct TypefaceFiles {
    const char* main;
    const char* fallback;
};

// Indexed by the value of Typeface, so the order must match that enum.
constexpr std::array TYPEFACE_FILES{
    TypefaceFiles{"Quicksand-Medium.ttf", "DejaVuSans.ttf"},
    TypefaceFiles{"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"},
    TypefaceFiles{"MaterialIcons-Regular.ttf", nullptr},
};

struct LoadedFonts {
    std::array<std::optional<Font>, TYPEFACE_FILES.size()> byTypeface;
};

/// Small glyphs are drawn for this many positions within a pixel, which keeps their spacing even.
constexpr int PEN_POSITIONS = 4;
// Above this size in pixels, glyphs are placed on whole pixels only.
constexpr int LARGEST_SUBPIXEL_SIZE = 32;

FontFace OpenFace(const char* file, bool hinted) {
    return {Application::Current().fontFolder / file, hinted};
}

} // namespace

// Cached characters point at the faces inside this object, so it must stay at one address; Font
// holds it by unique_ptr.
struct Font::Faces {
    struct Character {
        const FontFace* face = nullptr;
        unsigned glyph = 0;
        float advance = 0;
    };

    using Painter = decltype(&FontFace::PaintCoverage);

    // The main face is opened from files, and capHeight is read from main, so the members must
    // stay declared in this order. Icons are opened unhinted.
    explicit Faces(Typeface typeface)
        : files(TYPEFACE_FILES.at(std::size_t(typeface))), main(OpenFace(files.main, typeface != Typeface::Icons)) {}

    const Character& Find(char32_t code) {
        if (const auto known = characters.find(code); known != characters.end())
            return known->second;
        const FontFace* face = &main;
        // Glyph 0 means that the face lacks the character. The fallback file is opened only when
        // such a character first turns up, and a character that it lacks too gets the fallback's
        // glyph 0.
        if (main.GlyphOf(code) == 0 && files.fallback) {
            if (!fallback)
                fallback = OpenFace(files.fallback, true);
            face = &*fallback;
        }
        const unsigned glyph = face->GlyphOf(code);
        // References into this map survive later insertions, which Kerning() relies on when it
        // holds two at once.
        return characters[code] = {face, glyph, face->Advance(glyph)};
    }

    /// The glyph in pixels; it gets its cell in the atlas when it is first asked for.
    Glyph Place(char32_t code, int pixelSize, int penPosition, Painter painter) {
        // A new generation makes every remembered uv invalid, so this check must come before the
        // lookup.
        if (std::exchange(atlasGeneration, GlyphAtlas::Generation()) != GlyphAtlas::Generation())
            placed.clear();
        const bool isField = painter == &FontFace::PaintDistances;
        // The low bit tells fields from coverage, the next two hold the pen position (0 to 3),
        // then comes the size. Size 20 at position 2, drawn as coverage, gives 164 in the low
        // half.
        const std::uint64_t key = std::uint64_t{code} << 32 | unsigned(pixelSize) << 3 | penPosition << 1 | isField;
        // The entry starts out empty, so a blank, or a glyph for which Add() returned nothing, is
        // remembered as empty and not tried again until the generation changes.
        const auto [entry, isNew] = placed.try_emplace(key);
        if (!isNew)
            return entry->second;

        const Character& character = Find(code);
        const FontFace::Placement placement{character.glyph, pixelSize, float(penPosition) / PEN_POSITIONS};
        const FontFace::PixelBox ink = character.face->Measure(placement);
        if (ink.Empty())
            return {};
        // A distance field needs room for the falloff outside its outline; coverage gets a
        // one-pixel margin.
        const FontFace::PixelBox box = ink.Padded(isField ? DISTANCE_FIELD_REACH : 1);
        if (const auto uv =
                GlyphAtlas::Current().Add(box.size, std::bind_front(painter, character.face, placement, box)))
            entry->second = {Rect::FromMinMax(box.min, box.min + box.size), *uv};
        return entry->second;
    }

    TypefaceFiles files;
    FontFace main;
    std::optional<FontFace> fallback;
    float capHeight = main.CapHeight();
    std::unordered_map<char32_t, Character> characters;
    std::unordered_map<std::uint64_t, Glyph> placed;
    int atlasGeneration = 0;
};

Font& Font::Get(Typeface typeface) {
    std::optional<Font>& font = Global<LoadedFonts>().byTypeface.at(std::size_t(typeface));
    // If loading throws, the slot stays empty and the next call tries again.
    return font ? *font : font.emplace(typeface);
}

Font::Font(Typeface typeface) : faces(std::make_unique<Faces>(typeface)) {}

// Defined here because destroying the unique_ptr needs the complete Faces.
Font::~Font() = default;

float Font::Ascent() const {
    return faces->main.Ascent();
}

float Font::Descent() const {
    return faces->main.Descent();
}

float Font::CapHeight() const {
    return faces->capHeight;
}

float Font::Advance(char32_t character) const {
    return faces->Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const Faces::Character& first = faces->Find(left);
    const Faces::Character& second = faces->Find(right);
    // Glyph numbers mean something only within their own face, so a pair from two faces has no
    // kerning.
    return first.face == second.face ? first.face->Kerning(first.glyph, second.glyph) : 0;
}

Glyph Font::PixelGlyph(char32_t character, int pixelSize, float penFraction) const {
    const int step = pixelSize <= LARGEST_SUBPIXEL_SIZE ? 1 : PEN_POSITIONS;
    // At size 20, a fraction of 0.6 gives position 2, half a pixel. At size 40 the step is 4, so
    // 0.6 rounds to 4, a whole pixel.
    const int position = RoundToInt(Clamp01(penFraction) * PEN_POSITIONS / float(step)) * step;
    Glyph glyph = faces->Place(character, pixelSize, position % PEN_POSITIONS, &FontFace::PaintCoverage);
    // Position 4 is position 0 of the next pixel: it reuses that picture and moves the returned
    // copy right by one, leaving the cached glyph as it was.
    if (position == PEN_POSITIONS)
        glyph.rect.x += 1;
    return glyph;
}

Glyph Font::ScalableGlyph(char32_t character) const {
    const auto [rect, uv] = faces->Place(character, DISTANCE_FIELD_EM, 0, &FontFace::PaintDistances);
    // Dividing by the field's em turns pixels into ems: 48 pixels become 0.5. The rectangle
    // includes the falloff margin.
    return {Rect::FromMinMax(rect.Min() / float(DISTANCE_FIELD_EM), rect.Max() / float(DISTANCE_FIELD_EM)), uv};
}

} // namespace Platform
