#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Scene/Component.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class DropDown;
class Text;
class TextInput;
class Toggle;
} // namespace Platform

namespace NumberedEditor::UI {

/// One key, with the one of its three controls that suits the value. The callback hears of the author's changes.
class MetadataEditorRow : public Platform::Component {
public:
    struct EnumMember {
        std::string name;
        int value = 0;
    };

    Platform::Handle<Platform::Text> key;
    Platform::Handle<Platform::TextInput> value;
    Platform::Handle<Platform::Toggle> valueBool;
    Platform::Handle<Platform::DropDown> valueEnum;
    Platform::Handle<Platform::Node> valueBoolOn;
    Platform::Handle<Platform::Node> valueBoolOff;

    void BindString(std::string_view name, std::string_view text, Platform::Callback<const std::string&> callback);
    void BindBool(std::string_view name, bool isOn, Platform::Callback<bool> callback);
    /// Offers the members in the order of their values.
    void BindEnum(std::string_view name, std::vector<EnumMember> members, int chosen, Platform::Callback<int> callback);
    void Unbind();

    [[nodiscard]] const std::string& ValueString() const;
    /// -1 if no member is offered.
    [[nodiscard]] int ValueEnum() const;

private:
    void OnStart() override;
    void Rebind(std::string_view name, const Platform::Component& control);
    void OnTextValueChangedHandler(const std::string& text) { CallbackString(text); }
    void OnToggleBoolChangedHandler(bool isOn) { CallbackBool(isOn); }
    void OnEnumChangedHandler(int index) { CallbackEnum(enumDropdownLink.at(index)); }

    Platform::Callback<const std::string&> CallbackString;
    Platform::Callback<bool> CallbackBool;
    Platform::Callback<int> CallbackEnum;
    /// The value of each option.
    std::vector<int> enumDropdownLink;
};

} // namespace NumberedEditor::UI
