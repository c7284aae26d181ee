/*
 * Keeps the named integers in memory, and passes them to the writer as JSON only when Store is
 * called.
 */
#include "Gallery/Progression/ProgressValues.h"

#include "Platform/Runtime/DateTime.h"
#include "Platform/Storage/Json.h"

namespace Progression {

using namespace Platform;

bool ProgressValues::Load(std::string_view json) try {
    // Cleared before parsing, so that text that cannot be read leaves no old values behind.
    Clear();
    if (!json.empty())
        values = FromJson<decltype(values)>(json);
    return true;
} catch (const DataError&) {
    return false;
}

void ProgressValues::Store() const {
    write(ToJson(values));
}

int ProgressValues::ExchangeDay(const std::string& key) {
    return std::exchange(values[key], DateTime::UtcNow().DayOfYear());
}

void ProgressValues::RemoveWhere(std::string_view prefix, bool matches) {
    // With the prefix "a", the keys a1 and b1 leave b1 if matches is true, and a1 if it is false.
    for (const auto& [key, value] : std::exchange(values, {}))
        if (key.starts_with(prefix) != matches)
            values.Add(key, value);
}

} // namespace Progression
