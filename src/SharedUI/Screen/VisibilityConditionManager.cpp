/*
 * Each report overwrites one named condition of a node, then all those stored for it decide its
 * state.
 */
#include "SharedUI/Screen/VisibilityConditionManager.h"

#include <algorithm>

namespace UI {

void VisibilityConditionManager::UpdateCriteria(Platform::Node& obj, std::string_view conditionKey, bool value) {
    VisibilityConditionsSet& set = Instance()->conditions[obj.InstanceId()];
    set[std::string(conditionKey)] = value;
    obj.SetActive(std::ranges::all_of(set, &VisibilityConditionsSet::value_type::second));
}

// Forgets the conditions but leaves the nodes as they are.
void VisibilityConditionManager::Clear() {
    if (!Destroyed())
        Instance()->conditions.clear();
}

} // namespace UI
