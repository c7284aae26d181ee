/*
 * Keeps the settings in a map and writes all of it as one JSON object. A change sets `changed` and
 * requests a write; Save(), reached through that request, a checkpoint or the destructor, clears
 * the flag once the file is written. Load() fills the map directly, so reading the file does not
 * count as a change.
 */
#include "Platform/Storage/SettingsStore.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <fmt/format.h>

namespace Platform {

SettingsStore::SettingsStore() : file(Application::Current().dataFolder / FILE_NAME) {
    Phases().Checkpoint.Add(this, &SettingsStore::Save); // Tries again after a write that failed.
    if (!Files::Exists(file))
        return;
    try {
        Load();
    } catch (const std::exception& error) {
        // Load() may have stored some entries before it threw. `changed` is still false, so the
        // damaged file stays on disk until a setting changes.
        values.clear();
        Log::Warning(fmt::format("Ignoring the damaged settings store {}: {}", file.string(), error.what()));
    }
}

SettingsStore::~SettingsStore() {
    Save();
}

void SettingsStore::Load() {
    for (const auto& [key, value] : FromJson<std::map<std::string, Value>>(Files::ReadText(file, MAX_FILE_SIZE))) {
        // Text stays a string even if it spells a number: a stored "5" is not found by GetInt().
        const auto* text = value.As<std::string>();
        values[key] = text ? Setting(*text) : Setting(FromValue<int>(value));
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Setting value) {
    // The type counts as well: replacing 1 with "1" is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values[std::string(key)] = std::move(value);
    MarkChanged();
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) != 0)
        MarkChanged();
}

void SettingsStore::MarkChanged() {
    changed = true;
    write.Request();
}

void SettingsStore::Save() {
    write.Cancel();
    if (!changed)
        return;
    Value document = Value::Object();
    for (const auto& [key, setting] : values)
        document.Add(key, std::visit([](const auto& value) { return Value(value); }, setting));
    // The flag has to outlive a failed write, or the next checkpoint would find nothing to do.
    changed = !Guarded([&] {
        Files::CreateFolderFor(file);
        Files::Write(file, PrintJson(document, JsonStyle::Indented));
    });
}

} // namespace Platform
