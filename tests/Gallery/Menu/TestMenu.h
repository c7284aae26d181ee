#pragma once

#include "Gallery/Grid/MultiGridBuilder.h"
#include "Gallery/Tabs/GalleryHeaderBuilder.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"

namespace Testing {

/// The real menu scene, on a library that the test fills. The first-run dialogs have been answered, and the game
/// scenes are empty.
class TestMenu : public TestCore {
public:
    using Ids = std::vector<std::uint32_t>;
    using Tile = UI::MainMenu::GridBuilder::UIPageItem;

    explicit TestMenu(ApplicationSupport::ApplicationSettings settings = {});

    /// Adds so many new pages with running ids to "All" and to a new book.
    std::shared_ptr<Content::Book> AddBook(std::string_view alias, std::uint32_t firstId, std::uint32_t count) const;
    /// Switches on three offers, with those further members of the server's settings. Needs a crossPromoURL.
    static void AddOffers(std::string_view serverSettings, const std::string& imageUrl = {});

    /// Loads the menu, and steps until it has come to rest.
    void Open();
    void Settle() { StepSeconds(1); }
    void Press(std::string_view nameOrText);
    /// Drags across the gallery by that part of its width; a positive one leads to the next book.
    void Swipe(float pages);
    /// Turns the wheel over the gallery; positive steps lead down.
    void Scroll(float steps);

    static UI::MainMenu::GridBuilder::MultiGridBuilder& Gallery();
    static const std::string& ActiveBook();
    /// The pictures on the screen, in reading order; no more than `limit`.
    static Ids PicturesInView(std::size_t limit = SIZE_MAX);
    /// The tile of that picture that is on the screen. Throws if there is none.
    static Tile& TileOf(std::uint32_t pageId);
    /// Whether that child of the tile is active.
    static bool HasSign(std::uint32_t pageId, std::string_view name);
    static std::string TextOf(std::string_view name) { return FindItem(name).value_or(Platform::InterfaceItem()).text; }
    /// The error lines of the log, but for those of the analytics client, which only start-up sets going.
    [[nodiscard]] std::vector<std::string> Errors() const;

    static constexpr Platform::Vec2 GALLERY_POINT{270, 400};
};

} // namespace Testing
