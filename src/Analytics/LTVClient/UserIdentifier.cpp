/*
 * Gives the installation a lasting id for the analytics server. Identifier() looks in the settings
 * store first, and only when nothing is there hashes the installation id and saves the result, so
 * later calls read the same text back.
 */
#include "Analytics/LTVClient/UserIdentifier.h"

#include "Analytics/LTVClient/PathStorage.h"
#include "Foundation/Utility/EncodingService.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Storage/SettingsStore.h"

namespace Utility::Velmora::ltv_client_api::UserIdentifier {

using Platform::SettingsStore;

std::string IdentifierByUniqueDevice::Identifier() {
    std::string id = GetFromStoredPrefs();
    // An empty string stands for "nothing stored yet", so a stored empty id would be made anew.
    if (id.empty()) {
        id = GetUniqueUserIDByMD5Hash();
        SaveIdToStoredPrefs(id);
    }
    return id;
}

std::string IdentifierByUniqueDevice::GetUniqueUserIDByMD5Hash() {
    return EncodingService::GetMD5Hash(Platform::DeviceFacts::Current().InstallationId());
}

std::string IdentifierByUniqueDevice::GetFromStoredPrefs() {
    return SettingsStore::Current().GetString(PathStorage::IDENTIFIER_IN_STORED_PREFS_KEY);
}

void IdentifierByUniqueDevice::SaveIdToStoredPrefs(const std::string& id) {
    SettingsStore::Current().SetString(PathStorage::IDENTIFIER_IN_STORED_PREFS_KEY, id);
    // Written out at once, without waiting for some later save.
    SettingsStore::Current().Save();
}

} // namespace Utility::Velmora::ltv_client_api::UserIdentifier
