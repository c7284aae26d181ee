#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"
#include "Platform/Toolkit/Layout/Layout.h"

#include <string>
#include <string_view>

namespace Platform {

class Font;
struct TextBlock;

/// UTF-8 text that stays in its box: it wraps, then shrinks if it may, and then ends in an ellipsis.
class Text : public Graphic, public LayoutSource {
public:
    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    [[nodiscard]] float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetBold(bool value);
    void SetAlignment(Alignment value);
    /// If not, only a line feed starts a new line.
    void SetWraps(bool value);
    /// The fraction of its font size to which it may shrink to fit; 1 for not at all.
    void SetBestFit(float smallestFraction);

    /// At the full font size: the width without wrapping, and the height at the box's width.
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredHeight() const;
    /// The width of other text on one line, in this one's font and size.
    [[nodiscard]] float WidthOf(std::u32string_view characters) const;
    /// The font size at which it is drawn in its present box.
    [[nodiscard]] float FittedFontSize() const;

    [[nodiscard]] LayoutSizes Sizes(Axis axis) const override;
    [[nodiscard]] bool IsGlyphs() const override { return true; }

protected:
    void BuildMesh(VertexStream& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T, class Value>
    void SetAndMeasure(T& field, const Value& value);
    [[nodiscard]] const Font& OwnFont() const;
    [[nodiscard]] float WrappingWidth() const;
    [[nodiscard]] TextBlock Fitted() const;

    std::string text;
    float fontSize = 32;
    float smallestFit = 1;
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wraps = true;
};

} // namespace Platform
