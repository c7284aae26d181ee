/*
 * Joins a request path to the analytics server's address, read from the current settings at each
 * call and not kept here.
 */
#include "Analytics/LTVClient/PathStorage.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Storage/Paths.h"

namespace Utility::Velmora::ltv_client_api {

std::string PathStorage::Url(std::string_view path) {
    return Platform::JoinPath(ApplicationSupport::ApplicationSettingsProvider::Current().analyticsServerURL, path);
}

} // namespace Utility::Velmora::ltv_client_api
