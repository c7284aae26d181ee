#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Math.h"

#include <memory>
#include <string_view>

namespace Content::Stickers {
struct Sticker;
}

namespace ColoringBook {

/// What a tap on the picture means.
enum class ColoringTool { Coloring, ColorPicker, Sticker, Fill };

using ToolStatusEvent = Platform::Event<>;

/// A tool that the player switches on for a while in place of coloring.
class AbstractColoringTool {
public:
    virtual ~AbstractColoringTool() = default;

    [[nodiscard]] virtual ColoringTool GetToolType() const = 0;

    [[nodiscard]] bool Active() const;
    void SetToolStatus(bool active);
    /// Returns whether it is active afterwards.
    bool ToggleTool();

    /// Raised by every SetToolStatus(), also when nothing changed; not when another tool takes over.
    ToolStatusEvent StatusChanged;
};

/// The eyedropper: takes a region's color into the palette.
class ColoringToolColorPicker : public AbstractColoringTool {
public:
    /// The visibility condition of the picker's button, and its value.
    static constexpr std::string_view VISIBILITY_CONDITION_KEY = "COLOR_PICKER_ENABLED";
    static constexpr bool Enabled = true;

    [[nodiscard]] ColoringTool GetToolType() const override { return ColoringTool::ColorPicker; }

    void PickMaterial(int materialID, Platform::Color color);

    int ActiveMaterialID = 0;
    Platform::Color Color = Platform::Color::White();
    ToolStatusEvent PickedColor;
};

/// Floods the connected cells of one number in a pixel picture.
class ColoringToolFill : public AbstractColoringTool {
public:
    [[nodiscard]] ColoringTool GetToolType() const override { return ColoringTool::Fill; }

    bool FillInProgress = false;
};

/// Remembers the chosen sticker. Placing it is only logged.
class ColoringToolSticker : public AbstractColoringTool {
public:
    ColoringToolSticker();

    [[nodiscard]] ColoringTool GetToolType() const override { return ColoringTool::Sticker; }

    /// Null if the sticker index has none with ActiveStickerID.
    [[nodiscard]] std::shared_ptr<Content::Stickers::Sticker> ActiveSticker() const;
    void AddSticker(Platform::Vec2 screenPosition) const;

    int ActiveStickerID = 0;
};

} // namespace ColoringBook
