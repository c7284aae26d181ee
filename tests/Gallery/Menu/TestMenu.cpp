/*
 * Puts the real menu scene on top of the core test harness and turns player gestures into input at
 * fixed points of the gallery. Actions such as Open, Press, Swipe and Scroll end in Settle, so a
 * test can read the result right after them. The static queries search the scene that is loaded at
 * that moment, so the menu has to be open first, and the references they return should not be kept
 * across another Open.
 */
#include "TestMenu.h"

#include "Ads/CrossPromo/CrossPromoManager.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/SceneService.h"
#include "Gallery/Layout/MenuScene.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;
using Content::Library;

TestMenu::TestMenu(ApplicationSupport::ApplicationSettings settings) : TestCore(std::move(settings)) {
    SetScene(Game::SceneService::MENU_SCENE_INDEX, UI::MainMenu::BuildMenuScene);
    Game::GameFeature::UserProperties().SetTermsOfUseAccepted(true);
}

std::shared_ptr<Content::Book> TestMenu::AddBook(std::string_view alias, std::uint32_t firstId,
                                                 std::uint32_t count) const {
    const auto book = std::make_shared<Content::Book>(1000 + firstId, alias);
    // Each page enters "All" through AddPage first and then the new book, so one page can have a
    // tile in both.
    for (std::uint32_t id = firstId; id < firstId + count; ++id)
        book->AddPage(*AddPage(id));
    Library::Books().Add(book);
    return book;
}

void TestMenu::AddOffers(std::string_view serverSettings, const std::string& imageUrl) {
    // The settings are pasted in after a comma, so they must be one or more JSON members without
    // outer braces: "a":1 becomes {"cpe":true,"a":1}.
    ASSERT_TRUE(ApplicationSupport::ExternalSettingsProvider::Instance().FromJson(
        fmt::format(R"({{"cpe":true,{}}})", serverSettings)));
    Ads::CrossPromo::CrossPromoOffersConfig config;
    for (const char* name : {"one", "two", "three"}) {
        config.ItemsList.push_back(std::make_shared<Ads::CrossPromo::CrossPromoOffer>(
            Ads::CrossPromo::CrossPromoOffer{.Name = name, .ImagePath = imageUrl, .PackageName = name, .W = 1}));
    }
    Ads::CrossPromo::CrossPromoManager::SetConfig(std::move(config));
}

void TestMenu::Open() {
    LoadScene(Game::SceneService::MENU_SCENE_INDEX);
    Settle();
}

void TestMenu::Press(std::string_view nameOrText) {
    // The qualified name reaches the free function, which the member would otherwise hide.
    Testing::Press(*this, nameOrText);
    Settle();
}

void TestMenu::Swipe(float pages) {
    // The drag is centred on the gallery point. Swipe(0.3) runs from x = 351 to x = 189, which is
    // 0.3 of the width of 540, and moving left leads on. Beyond 1 or -1 the ends would leave the
    // gallery.
    const Vec2 half(pages * GALLERY_POINT.x, 0);
    Drag(GALLERY_POINT + half, GALLERY_POINT - half, 20);
    Settle();
}

void TestMenu::Scroll(float steps) {
    Wheel(GALLERY_POINT, -steps);
    Settle();
}

UI::MainMenu::GridBuilder::MultiGridBuilder& TestMenu::Gallery() {
    return *Scene::FindFirst<UI::MainMenu::GridBuilder::MultiGridBuilder>();
}

const std::string& TestMenu::ActiveBook() {
    return Scene::FindFirst<UI::MainMenu::GalleryHeaderBuilder>()->ActiveBookAlias();
}

TestMenu::Ids TestMenu::PicturesInView(std::size_t limit) {
    constexpr std::string_view PREFIX = "Page_";
    std::vector<InterfaceItem> tiles = ListInterfaceItems();
    std::erase_if(tiles, [&](const InterfaceItem& item) { return !item.name.starts_with(PREFIX); });
    // Larger y is higher up, so negating it puts upper rows first. Rounding lets tiles of one row
    // that differ by a fraction compare equal and fall back to x.
    std::ranges::sort(tiles, {}, [](const auto& item) { return std::pair(-RoundToInt(item.rect.y), item.rect.x); });
    Ids ids;
    for (const InterfaceItem& tile : tiles)
        ids.push_back(std::uint32_t(std::stoul(tile.name.substr(PREFIX.size()))));
    ids.resize(std::min(ids.size(), limit));
    return ids;
}

TestMenu::Tile& TestMenu::TileOf(std::uint32_t pageId) {
    for (Tile* tile : Scene::FindAll<Tile>())
        if (tile->ID() == pageId && tile->Owner().GetInParents<CanvasGroup>()->Alpha() > 0)
            return *tile;
    throw std::runtime_error(fmt::format("no tile shows page {}", pageId));
}

bool TestMenu::HasSign(std::uint32_t pageId, std::string_view name) {
    // The name must belong to a child the tile has, active or not, as the result is dereferenced.
    return TileOf(pageId).Owner().FindChild(name)->ActiveSelf();
}

std::vector<std::string> TestMenu::Errors() const {
    std::vector<std::string> lines = log.Lines(LogLevel::Error);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("LTVClient"); });
    return lines;
}

} // namespace Testing
