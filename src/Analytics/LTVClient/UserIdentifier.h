#pragma once

#include <string>

namespace Utility::Velmora::ltv_client_api::UserIdentifier {

class IIdentifierProvider {
public:
    virtual ~IIdentifierProvider() = default;
    virtual std::string Identifier() = 0;
};

/// The digest of the device's identifier. It is stored when first needed, and stays even if the device's changes.
class IdentifierByUniqueDevice final : public IIdentifierProvider {
public:
    std::string Identifier() override;

private:
    static std::string GetUniqueUserIDByMD5Hash();
    static std::string GetFromStoredPrefs();
    static void SaveIdToStoredPrefs(const std::string& id);
};

} // namespace Utility::Velmora::ltv_client_api::UserIdentifier
