#include "App/Startup/ContentUpdate.h"

#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/CrossPromo/CrossPromoManager.h"
#include "App/Startup/LibraryUpkeep.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/ContentStatus.h"
#include "Core/ApplicationSupport/Documents.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/ApplicationSupport/NotificationManager.h"
#include "Core/Content/Library.h"
#include "Core/Content/Stickers/StickerWizard.h"
#include "Core/Game/Notifications/NotificationConfigServices.h"
#include "Gallery/Carousel/CarouselBannerService.h"

namespace ApplicationSupport {

using namespace Platform;
using Content::Library;
using Utility::Logs::DebugLog;

namespace {

constexpr std::uint32_t MAX_ACTIVE_CHUNKS = 9;
constexpr std::uint32_t MAX_ACTIVE_PROMOTIONS = 5;

bool OnContentUpdateIndexLoaded(const std::string& text) {
    DebugLog::LogFormat("Loading content updates: {0} bytes", DecodeUtf8(text).size());
    ApplicationContentUpdates& index = ContentStatus::Current().updates;
    try {
        index = FromJson<ApplicationContentUpdates>(text);
    } catch (const DataError& error) {
        DebugLog::LogException(error);
        return false;
    }
    DebugLog::LogFormat("\t Content updates URL: {0}", index.ServerContentUrl);
    DebugLog::LogFormat("\t Content updates entries: {0} total", index.ContentUpdates.size());
    DebugLog::LogFormat("\t Content updates V2 entries: {0} total", index.ContentV2.size());
    DebugLog::LogFormat("\t Content updates stories entries: {0} total", index.StoriesUpdates.size());
    DebugLog::LogFormat("\t Content updates daily entries: {0} total", index.DailyUpdates.size());
    return true;
}

Routine UpdateIndex() {
    const std::string& url = ApplicationSettingsProvider::Current().contentUpdateURL;
    const std::optional<Uri> uri = Uri::Parse(url);
    ContentStatus::Current().indexIsLocal = uri && uri->IsFile();
    return FetchDocument({.url = url,
                          .mayBeLocal = true,
                          .errorFormat = "Update loader error: \"{0}\"",
                          .read = OnContentUpdateIndexLoaded});
}

Routine UpdateDailyContent() {
    DebugLog::Log("Updating library....");
    return FetchDocument({.url = ApplicationSettingsProvider::Current().dailyContentUrl,
                          .mayBeLocal = true,
                          .errorFormat = "DailyImagesConfig loader error: {0}",
                          .read = Library::UpdateDailyImagesFromJSON});
}

Routine UpdateStoriesContent() {
    DebugLog::Log("Updating stories....");
    return FetchDocument({.url = ApplicationSettingsProvider::Current().storiesContentUrl,
                          .mayBeLocal = true,
                          .errorFormat = "Stories content loader error: {0}",
                          .read = Library::UpdateStoriesFromJSON});
}

/// A chunk never changes, so one that is cached is not fetched again.
Routine UpdateLibrary(ProgressReport report) {
    const ApplicationContentUpdates& index = ContentStatus::Updates();
    const std::size_t counted = index.ContentUpdates.size() + index.ContentV2.size();
    const float step = counted == 0 ? 0 : 1.0f / float(counted);
    float total = 0;
    const auto addChunk = [&](const std::string& text) {
        const bool parsed = Library::AddChunkFromJSON(text);
        report(ProgressCategory::Content, total += step);
        return parsed;
    };

    std::vector<Document> chunks;
    for (std::string& url : index.ChunkUrls())
        chunks.push_back({.url = std::move(url),
                          .mayBeLocal = ContentStatus::Current().indexIsLocal,
                          .caching = Utility::Network::CachingStrategy::LocalFirst,
                          .read = addChunk});
    Routine fetch = FetchDocuments(std::move(chunks), MAX_ACTIVE_CHUNKS);
    co_await std::move(fetch);
}

/// The server may name other addresses than the built-in ones, and those must not be local files.
Routine UpdateCrossPromo() {
    using namespace Ads::CrossPromo;
    const ApplicationSettings& builtIn = ApplicationSettingsProvider::Current();

    std::vector<Document> documents;
    if (ExternalSettingsProvider::CrossPromoEnabled()) {
        const std::string& url = ExternalSettingsProvider::ExternalCrossPromoURL();
        documents.push_back({.url = url,
                             .mayBeLocal = url == builtIn.crossPromoURL,
                             .errorFormat = "CrossPromo loader error: {0}",
                             .read = CrossPromoManager::LoadConfig,
                             .completed = CrossPromoManager::Randomize});
    }
    if (ExternalSettingsProvider::CrossPromoCreativesEnabled()) {
        const std::string& url = ExternalSettingsProvider::ExternalFullscreenCreativesConfigURL();
        documents.push_back({.url = url,
                             .mayBeLocal = url == builtIn.crossPromoCreativeConfigUrl,
                             .errorFormat = "CrossPromoCreativesConfig loader error: {0}",
                             .read = CrossPromoCreativeManager::LoadConfig});
    }
    return FetchDocuments(std::move(documents), MAX_ACTIVE_PROMOTIONS);
}

Routine UpdateCarousel() {
    using CarouselBanner::CarouselBannerService;
    if (!ExternalSettingsProvider::CarouselBannerEnable())
        return {};
    return FetchDocument({.url = ApplicationSettingsProvider::Current().carouselBannerSettingsUrl,
                          .mayBeLocal = true,
                          .errorFormat = "CarouselBannerSettings loader error: {0}",
                          .read = CarouselBannerService::LoadConfig,
                          .completed = CarouselBannerService::Init});
}

void ScheduleNotifications() {
    if (ExternalSettingsProvider::DisableNotifications())
        return;
    if (ApplicationSettingsProvider::Current().notificationConfigUrl.empty())
        return NotificationManager::ScheduleNotifications();

    // The update does not wait for this, and will have saved before the pages are marked as scheduled.
    Game::Notifications::NotificationConfigServices::Init([] {
        NotificationManager::ScheduleNotifications();
        Library::Save(Content::Shelf::Pages);
    });
}

} // namespace

Routine UpdateContent(ProgressReport report) {
    DebugLog::LogFormat("{0}: ApplicationLoader.UpdateContent", DateTime::Now());
    co_await UpdateIndex();
    report(ProgressCategory::ContentIndex, 1);

    co_await UpdateDailyContent();
    report(ProgressCategory::Daily, 1);

    if (ApplicationSettingsProvider::Current().StoriesContentEnable())
        co_await UpdateStoriesContent();
    report(ProgressCategory::Stories, 1);

    Routine updateLibrary = UpdateLibrary(report);
    co_await std::move(updateLibrary);
    report(ProgressCategory::Content, 1);

    co_await NotificationManager::RequestAuthorization();
    LibraryUpkeep::ErasePages(ContentStatus::Updates().ErasePages);
    LibraryUpkeep::SortPages();
    LibraryUpkeep::GrantFreePages();
    report(ProgressCategory::Pages, 1);
    Guarded(ScheduleNotifications);
    Library::Save(Content::Shelf::All);

    co_await UpdateCrossPromo();
    report(ProgressCategory::CrossPromo, 1);
    co_await UpdateCarousel();
    report(ProgressCategory::Banner, 1);

    StickerWizard::Instance().Update();
    ContentStatus::Current().lastUpdateTime = DateTime::Now();
}

} // namespace ApplicationSupport
