/*
 * Loads the user properties from one encoded JSON text in the settings store when constructed, and
 * writes them back whole on each save.
 */
#include "Core/Game/UserPropertiesInStoredPrefs.h"

#include "Foundation/Utility/EncodingService.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/SettingsStore.h"

namespace Game {

using namespace Platform;
using Utility::EncodingService;
using Utility::Logs::DebugLog;

UserPropertiesInStoredPrefs::UserPropertiesInStoredPrefs() {
    // With no text, or an unreadable one, the defaults are stored at once and replace it.
    if (!Load())
        Save();
    DebugLog::LogFormat("UserPropertiesInStoredPrefs.Load: {0}", ToJson(state));
}

bool UserPropertiesInStoredPrefs::Load() {
    const SettingsStore& store = SettingsStore::Current();
    if (!store.HasKey(KEY))
        return false;
    try {
        // The state is assigned only after decoding and parsing have both succeeded, so a throw
        // leaves the defaults untouched.
        state = FromJson<SerializableUserProperties>(EncodingService::XORDecode(store.GetString(KEY), PASS));
        return true;
    } catch (const std::exception& error) {
        DebugLog::LogWarningFormat("The stored user properties are unreadable, and start over: {0}", error.what());
        return false;
    }
}

void UserPropertiesInStoredPrefs::Save() {
    SettingsStore::Current().SetString(KEY, EncodingService::XOREncode(ToJson(state), PASS));
}

} // namespace Game
