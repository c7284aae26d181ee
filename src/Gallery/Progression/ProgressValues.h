#pragma once

#include "Platform/Runtime/OrderedMap.h"

#include <string>
#include <string_view>

namespace Progression {

/// The counters and marks of the achievements, or of the challenges: named integers that are stored as one JSON object.
/// Keys that nobody reads are written back as they were.
class ProgressValues {
public:
    using Writer = void (*)(const std::string& json);

    explicit ProgressValues(Writer write) : write(write) {}

    /// Empty text is an empty map. So is text that is no such object, which gives false.
    bool Load(std::string_view json);
    void Store() const;

    [[nodiscard]] bool Has(const std::string& key) const { return values.Contains(key); }
    /// 0 if it is absent.
    [[nodiscard]] int Get(const std::string& key) const { return Has(key) ? values.At(key) : 0; }
    void Set(const std::string& key, int value) { values[key] = value; }
    /// Notes today's day of the year, in UTC, under the key, and returns the day that was there.
    int ExchangeDay(const std::string& key);

    void Remove(const std::string& key) { values.Remove(key); }
    void RemoveStartingWith(std::string_view prefix) { RemoveWhere(prefix, true); }
    void KeepStartingWith(std::string_view prefix) { RemoveWhere(prefix, false); }
    void Clear() { values.Clear(); }

private:
    void RemoveWhere(std::string_view prefix, bool matches);

    Platform::OrderedMap<std::string, int> values;
    Writer write;
};

} // namespace Progression
