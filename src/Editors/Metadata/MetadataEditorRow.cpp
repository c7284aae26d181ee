/*
 * Shows one key with a text field, a checkbox or a drop-down, and forwards the author's changes to
 * a callback. The controls are connected once at the start, while each binding replaces the
 * callback that the handlers pass on to. A row can thus be bound again and again without adding
 * listeners.
 */
#include "Editors/Metadata/MetadataEditorRow.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Toolkit.h"

#include <algorithm>

namespace NumberedEditor::UI {

using namespace Platform;

void MetadataEditorRow::OnStart() {
    value->ValueChanged.Add(this, &MetadataEditorRow::OnTextValueChangedHandler);
    valueBool->ValueChanged.Add(this, &MetadataEditorRow::OnToggleBoolChangedHandler);
    valueEnum->ValueChanged.Add(this, &MetadataEditorRow::OnEnumChangedHandler);
    valueBool->SetStateNodes(valueBoolOn, valueBoolOff);
}

// Drops the callbacks of the previous binding and activates only the node of the given control. It
// must run before the new value is set, or the old callback could hear of that value.
void MetadataEditorRow::Rebind(std::string_view name, const Component& control) {
    Unbind();
    key->SetText(name);
    for (Node* node : {&value->Owner(), &valueBool->Owner(), &valueEnum->Owner()})
        node->SetActive(node == &control.Owner());
}

void MetadataEditorRow::BindString(std::string_view name, std::string_view text,
                                   Callback<const std::string&> callback) {
    Rebind(name, *value);
    value->SetText(text);
    CallbackString = std::move(callback);
}

void MetadataEditorRow::BindBool(std::string_view name, bool isOn, Callback<bool> callback) {
    Rebind(name, *valueBool);
    valueBool->SetIsOn(isOn);
    CallbackBool = std::move(callback);
}

void MetadataEditorRow::BindEnum(std::string_view name, std::vector<EnumMember> members, int chosen,
                                 Callback<int> callback) {
    Rebind(name, *valueEnum);
    // Members of equal value keep the order in which they were given.
    std::ranges::stable_sort(members, {}, &EnumMember::value);
    std::vector<std::string> options;
    // Stays 0, the first option, if no member has the chosen value.
    int chosenOption = 0;
    enumDropdownLink.clear();
    for (const EnumMember& member : members) {
        if (member.value == chosen)
            chosenOption = int(options.size());
        options.push_back(Format("{0} ({1})", member.name, member.value));
        // Options and links grow in step, so an option's index finds its value. Members B = 5 and
        // A = 2 with 5 chosen give the options "A (2)" and "B (5)", the links 2 and 5, and chosen
        // option 1.
        enumDropdownLink.push_back(member.value);
    }
    valueEnum->SetOptions(std::move(options));
    valueEnum->SetValueSilently(chosenOption);
    CallbackEnum = std::move(callback);
}

void MetadataEditorRow::Unbind() {
    CallbackString = nullptr;
    CallbackBool = nullptr;
    CallbackEnum = nullptr;
}

const std::string& MetadataEditorRow::ValueString() const {
    return value->GetText();
}

int MetadataEditorRow::ValueEnum() const {
    const std::size_t option = valueEnum->Value();
    // The control knows only the option's index, which is translated here. With no options, index
    // 0 is already out of range and gives -1.
    return option < enumDropdownLink.size() ? enumDropdownLink[option] : -1;
}

} // namespace NumberedEditor::UI
