/*
 * Puts pictures into the test library, opens them in the bare scene and colors them with taps on
 * the screen. Opening runs from Add through BeginOpening, which loads the scene and waits for its
 * view, to Open, which waits until taps are accepted. View, Picture and Region look their objects
 * up on each call, so they need a scene that BareColoringView has built, and references from them
 * should not be kept across a scene change.
 */
#include "Support/Coloring/TestEasel.h"

#include "Coloring/Effects/PictureLooks.h"
#include "Coloring/Images/ImageLoader.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Platform/Physics/PolygonCollider.h"

#include <cctype>
#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;
using namespace ColoringBook;
using Content::PageType;
using Game::GameManager;
using Game::SceneService;

TestEasel::TestEasel(HeadlessOptions options) : TestCore({}, options) {
    Effects::RegisterPictureLooks();
    // Both game scenes get the same builder, so it does not matter which of them the selected page
    // leads to.
    SetScene(SceneService::GAME_SCENE_INDEX, BareColoringView::BuildScene);
    SetScene(SceneService::GUIDED_GAME_SCENE_INDEX, BareColoringView::BuildScene);
}

TestEasel::ImageData TestEasel::Row(PageType type, const std::vector<int>& targets) {
    if (type == PageType::Pixel) {
        std::string row;
        // Targets {1, 2} become the row "12". One character holds one target, so a target must be
        // from 0 to 9.
        for (int target : targets)
            row += char('0' + target);
        return Pixels({row});
    }

    const ImageData data = SamplePicture{.type = type, .columns = int(targets.size()), .rows = 1}.Build();
    // The targets are changed with authoring switched on, as when a sample is built, and the
    // former value is put back afterwards.
    const bool wasAuthoring = std::exchange(Application::Current().isAuthoring, true);
    // Replaces the sample's own targets, indexed by region id. A region of neither kind keeps what
    // it has, so for such a picture only the number of targets matters.
    for (const auto& region : data->GetRegions()) {
        if (auto* numbered = dynamic_cast<Serialization::RegionAssetWithNumber*>(region.get()))
            numbered->SetPredefinedMaterial(targets[region->ID()]);
        if (auto* matched = dynamic_cast<Serialization::RegionAssetWithTargetColor*>(region.get()))
            matched->SetTargetMaterial(targets[region->ID()]);
    }
    Application::Current().isAuthoring = wasAuthoring;
    return data;
}

TestEasel::ImageData TestEasel::Pixels(const std::vector<std::string>& rows) {
    // An empty sample brings the palette.
    const auto data = std::dynamic_pointer_cast<Serialization::PixelImageAsset>(
        SamplePicture{.type = PageType::Pixel, .columns = 0, .rows = 0}.Build());
    // The first row sets the width. No rows at all, or a later row that is shorter, make at()
    // throw, and what a longer row has beyond the width is ignored.
    data->SetWidth(int(rows.at(0).size()));
    data->SetHeight(int(rows.size()));
    // Walks from the bottom row up. For {"12", "3."} it adds the 3 first, skips the gap, and then
    // adds the 1 and the 2 above.
    for (int y = 0; y < data->Height(); ++y)
        for (int x = 0; x < data->Width(); ++x)
            if (const char cell = rows[data->Height() - 1 - y].at(x); std::isdigit(cell))
                data->AddRegion(data->PositionFromCoordinates(x, y), cell - '0', UNCOLORED_CELL);
    return data;
}

int TestEasel::Add(PageType type, const ImageData& data) {
    return int(AddPage(++lastPageId, type, *data)->id);
}

void TestEasel::BeginOpening(int pageId) {
    ListenToSounds();
    // Must be set before the scene loads, because BuildScene takes the picture's type from the
    // page to open.
    GameManager::Instance().SelectedPageId = pageId;
    LoadScene(SceneService::GetCurrentGameSceneIndex());
    // While dataLoaded is empty it does not compare equal to false, so the wait goes on until a
    // result is in.
    EXPECT_TRUE(StepUntil([&] { return View().stateLoaded || View().dataLoaded == false; }));
}

void TestEasel::Open(int pageId) {
    BeginOpening(pageId);
    // Leaves this method at once if the data failed to load, as such a picture would never become
    // ready.
    ASSERT_TRUE(View().stateLoaded);
    EXPECT_TRUE(StepUntil([&] { return Picture().ReadyToColor(); }));
}

int TestEasel::OpenRow(PageType type, const std::vector<int>& targets) {
    Open(Add(type, Row(type, targets)));
    return lastPageId;
}

int TestEasel::OpenPixels(const std::vector<std::string>& rows) {
    Open(Add(PageType::Pixel, Pixels(rows)));
    return lastPageId;
}

void TestEasel::Leave() {
    GameManager::GoToMenuScene();
    Step();
}

BareColoringView& TestEasel::View() const {
    return Handle<Node>(Scene::Root().FindChild("View"))->Require<BareColoringView>();
}

AbstractImage& TestEasel::Picture() const {
    return View().loader->Image();
}

IRegion& TestEasel::Region(int id) const {
    return *Handle<IRegion>(Picture().GetRegion(id));
}

std::vector<int> TestEasel::Materials() const {
    std::vector<int> materials;
    for (int id = 0; id < Picture().RegionsCount(); ++id)
        materials.push_back(Region(id).Material());
    return materials;
}

// Depends on where the camera is now, so the point must be asked for again after a pan or zoom.
Vec2 TestEasel::PointOf(int region) const {
    return View().camera->Camera().WorldToScreen(Region(region).Collider().WorldBounds().center);
}

// The event carries the old material and the new one, so it has to be raised before the active
// material changes.
void TestEasel::Select(int material) {
    View().ColorSelected.Raise(MaterialManager::Active(), material);
    MaterialManager::SetActive(material);
}

void TestEasel::Paint(int region, int material) {
    Select(material);
    TapRegion(region);
}

// The clips' names are what TakeSounds returns. The last call throws away what was recorded
// earlier, since the same recorder serves every opening.
void TestEasel::ListenToSounds() {
    Audio::SFXContainer& clips = Audio::SFXManager::Instance()->SfxContainer;
    clips.AreaColored = SilentClip("AreaColored", 0.01);
    clips.OneOfColorsCompleted = SilentClip("OneOfColorsCompleted", 0.01);
    clips.Error = SilentClip("Error", 0.01);
    IAudioOutput::Install(audio);
    TakeSounds();
}

// The recording is never cleared; soundsTaken marks how far it was read. With one sound taken and
// three recorded, this returns the second and third and moves the mark to 3.
std::vector<std::string> TestEasel::TakeSounds() {
    const std::vector<std::string> names = audio->Names();
    return {names.begin() + std::ptrdiff_t(std::exchange(soundsTaken, names.size())), names.end()};
}

} // namespace Testing
