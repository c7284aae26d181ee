/*
 * Holds what the game knows of one picture: its release, its saved colouring and its preview.
 * UpdatePageStatus first works out availability from the release date, then lets a saved colouring
 * override it. LoadPreviewAsync prefers the player's own preview to the bundled one, and the first
 * successful load sets a flag that is saved through the Library. The comparers order pages for the
 * books and treat a null as neither before nor after another page.
 */
#include "Core/Content/Page.h"

#include "Core/Content/Library.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Logs/PerformanceLogger.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Storage/Archive.h"
#include "Platform/Storage/Files.h"

#include <tuple>

namespace Content {

using ColoringBook::Saves::ImageStateManager;
using Platform::DateTime;
using Resource::VeshResourceLoader;
using Utility::Logs::DebugLog;

namespace {

constexpr double DAYS_AS_NEW = 8;

// A preview bundle may carry the release date in its name: "content.previews.a20240301x".
constexpr std::size_t BUNDLE_DATE_START = 18;
// The prefix "content.previews." takes 17 characters and one letter follows, so the date starts at
// index 18.
constexpr std::size_t BUNDLE_DATE_LENGTH = 8;

} // namespace

bool Page::IDComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) {
    return a && b && a->id < b->id;
}

bool Page::IDComparerInvert(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) {
    return IDComparer(b, a);
}

bool Page::AvailabilityComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) {
    return a && b && a->AvailableFrom < b->AvailableFrom;
}

bool Page::SaveGameDateComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) {
    return a && b && ImageStateManager::GetSaveGameDate(*a) < ImageStateManager::GetSaveGameDate(*b);
}

bool Page::AvailabilityComparerWithCompletedAtEnd(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) {
    // False sorts before true, so completed pages come first here and end up last when the list is
    // shown in reverse. Within each group locked pages precede unlocked ones, then the earlier
    // date wins.
    const auto rank = [](const Page& page) { return std::tuple(!page.completed, page.unlocked, page.AvailableFrom); };
    return a && b && rank(*a) < rank(*b);
}

std::optional<DateTime> Page::TryParseDeliveryDate(std::string_view text) {
    return DateTime::Parse(text, "yyyyMMdd");
}

Page::Page(std::uint32_t id, const std::string& resourceName, std::string assetBundleName, std::uint32_t textureID)
    : Page(id, resourceName, std::move(assetBundleName), resourceName, textureID) {}

Page::Page(std::uint32_t id, std::string resourceName, std::string assetBundleName, std::string alias,
           std::uint32_t textureID)
    : id(id), futurePicture(true), resource{std::move(resourceName), std::move(assetBundleName)}, textureID(textureID),
      alias(std::move(alias)), IsNewPicture(true) {}

PageType Page::Type() const {
    // The type is kept as a plain number, so one outside the known range falls back to Common.
    return type >= int(PageType::Common) && type <= int(PageType::Pixel) ? PageType(type) : PageType::Common;
}

bool Page::HasCachedPreview() const {
    // The flag records an earlier successful load and spares the lookup of a saved preview.
    return hasCachedPreview || ImageStateManager::HasPreview(*this);
}

bool Page::HasCachedImageData() const {
    return hasCachedImageData || ImageStateManager::SavedStateExists(*this);
}

bool Page::HasSavedColoring() const {
    return ImageStateManager::SavedStateExists(*this) && ImageStateManager::HasPreview(*this);
}

DateTime Page::ReleaseDate() const {
    std::optional<DateTime> date = TryParseDeliveryDate(from);
    // The page's own date wins over the one in the bundle name. The size test asks for at least 27
    // characters, so something must follow the date. With neither date the page gets the earliest
    // one and counts as long released.
    if (!date) {
        const auto preview = PreviewResource();
        if (preview && preview->BundleName.size() > BUNDLE_DATE_START + BUNDLE_DATE_LENGTH)
            date = TryParseDeliveryDate(preview->BundleName.substr(BUNDLE_DATE_START, BUNDLE_DATE_LENGTH));
    }
    return date.value_or(DateTime::Min());
}

void Page::UpdateAvailability() {
    const DateTime now = DateTime::Now();
    AvailableFrom = ReleaseDate();
    futurePicture = AvailableFrom > now;
    // A picture released on 1 March is new until the same time on 9 March, when the span reaches 8
    // days. A future release gives a negative span and so counts as new too.
    IsNewPicture = now - AvailableFrom < Platform::TimeSpan::FromDays(DAYS_AS_NEW);
}

void Page::UpdatePageStatus() {
    // This must come first, as it sets IsNewPicture and futurePicture, which a saved colouring
    // then overrides.
    UpdateAvailability();
    if (!HasSavedColoring())
        return;

    IsNewPicture = false;
    futurePicture = false;
    HasSavedState = true;
    notificationScheduled = true;
    unlocked = true;
    // The flags are already set, so a failure here is logged and costs only the registration of
    // the save date.
    try {
        const DateTime saved = Platform::Files::LastWriteTime(ImageStateManager::GetSaveGamePath(*this));
        ImageStateManager::RegisterSaveGame(*this, saved.ToLocal());
    } catch (const std::exception& error) {
        DebugLog::LogException(error);
    }
}

void Page::UpdateDailyStatus(DateTime date) {
    MarkAsDaily();
    DailyDate = date;
}

Resource::BundlePathResolverMethod Page::GetResolver() const {
    return Resource::BundlePathResolver::For(resource.BundleName);
}

std::optional<Resource::ResourceLocation> Page::PreviewResource() const {
    const auto texture = Library::Textures().Get(textureID);
    return texture ? std::optional(texture->resource) : std::nullopt;
}

void Page::OnImageDataLoaded(const std::shared_ptr<Platform::Asset>& data) {
    cachedImageData = std::dynamic_pointer_cast<ColoringBook::Serialization::IImageAsset>(data);
    // Only the first load that brings data writes the pages file, and it does so at once.
    if (data && !hasCachedImageData) {
        hasCachedImageData = true;
        Library::Save(Shelf::Pages);
    }
}

void Page::LoadPreviewAsync(int ownerId, const Resource::CancellationToken& cancellation,
                            Resource::AssetCallback<Platform::GpuTexture> callback) {
    const auto sample = Utility::Logs::PerformanceLogger::Sample("Page.LoadPreviewAsync");
    // Holding the page keeps it alive until the load ends. The page must already be owned by a
    // shared_ptr, or shared_from_this throws.
    const auto onLoaded = [page = shared_from_this(), callback](const std::shared_ptr<Platform::GpuTexture>& texture) {
        page->MarkPreviewCachedAndSave(texture != nullptr);
        callback(texture);
    };

    const auto location = PreviewResource();
    // On this path the callback runs before the method returns, and it gets null if the saved
    // preview cannot be had.
    if (HasSavedColoring()) {
        const auto texture = ImageStateManager::LoadPagePreview(*this, ownerId);
        if (texture && location)
            texture->SetName("Page Preview = '" + location->ResourcePath() + "'");
        onLoaded(texture);
    } else if (location) {
        VeshResourceLoader::LoadAsync<Platform::GpuTexture>(
            ownerId, *location, GetResolver(), cancellation.LinkedTo(callback), Platform::Unowned(onLoaded));
    } else {
        onLoaded(nullptr);
    }
}

bool Page::UnloadPreview(int ownerId) {
    // The files may have come or gone since the load, so it is the holds that say what to release.
    const auto location = PreviewResource();
    if (location && VeshResourceLoader::IsResourceUsed(ownerId, *location))
        VeshResourceLoader::UnloadResource(ownerId, *location);
    // The result tells only of the saved preview, not of whether a bundled one was released above.
    return ImageStateManager::UnloadPagePreview(*this, ownerId);
}

void Page::MarkPreviewCachedAndSave(bool textureNotNull) {
    // The flag limits this to one save request per page, and SavePagesSoon gathers the requests of
    // a gallery full of previews into few writes.
    if (textureNotNull && !hasCachedPreview) {
        hasCachedPreview = true;
        Library::SavePagesSoon(*this);
    }
}

void Page::Fields(Platform::Archive& field) {
    // AvailableFrom, IsNewPicture and DailyDate are not stored, so after loading they hold no real
    // values until UpdateAvailability and UpdateDailyStatus set them.
    field("id", id);
    field("type", type);
    field("free", free);
    field("unlocked", unlocked);
    field("premium", premium);
    field("futurePicture", futurePicture);
    field("notificationScheduled", notificationScheduled);
    field("completed", completed);
    field("resource", resource);
    field("hasCachedImageData", hasCachedImageData);
    field("hasCachedPreview", hasCachedPreview);
    field("textureID", textureID);
    field("challengePrize", challengePrize);
    field("alias", alias);
    field("from", from);
    field("label", label);
    field("HasSavedState", HasSavedState);
}

} // namespace Content
