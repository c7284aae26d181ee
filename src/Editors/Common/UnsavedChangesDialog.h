#pragma once

#include "Platform/Scene/Component.h"

#include <string_view>

namespace Platform {
class Button;
class Text;
} // namespace Platform

namespace Editors {

/// Asks, before the program closes, what becomes of the changes to the open document. It hides itself on any answer.
class UnsavedChangesDialog : public Platform::Component {
public:
    enum class Choice { Save, Discard, Stay };

    Platform::Handle<Platform::Text> question;
    Platform::Handle<Platform::Button> saveButton;
    Platform::Handle<Platform::Button> discardButton;
    /// Escape presses it too.
    Platform::Handle<Platform::Button> stayButton;

    Platform::Event<Choice> Chosen;

    void Ask(std::string_view documentName);

private:
    void OnCreate() override;
    void Choose(Choice choice);
};

} // namespace Editors
