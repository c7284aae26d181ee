#pragma once

#include "Foundation/Utility/Serialization/JSON.h"

#include <filesystem>
#include <optional>

namespace Utility {

/// Binds a record to a JSON file. Errors of reading and writing reach the caller.
template <class T>
class SerializableConfig {
public:
    explicit SerializableConfig(std::filesystem::path path) : path(std::move(path)) { Load(); }

    /// Empty while there is neither a file nor a created record.
    std::optional<T>& Config() { return config; }

    void Load() {
        if (Platform::Files::Exists(path))
            config = Serialization::JSON::FromFile<T>(path);
        else
            Reset();
    }

    /// Writes nothing.
    void LoadOrCreate() {
        Load();
        if (!config)
            config.emplace();
    }

    void CreateNewConfig() {
        config.emplace();
        Save();
    }

    void Reset() { config.reset(); }

    /// An empty configuration is written as a default record, so that the file can always be read again.
    void Save() const { Serialization::JSON::ToFile(path, config.value_or(T()), true); }

private:
    std::filesystem::path path;
    std::optional<T> config;
};

} // namespace Utility
