#pragma once

#include "Core/Content/PageType.h"
#include "Core/Content/Resource/VeshResourceLoader.h"
#include "Platform/Runtime/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ColoringBook::Serialization {
class IImageAsset;
}

namespace Content {

/// One picture of the library: where its assets lie, when it is released, and how far the player is with it.
/// Everyone shares one instance; a change reaches the disk at the next Library::Save(Shelf::Pages).
class Page : public std::enable_shared_from_this<Page> {
public:
    /// A strict ascending order, for std::stable_sort. A null page ties with every other.
    using Comparer = bool (*)(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);

    static bool IDComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);
    static bool IDComparerInvert(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);
    static bool AvailabilityComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);
    static bool SaveGameDateComparer(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);
    /// Completed pages first, then those not unlocked, then by release; the gallery shows an order backwards.
    static bool AvailabilityComparerWithCompletedAtEnd(const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b);

    /// Reads "yyyyMMdd" and nothing else.
    static std::optional<Platform::DateTime> TryParseDeliveryDate(std::string_view text);

    Page() = default;
    Page(std::uint32_t id, const std::string& resourceName, std::string assetBundleName, std::uint32_t textureID);
    Page(std::uint32_t id, std::string resourceName, std::string assetBundleName, std::string alias,
         std::uint32_t textureID);

    bool operator==(const Page& other) const { return id == other.id; }

    [[nodiscard]] std::uint32_t ID() const { return id; }
    /// Common if the stored number is no kind.
    [[nodiscard]] PageType Type() const;
    [[nodiscard]] bool IsFuturePicture() const { return futurePicture; }
    [[nodiscard]] bool IsLockedByVideo() const { return !free && !completed && !premium && !unlocked; }

    // Whether the page can be shown, and opened, without a network.
    [[nodiscard]] bool HasCachedPreview() const;
    [[nodiscard]] bool HasCachedImageData() const;

    /// Works out the release date, and from it whether the page is new or still to come.
    void UpdateAvailability();
    /// Does that too; but a page that the player has worked on is unlocked, and neither new nor to come.
    void UpdatePageStatus();
    void MarkAsStories() { IsStories = true; }
    void MarkAsDaily() { IsDaily = true; }
    void UpdateDailyStatus(Platform::DateTime date);

    /// The picture's bundle decides for the preview too, so both must be built in or both on the server.
    [[nodiscard]] Resource::BundlePathResolverMethod GetResolver() const;
    [[nodiscard]] std::string GetImageDataUrl() const { return GetResolver()(resource.BundleName); }
    /// None if the library lacks the texture.
    [[nodiscard]] std::optional<Resource::ResourceLocation> PreviewResource() const;

    template <class T>
    void LoadImageDataAsync(int ownerId, Resource::AssetCallback<T> callback) {
        const auto onLoaded = [page = shared_from_this(), callback](const std::shared_ptr<T>& data) {
            page->OnImageDataLoaded(data);
            callback(data);
        };
        Resource::VeshResourceLoader::LoadAsync<T>(ownerId, resource, GetResolver(),
                                                   Resource::CancellationToken().LinkedTo(callback),
                                                   Platform::Unowned(onLoaded));
    }

    /// The result of the last load, for as long as its bundle is loaded or anyone else keeps it.
    [[nodiscard]] std::shared_ptr<ColoringBook::Serialization::IImageAsset> CachedImageData() const {
        return cachedImageData.lock();
    }

    /// The player's own coloring if there is one, at once; or else the preview from the bundle.
    void LoadPreviewAsync(int ownerId, const Resource::CancellationToken& cancellation,
                          Resource::AssetCallback<Platform::GpuTexture> callback);
    /// Releases whichever preview the owner holds. Returns whether that was the player's own.
    bool UnloadPreview(int ownerId);
    void MarkPreviewCachedAndSave(bool textureNotNull);

    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    int type = 0;
    bool free = false; ///< Never locked behind a video.
    bool unlocked = false;
    bool premium = false;
    bool futurePicture = false;
    bool notificationScheduled = false; ///< Or no longer wanted.
    bool completed = false;
    Resource::ResourceLocation resource;
    bool hasCachedImageData = false;
    bool hasCachedPreview = false;
    std::uint32_t textureID = 0;
    bool challengePrize = false;
    std::string alias; ///< The name to show, which also names the saves.
    std::string from;  ///< The release date, or empty.
    std::string label; ///< The badge on its tile, or empty.
    bool HasSavedState = false;

    // Not stored: the content update works these out at every start.
    Platform::DateTime AvailableFrom;
    bool IsNewPicture = false;
    bool IsStories = false;
    bool IsDaily = false;
    Platform::DateTime DailyDate;

private:
    [[nodiscard]] Platform::DateTime ReleaseDate() const;
    [[nodiscard]] bool HasSavedColoring() const;
    void OnImageDataLoaded(const std::shared_ptr<Platform::Asset>& data);

    std::weak_ptr<ColoringBook::Serialization::IImageAsset> cachedImageData;
};

} // namespace Content
