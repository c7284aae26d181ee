/*
 * Checks the shape, place and sharpness of glyphs, both as labels in the world and as pixel glyphs
 * in the overlay. Text is drawn black on white, so the box around the dark pixels tells where the
 * ink is. Glyphs live in a shared atlas, whose generation number changes when it is emptied and
 * begun again; texture coordinates obtained earlier are then out of date.
 */
#include "DrawingFixture.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Graphics/Overlay.h"
#include "Platform/Graphics/TextMesh.h"

#include <algorithm>

namespace Platform {
namespace {

class Glyphs : public DrawingFixture {
protected:
    static constexpr Color32 BLACK{0, 0, 0};

    /// The box around the pixels that are darker than middle grey.
    static Rect InkOf(const Bitmap& bitmap) {
        // Starts inside out, so that the first dark pixel sets both corners. A bitmap without ink
        // leaves the minimum beyond the maximum.
        Vec2i min(bitmap.width, bitmap.height), max(0, 0);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.At(x, y).g < 128) {
                    min = glm::min(min, Vec2i(x, y));
                    // One past the pixel, so a single dark pixel gives a box of 1 by 1.
                    max = glm::max(max, Vec2i(x + 1, y + 1));
                }
        return Rect::FromMinMax(min, max);
    }

    static Bitmap Show(char32_t character, int pixelSize) {
        Glyph glyph = Font::Get(Typeface::Bold).PixelGlyph(character, pixelSize);
        const auto batch = std::make_shared<OverlayBatch>();
        // The glyph's rectangle is relative to its origin on the baseline, which this puts at
        // pixel (20, 20).
        batch->AddQuad(Rect::FromMinMax(glyph.rect.Min() + 20.0f, glyph.rect.Max() + 20.0f), glyph.uv, BLACK);
        Overlay::Show({batch});
        return Display::Screenshot();
    }

    TextMesh& AddLabel(std::string text) {
        // As a child of the camera's node, the label sits in the middle of the view.
        auto& label = camera.Owner().AddChild("Label").Add<TextMesh>();
        label.SetText(std::move(text));
        label.SetColor(BLACK);
        label.SetFontSize(256);
        label.SetCharacterSize(0.25f);
        return label;
    }
};

TEST_F(Glyphs, LabelIsCentredSizedByItsLineHeightAndSharpWhenMagnified) {
    const TextMesh& label = AddLabel("HH");
    const Font& font = Font::Get(Typeface::Regular);
    const Bitmap capture = camera.Capture({1000, 1000});

    const Rect ink = InkOf(capture);
    EXPECT_LT(glm::distance(ink.Center(), Vec2(500, 500)), 3);
    // 256 * 0.25 = 64, and a tenth of that is the height in units. At 100 pixels a unit the line
    // is 640 pixels high, of which the capitals take their share.
    EXPECT_FLOAT_EQ(label.LineHeight(), 6.4f);
    EXPECT_NEAR(ink.height, 640 * font.CapHeight() / font.LineHeight(), 3);
    const auto isGrey = [](Color32 pixel) { return pixel != BLACK && pixel != WHITE; };
    // Row 600 lies off the middle and so misses the crossbars. Each edge may blur over two pixels
    // at most.
    EXPECT_LE(std::ranges::count_if(capture.Row(600), isGrey), 8 * 2) << "four stems, so eight edges";
}

TEST_F(Glyphs, PixelGlyphsStandUprightOnTheBaselineAndFallBackOnTheWiderFace) {
    const Bitmap letter = Show('L', 60);
    const Rect ink = InkOf(letter);
    EXPECT_NEAR(ink.y, 20, 1);
    EXPECT_NEAR(ink.height, 60 * Font::Get(Typeface::Bold).CapHeight(), 1);
    // The foot of the L is at the bottom right; upside down, this pixel would be white.
    EXPECT_EQ(letter.At(int(ink.Max().x) - 5, 23), BLACK);

    // Without the fallback both would be the same box.
    EXPECT_FALSE(Show(U'Ж', 60) == Show(U'Я', 60));
    EXPECT_TRUE(Font::Get(Typeface::Bold).PixelGlyph(' ', 60).rect.Empty());
}

TEST_F(Glyphs, FullAtlasStartsOverAndTextComesBack) {
    // Kept on the screen throughout, so the final comparison also covers a label whose glyph was
    // in the old atlas.
    AddLabel("8");
    const Bitmap before = Show('a', 30);
    const int generation = GlyphAtlas::Generation();

    // A hundred large glyphs are more than the atlas holds.
    for (int size = 300; size < 400; ++size)
        std::ignore = Font::Get(Typeface::Bold).PixelGlyph('W', size);
    // Starting over at once would spoil coordinates already handed out for this frame, so it waits
    // for the next step.
    EXPECT_EQ(GlyphAtlas::Generation(), generation) << "not in the middle of a frame";
    engine.Step();

    EXPECT_NE(GlyphAtlas::Generation(), generation);
    EXPECT_TRUE(Show('a', 30) == before);
}

} // namespace
} // namespace Platform
