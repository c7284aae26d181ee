/*
 * Builds a tile and a dot for each banner, fetches the pictures and answers taps. SetupBanners
 * clears the old children, makes the new ones in the order of the list and then restarts the
 * carousel. A picture arrives later through a callback that holds its tile by handle. A tap brings
 * the tile's own BannerData to OnClickedBannerHandler, which selects a book and, for a new image,
 * scrolls to its page.
 */
#include "Gallery/Carousel/CarouselBuilder.h"

#include "Core/Content/Library.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>
#include <span>

namespace UI::MainMenu {

using namespace Platform;
using namespace CarouselBanner;
using Utility::Logs::DebugLog;

namespace {

/// The tile owns the texture, so one that comes too late is simply dropped.
void LoadBannerImage(Handle<CarouselElementSimpleImage> tile, const std::string& url, int builderId) {
    using namespace Utility::Network;
    constexpr std::string_view ERROR_FORMAT = "CarouselBuilder texture loader error: {0}";
    // The name is made now and captured by value, because url is only a reference and need not
    // last until the picture arrives.
    const auto onArrived = [tile, name = Format("CarouselBanner-{0} {1}", builderId, url)](const auto& texture) {
        texture->SetName(name);
        if (tile)
            tile->SetTexture(texture);
        else
            DebugLog::LogWarning("CarouselElementSimpleImage destroyed before texture loaded");
    };
    // An exception that left this function would also leave SetupBanners, before the remaining
    // tiles are made and before StartAnimation.
    try {
        WebAssetLoader::Get(url)
            .AssetType(WebAssetContentType::Texture)
            .MaxImageSide(CarouselBuilder::MAX_BANNER_IMAGE_SIDE)
            .Caching(CachingStrategy::LocalFirst, URLManager::GetCacheLocationFromUrl)
            .OnTextureReceived(Unowned(onArrived))
            .OnError(
                Unowned([=](const WebResponse& response) { DebugLog::LogErrorFormat(ERROR_FORMAT, response.error); }))
            .Run();
    } catch (const std::invalid_argument& error) {
        DebugLog::LogErrorFormat(ERROR_FORMAT, error.what());
    }
}

} // namespace

void CarouselBuilder::SetupBanners(const std::vector<BannerBuilderData>& banners) {
    // The loop takes child 0 until none is left, so it ends only because the destruction is
    // immediate.
    for (Node* parent : {&Carousel->Container(), Carousel->PositionContainer.Get()})
        while (parent->ChildCount() > 0)
            DestroyImmediately(parent->Child(0));

    if (banners.size() > MAX_BANNERS)
        DebugLog::LogWarningFormat("CarouselBuilder: {0} banners, of which the first {1} are shown", banners.size(),
                                   MAX_BANNERS);
    // first() must not be asked for more than there is: 3 banners give min(3, 10) = 3, and 12 give
    // 10.
    for (const BannerBuilderData& banner : std::span(banners).first(std::min(banners.size(), MAX_BANNERS))) {
        if (banner.BannerType == BannerType::WeeklyChallenge)
            WeeklyChallengesBanner = Instantiate(challengeTemplate, Carousel->Container());
        else
            AddImageTile(banner);
        Instantiate(dotTemplate, *Carousel->PositionContainer);
    }
    // An empty list leaves this false, which makes the controller's UpdateCarousel try to build
    // again at its next call.
    isBuilded = !banners.empty();
    Carousel->Owner().SetActive(isBuilded);
    Carousel->StartAnimation();
}

void CarouselBuilder::AddImageTile(const BannerBuilderData& banner) {
    CarouselElementSimpleImage& tile = Instantiate(imageTemplate, Carousel->Container());
    tile.BannerData = banner;
    tile.OnClicked.Add(this, &CarouselBuilder::OnClickedBannerHandler);
    // The loading look is set before the request, so that it cannot replace a picture that has
    // already arrived. A tile without a URL keeps this look.
    tile.SetTexture(nullptr);
    if (!banner.Url.empty())
        LoadBannerImage(tile, banner.Url, InstanceId());
}

void CarouselBuilder::OnClickedBannerHandler(const BannerBuilderData& data) {
    DebugLog::LogFormat("OnClickedBannerHandler: {0}", data.BannerType);
    Content::BookRepository& books = Content::Library::Books();
    // A new image has a PageId and no alias. For a category the alias is looked up, and one
    // without a book leaves the gallery as it was.
    if (data.BannerType == BannerType::NewImage) {
        galleryHeaderBuilder->SelectBook(books.BookAll());
        gridBuilder->ScrollToPageImmediate(data.PageId);
    } else if (const auto book = books.Get(data.Alias)) {
        galleryHeaderBuilder->SelectBook(book);
    } else {
        DebugLog::LogWarning("Banner book=" + data.Alias + " not found.");
    }
}

} // namespace UI::MainMenu
