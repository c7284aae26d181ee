#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Controls/Control.h"

#include <string>
#include <vector>

namespace Platform {

class Button;
class ScrollView;
class Text;

/// Shows one of several texts, and on a click a list to choose from.
class DropDown : public Control {
public:
    Handle<Text> caption;
    /// The list: a node with a scroll view whose content is a column.
    Template<ScrollView> listTemplate;
    /// One line of it: a button with a text in it.
    Template<Button> optionTemplate;
    float maxListHeight = 800;

    /// Only on a change, also one made by SetValue().
    Event<int> ValueChanged;

    [[nodiscard]] const std::vector<std::string>& Options() const { return options; }
    /// Shows the first, and raises nothing.
    void SetOptions(std::vector<std::string> value);
    [[nodiscard]] int Value() const { return selected; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Open();
    void Close();
    ScrollView& BuildList(Node& root);

    std::vector<std::string> options;
    Handle<Node> openList;
    int selected = 0;
};

} // namespace Platform
