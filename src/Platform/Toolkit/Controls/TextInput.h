#pragma once

#include "Platform/Toolkit/Controls/Control.h"

#include <string>
#include <string_view>

namespace Platform {

class Graphic;
class Text;

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class TextInput : public Control {
public:
    /// Left-aligned, in a masked parent. The input sizes and slides it to keep the caret in view.
    Handle<Text> label;
    /// A child of the label.
    Handle<Graphic> caret;
    /// Active while the text is empty; there may be none.
    Handle<Node> placeholder;

    /// Only on a change, also one made by SetText().
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    [[nodiscard]] bool IsFocused() const { return focused; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ReadKeys();
    void EndEdit();
    void Show();
    /// From the start of the text to the gap before that character.
    [[nodiscard]] float OffsetOf(std::size_t index) const;

    std::string text;
    std::size_t caretIndex = 0; ///< In characters.
    std::int64_t pressedInFrame = -1;
    bool focused = false;
};

} // namespace Platform
