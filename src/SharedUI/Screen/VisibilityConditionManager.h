#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"

#include <map>
#include <string>
#include <unordered_map>

namespace UI {

/// Lets several owners have a say in whether a node is shown: it is active while all its named conditions are true.
class VisibilityConditionManager : public Utility::AbstractVeshSingleton<VisibilityConditionManager> {
public:
    static void UpdateCriteria(Platform::Node& obj, std::string_view conditionKey, bool value);
    static void Clear();

private:
    using VisibilityConditionsSet = std::map<std::string, bool>;

    std::unordered_map<int /*instance id*/, VisibilityConditionsSet> conditions;
};

} // namespace UI
