#pragma once

#include "Platform/Runtime/CoalescedWrite.h"
#include "Platform/Runtime/Global.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// Integers and strings that survive a restart. Changes reach the disk within a second, and at every checkpoint.
/// A damaged file reads as empty.
class SettingsStore : public Tracked {
public:
    /// In the data folder.
    static constexpr std::string_view FILE_NAME = "SettingsStore.json";
    /// A larger file is taken as damaged.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t(16) << 20;

    static SettingsStore& Current() { return Global<SettingsStore>(); }

    SettingsStore();
    ~SettingsStore() override;

    [[nodiscard]] bool HasKey(std::string_view key) const { return values.contains(key); }
    /// A value of the other type reads as the fallback.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// The text is UTF-8.
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes any changes now. A failure is logged, and tried again at the next checkpoint or change.
    void Save();

private:
    using Setting = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Setting value);
    void MarkChanged();

    std::filesystem::path file;
    std::map<std::string, Setting, std::less<>> values;
    bool changed = false;
    CoalescedWrite write{{this, &SettingsStore::Save}};
};

} // namespace Platform
