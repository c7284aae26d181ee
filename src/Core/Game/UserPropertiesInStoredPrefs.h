#pragma once

#include "Core/Game/IUserProperties.h"

#include <cstdint>
#include <string_view>

namespace Game {

/// Keeps the user properties in the settings store, as one scrambled text. An unreadable text gives way to defaults.
class UserPropertiesInStoredPrefs final : public IUserProperties {
public:
    static constexpr std::string_view KEY = "i1";
    /// Part of the stored format, so it must never change. It protects nothing.
    static constexpr std::uint8_t PASS = 0x5c;

    UserPropertiesInStoredPrefs();

private:
    [[nodiscard]] bool Load();
    void Save() override;
};

} // namespace Game
