/*
 * Measures and draws a string. Fitted breaks it into lines, at smaller sizes if best fit allows;
 * BuildMesh cuts what still does not fit and places each line by the alignment. The preferred
 * sizes that the layout asks for always use the full font size. Hence a setter that changes them
 * marks both mesh and layout, while the others mark only the mesh.
 */
#include "Platform/Toolkit/Drawing/Text.h"

#include "Platform/Graphics/Font.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Toolkit/Drawing/Typesetting.h"

#include <limits>

namespace Platform {

namespace {

constexpr float UNLIMITED_WIDTH = std::numeric_limits<float>::infinity();
/// Best fit goes down in steps, so that boxes of nearly equal size share their glyphs.
constexpr float BEST_FIT_STEP = 0.94f;

} // namespace

template <class T, class Value>
void Text::SetAndMeasure(T& field, const Value& value) {
    if (field == value)
        return;
    field = value;
    MarkMeshStale();
    Layout::Mark(Owner());
}

void Text::SetText(std::string_view value) {
    SetAndMeasure(text, value);
}

void Text::SetFontSize(float value) {
    SetAndMeasure(fontSize, value);
}

void Text::SetBold(bool value) {
    SetAndMeasure(bold, value);
}

// Alignment moves the lines within the box and leaves the preferred sizes alone, so the layout
// need not run.
void Text::SetAlignment(Alignment value) {
    SetAndRebuild(alignment, value);
}

void Text::SetWraps(bool value) {
    SetAndMeasure(wraps, value);
}

// The lower limit keeps the number of attempts in Fitted small.
void Text::SetBestFit(float smallestFraction) {
    SetAndRebuild(smallestFit, Clamp(smallestFraction, 0.05f, 1));
}

float Text::PreferredWidth() const {
    return TextBlock::Break(DecodeUtf8(text), OwnFont(), fontSize, UNLIMITED_WIDTH).Width();
}

// Depends on the box's present width, so it is right only once that width is settled.
float Text::PreferredHeight() const {
    return TextBlock::Break(DecodeUtf8(text), OwnFont(), fontSize, WrappingWidth()).Height();
}

float Text::WidthOf(std::u32string_view characters) const {
    return LineWidth(characters, OwnFont(), fontSize);
}

float Text::FittedFontSize() const {
    return Fitted().fontSize;
}

LayoutSizes Text::Sizes(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::BuildMesh(VertexStream& mesh) {
    const Rect rect = OwnBox().LocalRect();
    if (text.empty() || rect.Empty())
        return;
    TextBlock block = Fitted();
    // Needed even after fitting, because Fitted returns its smallest attempt whether it fits or
    // not.
    block.Truncate(rect.Size());

    const Font& font = OwnFont();
    const Vec2 point = UnitPoint(alignment);
    const float lineHeight = font.LineHeight() * block.fontSize;
    // Y points up and lines go down from here. A block 40 high in a box from 0 to 100, aligned at
    // 0.5, has its top at 70.
    const float top = rect.y + (rect.height - block.Height()) * point.y + block.Height();
    // Capitals are centred in their line, so that a label looks centred in its button.
    float baseline = top - (lineHeight + font.CapHeight() * block.fontSize) / 2;
    for (const std::u32string& line : block.lines) {
        // Each line is aligned by its own width, not by that of the block.
        const float left = rect.x + (rect.width - LineWidth(line, font, block.fontSize)) * point.x;
        AddGlyphs(mesh, line, font, block.fontSize, {left, baseline}, GetColor(), PixelsPerUnit());
        baseline -= lineHeight;
    }
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Layout::Mark(Owner());
}

void Text::OnDisable() {
    Graphic::OnDisable();
    Layout::Mark(Owner());
}

const Font& Text::OwnFont() const {
    return Font::Get(bold ? Typeface::Bold : Typeface::Regular);
}

float Text::WrappingWidth() const {
    // A box without a width does not wrap at all; otherwise every character would get a line of
    // its own.
    return wraps && OwnBox().Width() > 0 ? OwnBox().Width() : UNLIMITED_WIDTH;
}

TextBlock Text::Fitted() const {
    const std::u32string characters = DecodeUtf8(text);
    // With a smallest fit of 0.9 the fractions are 1, 0.94 and 0.9, and the last is returned
    // regardless. With 1 the first attempt is also the last.
    for (float fraction = 1;; fraction = std::max(fraction * BEST_FIT_STEP, smallestFit)) {
        TextBlock block = TextBlock::Break(characters, OwnFont(), fontSize * fraction, WrappingWidth());
        if (fraction <= smallestFit || block.FitsIn(OwnBox().Size()))
            return block;
    }
}

} // namespace Platform
