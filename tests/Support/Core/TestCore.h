#pragma once

#include "Core/ApplicationSupport/ApplicationSettings.h"
#include "Core/Content/Library.h"
#include "Platform/Scene/Scene.h"
#include "Support/Core/SamplePictures.h"
#include "Support/Platform/TestEngine.h"

namespace Testing {

/// An engine with what the core needs: settings, a small palette, a skin, texts and four empty scenes, none of them
/// loaded. Start-up does not run, and the library has only the pages that the test adds.
///
///     TestCore game({.levelSystemEnabled = true});
///     const auto page = game.AddPage(1, {.type = PageType::Numbers});
///
/// The application palette has white (0), red and green in group 1, and blue and a glittering gold (4) in group 2.
class TestCore : public TestEngine {
public:
    /// The platform, palette, skin and the three required URLs are filled in where they are empty; the URLs lead to
    /// index.json, server.json and daily.json of the site folder.
    explicit TestCore(ApplicationSupport::ApplicationSettings settings = {}, Platform::HeadlessOptions options = {});

    /// Adds a released, built-in page "page<id>" with its bundle and preview to the library and to "All", and saves.
    std::shared_ptr<Content::Page> AddPage(std::uint32_t id, const SamplePicture& picture = {}) const;
    std::shared_ptr<Content::Page> AddPage(std::uint32_t id, Content::PageType type,
                                           ColoringBook::Serialization::IImageAsset& picture) const;
    /// Makes a series of new pages, as the content update would. The settings must have a storiesContentUrl.
    void AddStory(std::uint32_t id, const std::vector<std::uint32_t>& pageIds, std::int64_t expiration = 0) const;

    /// Loads the page's picture data and makes its saved state the open one, as the coloring screen would.
    void OpenState(const std::shared_ptr<Content::Page>& page);
    /// Does that, colors region 0 with material 1, and saves the state and a black preview.
    void SaveColoring(const std::shared_ptr<Content::Page>& page);

    /// Replaces one of the four scenes, also for later restarts.
    void SetScene(int buildIndex, std::function<void(Platform::Node& root)> build);
    /// Steps a frame, so that the scene is there.
    void LoadScene(int buildIndex);
    /// Keeps the scene list.
    void Restart(const std::function<void()>& meanwhile = {});

    /// A bundle with a picture and a white preview, both named `assetName`.
    static std::string PageBundle(const std::string& assetName, ColoringBook::Serialization::IImageAsset& picture);

private:
    std::vector<Platform::SceneDefinition> scenes;
};

} // namespace Testing
