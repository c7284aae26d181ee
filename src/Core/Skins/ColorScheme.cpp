/*
 * Converts a color scheme between its map of roles to colors and a list of text entries. Writing
 * turns each pair into an entry by ToString and the hex form of the color; reading parses each
 * entry back through Code and Color, and adds it to the emptied map. ApplyPatch lays one scheme
 * over another, leaving roles that the patch lacks unchanged.
 */
#include "Core/Skins/ColorScheme.h"

#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Archive.h"

#include <array>

namespace UI::Skins {

using namespace Platform;
using Utility::Extensions::Color32Utils;

namespace {

// The order must match ColorSchemeCode, since the enum value is the index in both directions:
// "text_dark" is found at index 1, which is TEXT_DARK.
constexpr std::array<std::string_view, 6> ROLE_NAMES = {"BG",          "TEXT_DARK",    "TEXT_LIGHT",
                                                        "ACCENT_DARK", "ACCENT_LIGHT", "TEXT_MEDIUM"};

} // namespace

std::string_view ToString(ColorSchemeCode code) {
    // A value outside the enum throws std::out_of_range.
    return ROLE_NAMES.at(std::size_t(code));
}

ColorSchemeEntry::ColorSchemeEntry(ColorSchemeCode role, Color32 value)
    : code(ToString(role)), color(Color32Utils::ToHexString(value)) {}

ColorSchemeCode ColorSchemeEntry::Code() const {
    for (std::size_t i = 0; i < ROLE_NAMES.size(); ++i)
        if (EqualsIgnoringCase(code, ROLE_NAMES[i]))
            return ColorSchemeCode(i);
    throw DataError(Format("JSON: \"{0}\" is no color role", code));
}

Color32 ColorSchemeEntry::Color() const {
    return Color32Utils::FromHexString(color);
}

void ColorSchemeEntry::Fields(Archive& field) {
    field("code", code);
    field("color", color);
}

ColorScheme& ColorScheme::ApplyPatch(const ColorScheme& patch) {
    for (const auto& [role, color] : patch)
        (*this)[role] = color;
    return *this;
}

void ColorScheme::Fields(Archive& field) {
    std::vector<ColorSchemeEntry> colors;
    for (const auto& [role, color] : *this)
        colors.emplace_back(role, color);

    field("colors", colors);

    if (field.IsReading()) {
        Clear();
        // Add refuses a role that is already present. As case is ignored, "bg" after "BG" counts
        // as the same role and fails.
        for (const ColorSchemeEntry& entry : colors)
            if (!Add(entry.Code(), entry.Color()))
                field.Fail(Format("the color role {0} is listed twice", entry.code));
    }
}

} // namespace UI::Skins
