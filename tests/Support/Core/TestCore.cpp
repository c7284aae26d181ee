/*
 * Gives the core of the game the resource files it reads, and fills its library with pages that
 * have real bundles. The constructor writes the files and registers four empty scenes, which
 * SetScene can replace one by one. Both forms of AddPage end in the one that writes the bundle and
 * then enters the page in the library. OpenState and SaveColoring take such a page further, to an
 * open state and a saved coloring.
 */
#include "Support/Core/TestCore.h"

#include "Core/Saves/ImageStateManager.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;
using ApplicationSupport::ApplicationSettings;
using ColoringBook::Saves::ImageStateManager;
using ColoringBook::Serialization::IImageAsset;
using Content::Library;

namespace {

// Ids 0 to 3 have the same colors as the sample pictures' palette, so a material id means the same
// color in both. Only id 4 uses the starshine shader.
constexpr std::string_view TEST_PALETTE = R"({"name": "default", "materials": [
    {"id": 0, "groupID": 1, "mainColor": "#ffffff", "shaderName": "Unlit/SolidColor"},
    {"id": 1, "groupID": 1, "mainColor": "#ff0000", "shaderName": "Unlit/SolidColor"},
    {"id": 2, "groupID": 1, "mainColor": "#00ff00", "shaderName": "Unlit/SolidColor"},
    {"id": 3, "groupID": 2, "mainColor": "#0000ff", "shaderName": "Unlit/SolidColor"},
    {"id": 4, "groupID": 2, "mainColor": "#ffcc00", "shaderName": "Unlit/StarshineColored"}]})";

// One prototype for each shader named in the test and sample palettes. The negative ids cannot
// clash with those of palette materials.
constexpr std::string_view TEST_PROTOTYPES = R"({"materials": [
    {"id": -1001, "groupID": -1, "mainColor": "#ffffff", "shaderName": "Unlit/SolidColor"},
    {"id": -1002, "groupID": -1, "mainColor": "#ffffff", "shaderName": "Unlit/StarshineColored"},
    {"id": -1004, "groupID": -1, "mainColor": "#ffffff", "shaderName": "Unlit/VertexColor"}]})";

constexpr std::string_view TEST_SKIN = R"({"colors": [
    {"code": "BG", "color": "#fbf7f0"}, {"code": "TEXT_DARK", "color": "#2b2733"},
    {"code": "TEXT_MEDIUM", "color": "#6f6879"}, {"code": "TEXT_LIGHT", "color": "#ffffff"},
    {"code": "ACCENT_DARK", "color": "#4b32b8"}, {"code": "ACCENT_LIGHT", "color": "#7657ec"}]})";

constexpr std::string_view TEST_STRINGS =
    R"({"hintPerVideoDescription": "Get {0} more", "fillsPerVideoDescription": "Get more fills"})";

// Fills only what is empty, so a value that the test has set wins. Names under .invalid are
// reserved and never resolve, so these addresses reach no real server.
ApplicationSettings WithRequiredSettings(ApplicationSettings settings) {
    const auto fill = [](std::string& setting, std::string_view value) {
        if (setting.empty())
            setting = value;
    };
    fill(settings.platform, ApplicationSupport::ApplicationPlatform::ANDROID);
    fill(settings.palette, "default");
    fill(settings.skin, "default");
    fill(settings.contentUpdateURL, "https://packaged.invalid/index.json");
    fill(settings.externalSettingsURL, "https://packaged.invalid/server.json");
    fill(settings.dailyContentUrl, "https://packaged.invalid/daily.json");
    return settings;
}

} // namespace

TestCore::TestCore(ApplicationSettings settings, HeadlessOptions options) : TestEngine(options) {
    WriteFile("resources/settings.json", ApplicationSettings::ToJSON(WithRequiredSettings(std::move(settings))));
    WriteFile("resources/soundtrack.json", "{}");
    WriteFile("resources/Palettes/default.json", TEST_PALETTE);
    WriteFile("resources/MaterialPrototypes/material_prototypes.json", TEST_PROTOTYPES);
    WriteFile("resources/Skins/default.json", TEST_SKIN);
    WriteFile("resources/Localization/en.json", TEST_STRINGS);

    // The position in this list is the build index that SetScene and LoadScene take.
    for (const char* name : {"Start", "Menu", "Game", "GuidedGame"})
        scenes.push_back({name, [](Node&) {}});
    Scene::SetBuildList(scenes);
}

std::shared_ptr<Content::Page> TestCore::AddPage(std::uint32_t id, const SamplePicture& picture) const {
    return AddPage(id, picture.type, *picture.Build());
}

std::shared_ptr<Content::Page> TestCore::AddPage(std::uint32_t id, Content::PageType type, IImageAsset& picture) const {
    // Id 7 gives the name "page7", the bundle "content.page7" and the texture id 71, so different
    // small ids never share a file or a texture.
    const std::string name = fmt::format("page{}", id);
    const std::string bundle = "content." + name;
    WriteFile("streaming/Bundles/" + bundle, PageBundle(name, picture));

    const auto page = std::make_shared<Content::Page>(id, name, bundle, id * 10 + 1);
    page->type = int(type);
    page->hasCachedImageData = page->hasCachedPreview = true;
    Library::Textures().Add(std::make_shared<Content::Texture>(Content::Texture{page->textureID, page->resource}));
    Library::Pages().Add(page);
    Library::Books().BookAll()->AddPage(id);
    page->UpdatePageStatus();
    // Saved last, when the page, its texture and its place in the book are all entered.
    Library::Save(Content::Shelf::Pages | Content::Shelf::Textures | Content::Shelf::Books);
    return page;
}

void TestCore::AddStory(std::uint32_t id, const std::vector<std::uint32_t>& pageIds, std::int64_t expiration) const {
    Library::Comics().Add(std::make_shared<Content::Stories>(Content::Stories{id, "Story", pageIds, expiration}));
    // AddPage puts every page into the book of all pages, so a story's pages have to be moved from
    // there into the stories' book.
    for (const std::uint32_t pageId : pageIds) {
        AddPage(pageId)->MarkAsStories();
        Library::Books().BookAll()->RemovePage(pageId);
        Library::Books().Stories()->AddPage(pageId);
    }
}

void TestCore::OpenState(const std::shared_ptr<Content::Page>& page) {
    // The callback writes to arrived by reference and is tied to the receiver, so both must live
    // until the wait is over.
    const Tracked receiver;
    bool arrived = false;
    page->LoadImageDataAsync<IImageAsset>(NextInstanceId(), {&receiver, [&] { arrived = true; }});
    EXPECT_TRUE(StepUntil([&] { return arrived; }));
    // Runs after the wait, because the state is made for a page whose picture data have arrived.
    ImageStateManager::CreateOrLoad(page);
}

// Leaves the page with region 0 in material 1, which is red, and a black preview of 8 by 8. The
// update goes to the state that OpenState has just made current.
void TestCore::SaveColoring(const std::shared_ptr<Content::Page>& page) {
    OpenState(page);
    ImageStateManager::Update(0, 1, Color(1, 0, 0));
    ImageStateManager::Save(std::make_shared<GpuTexture>(Bitmap(8, 8, Color::Black())));
}

void TestCore::SetScene(int buildIndex, std::function<void(Node&)> build) {
    // Throws for an index outside the list. The changed list is then handed over whole, and the
    // new builder counts from the next load of that scene.
    scenes.at(buildIndex).build = std::move(build);
    Scene::SetBuildList(scenes);
}

void TestCore::LoadScene(int buildIndex) {
    Scene::Load(buildIndex);
    // The step gives the engine a frame in which to carry out the load.
    Step();
}

void TestCore::Restart(const std::function<void()>& meanwhile) {
    TestEngine::Restart(meanwhile);
    // The list is registered again for the restarted engine. Builders given to SetScene are kept
    // in it, so they survive the restart.
    Scene::SetBuildList(scenes);
}

std::string TestCore::PageBundle(const std::string& assetName, IImageAsset& picture) {
    BundleWriter writer;
    writer.Add(assetName, picture);
    // The preview has the same name as the picture, so one name finds both in the bundle.
    writer.AddTexture(assetName, Bitmap(8, 8, Color::White()));
    // Copies the bytes into a string of its own, as the finished data may last no longer than this
    // statement.
    return std::string(AsText(writer.Finish()));
}

} // namespace Testing
