/*
 * Merges the index's chunk lists into one download order without duplicates, and maps the index to
 * its stored keys.
 */
#include "Core/ApplicationSupport/ApplicationContentUpdates.h"

#include "Platform/Storage/Archive.h"

#include <unordered_set>

namespace ApplicationSupport {

std::vector<std::string> ApplicationContentUpdates::ChunkUrls() const {
    std::vector<std::string> urls;
    // The views point into the member lists, which do not change here; views into the growing
    // result could dangle. Lists {a, b} and {b, c} give a, b, c.
    std::unordered_set<std::string_view> seen;
    for (const auto* list : {&ContentUpdates, &ContentV2, &StoriesUpdates, &DailyUpdates})
        for (const std::string& url : *list)
            if (seen.insert(url).second)
                urls.push_back(url);
    return urls;
}

void ApplicationContentUpdates::Fields(Platform::Archive& field) {
    field("ServerContentUrl", ServerContentUrl);
    field("ContentUpdates", ContentUpdates);
    field("ContentV2", ContentV2);
    field("StoriesUpdates", StoriesUpdates);
    field("DailyUpdates", DailyUpdates);
    field("ErasePages", ErasePages);
}

} // namespace ApplicationSupport
