#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/OrderedMap.h"

#include <string>
#include <string_view>

namespace Platform {
class Archive;
}

namespace UI::Skins {

/// The roles by which the interface is colored. Skins name them, in any letter case.
enum class ColorSchemeCode { BG, TEXT_DARK, TEXT_LIGHT, ACCENT_DARK, ACCENT_LIGHT, TEXT_MEDIUM };

std::string_view ToString(ColorSchemeCode code);

/// One line of a skin. Code() and Color() throw if its texts spell no role or no color.
struct ColorSchemeEntry {
    ColorSchemeEntry() = default;
    ColorSchemeEntry(ColorSchemeCode role, Platform::Color32 value);

    [[nodiscard]] ColorSchemeCode Code() const;
    [[nodiscard]] Platform::Color32 Color() const;
    void Fields(Platform::Archive& field);

    std::string code;
    std::string color;
};

/// A skin: `scheme.At(role)` is the color of a role. A document that has an unknown role, or one twice, is refused.
class ColorScheme : public Platform::OrderedMap<ColorSchemeCode, Platform::Color32> {
public:
    /// Takes every color that the patch has.
    ColorScheme& ApplyPatch(const ColorScheme& patch);

    void Fields(Platform::Archive& field);
};

} // namespace UI::Skins
