/*
 * Checks the life of a saved picture in ImageStateManager: coloring changes the open state, Save
 * writes it with an optional preview, and a later OpenState restores it. The fixture opens a page
 * of three regions, and Reopen restarts the game to force a read from disk. Other tests damage the
 * file, make writes fail or share previews between owners, to pin down what is kept, repaired or
 * retried.
 */
#include "Core/Game/GameFeature.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Runtime/Frame.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace ColoringBook::Saves {
namespace {

using namespace Platform;
using Content::Library;
using testing::ElementsAre;

class SavedPicture : public testing::Test {
protected:
    static ISavedImageState& State() { return ImageStateManager::State(); }

    static std::vector<int> Materials() {
        return {State().GetRegion(0).m, State().GetRegion(1).m, State().GetRegion(2).m};
    }

    // Lists the regions in the order in which the history replays them, which can include steps
    // added to complete it.
    static std::vector<int> ReplayedRegions() {
        std::vector<int> regions;
        for (const ColoringHistoryEntry& step : State().GetColoringHistory())
            regions.push_back(int(step.RegionID));
        return regions;
    }

    /// Starts the game again and opens the page, after replacing its save if a text is given.
    void Reopen(std::optional<std::string_view> save = {}) {
        // The restart rebuilds the library, so the page has to be fetched again before its path or
        // state is used.
        game.Restart();
        page = Library::Pages().Get(1);
        if (save)
            game.WriteFile(ImageStateManager::GetSaveGamePath(*page), *save);
        game.OpenState(page);
    }

    Testing::TestCore game;
    // Needs game to be constructed first, so it must stay declared after it.
    std::shared_ptr<Content::Page> page = game.AddPage(1, {.columns = 3, .rows = 1});
};

TEST_F(SavedPicture, IsWrittenUnderTheDigestOfItsAliasAndReadBack) {
    page->alias = "abc";
    // Without this the alias would be lost in the restart, and Reopen would look for the save
    // under another name.
    Library::Save(Content::Shelf::Pages);
    game.OpenState(page);
    ImageStateManager::Update(2, -3, Color32::Rgb(0x102030));
    ImageStateManager::Update(0, 4, Color32::Rgb(0x102030));
    State().SetFillsAvailable(0);
    ImageStateManager::Save(nullptr);

    // History is in playing order, region 2 before region 0, while regions and colors go by index
    // with 0 and black for the untouched region. The "Granted" flags tell used-up fills from fills
    // never given, which is why 0 survives the reopening.
    EXPECT_EQ(Files::ReadText(game.folder / "data/Saves/900150983cd24fb0d6963f7d28e17f72.cbsave"),
              R"({"historyRegions":[2,0],"historyMaterials":[-3,4],"historyColors":["#102030","#102030"],)"
              R"("hintsAvailable":1,"hintsGranted":true,"fillsAvailable":0,"fillsGranted":true,)"
              R"("pouringsAvailable":1,"pouringsGranted":true,)"
              R"("regions":[4,0,-3],"colors":["#102030","#000000","#102030"]})");

    Reopen();
    EXPECT_THAT(Materials(), ElementsAre(4, 0, -3));
    // A negative material keeps its own color in the state; a positive one is colored from the
    // palette.
    EXPECT_EQ(State().GetRegion(2).Color, Color(Color32::Rgb(0x102030)));
    EXPECT_EQ(State().GetRegion(0).Color, Color::Clear()) << "the palette has that color";
    EXPECT_EQ(State().FillsAvailable(), 0);
    EXPECT_EQ(Game::GameFeature::UserProperties().TotalImagesPlayed(), 1);
}

// Opening the page that is already open must not reload it from disk, nor count it as another
// image played.
TEST_F(SavedPicture, ReopeningKeepsWhatIsNotYetSaved) {
    game.OpenState(page);
    ImageStateManager::Update(1, 2, {});
    game.OpenState(page);
    EXPECT_THAT(Materials(), ElementsAre(0, 2, 0));
    EXPECT_EQ(Game::GameFeature::UserProperties().TotalImagesPlayed(), 1);
}

TEST_F(SavedPicture, DamagedFileOpensAsBlankPicture) {
    for (const std::string_view text : {"", "null", R"({"regions":[1,)", R"({"regions":"x"})"}) {
        SCOPED_TRACE(text);
        Reopen(text);
        // Taking the exceptions also empties the log, so the count after the reset below starts
        // from zero.
        EXPECT_THAT(game.log.TakeExceptions(), ElementsAre(testing::HasSubstr(".cbsave")));
        EXPECT_THAT(Materials(), ElementsAre(0, 0, 0));
        EXPECT_EQ(State().FillsAvailable(), 2);

        // Resetting a page with a damaged save logs one more exception but must not throw.
        ImageStateManager::Reset(*page);
        EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    }
}

TEST_F(SavedPicture, SaveOfAnotherPictureIsMadeToFit) {
    // Only four history steps have a material, so the fifth is dropped, as are regions 7 and -1,
    // which do not exist. That leaves 1, 0, and the missing region 2 is put in front: 2, 1, 0.
    Reopen(R"({"regions":[-1,-2],"colors":["#zz"],"hintsAvailable":5,
               "historyRegions":[1,7,-1,0,2],"historyMaterials":[1,1,1,1],"historyColors":["","","","",""]})");
    EXPECT_THAT(Materials(), ElementsAre(-1, -2, 0));
    EXPECT_THAT(ReplayedRegions(), ElementsAre(2, 1, 0));
    EXPECT_EQ(State().HintsAvailable(), 1) << "hints that were never granted start afresh";

    // Regions 3 and 4 do not fit a picture of three and must not show up in the replay.
    Reopen(R"({"regions":[1,2,3,4,5]})");
    EXPECT_THAT(ReplayedRegions(), ElementsAre(2, 1, 0));
}

// Three steps for three regions count as complete, though region 1 is absent. With one step, the
// missing regions are inserted at the front in turn, 0 and then 1, which gives 1, 0, 2.
TEST_F(SavedPicture, HistoryIsCompletedOnlyWhenTheCountsDiffer) {
    game.OpenState(page);
    for (const int region : {2, 2, 0})
        State().UpdateRegion(region, 1);
    EXPECT_THAT(ReplayedRegions(), ElementsAre(2, 2, 0));

    State().Reset();
    State().UpdateRegion(2, 1);
    EXPECT_THAT(ReplayedRegions(), ElementsAre(1, 0, 2));
}

// Spent hints return to 1 after a restart of the picture, but spent fills stay at 0, so restarting
// cannot be used to refill them.
TEST_F(SavedPicture, RestartWipesAllButTheFills) {
    game.SaveColoring(page);
    State().SetHintsAvailable(0);
    State().SetFillsAvailable(0);
    ASSERT_TRUE(ImageStateManager::HasSaveGame(*page));
    const Tracked listener;
    int resets = 0;
    ImageStateManager::OnImageReset().Add(&listener, [&] { ++resets; });

    ImageStateManager::Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ImageStateManager::HasPreview(*page));
    EXPECT_EQ(ImageStateManager::GetSaveGameDate(*page), DateTime::Min());
    Reopen();
    EXPECT_THAT(Materials(), ElementsAre(0, 0, 0));
    EXPECT_EQ(State().HintsAvailable(), 1);
    EXPECT_EQ(State().FillsAvailable(), 0);
}

TEST_F(SavedPicture, FailedWriteLeavesTheOldSaveWholeAndIsMadeAgainAtTheNextCheckpoint) {
    game.SaveColoring(page);
    const std::string oldSave = Files::ReadText(ImageStateManager::GetSaveGamePath(*page));
    const std::string oldPreview = Files::ReadText(ImageStateManager::GetPreviewPath(*page));
    std::vector<std::string> toasts;
    NativeToast::Shown().Add(Unowned([&](const NativeToast& toast) { toasts.push_back(toast.message); }));
    bool full = true;
    // The hook reads full by reference, so clearing that flag later frees the disk without
    // installing another hook.
    Files::FailWrites([&](Files::WriteStep step, const Files::Path& file) {
        return full && step == Files::WriteStep::Write && file.parent_path().filename() == "Saves";
    });

    ImageStateManager::Update(1, 2, {});
    ImageStateManager::Save(std::make_shared<GpuTexture>(Bitmap(8, 8, Color::White())));
    Phases().Checkpoint.Raise();
    // Changed after the failed save and never saved explicitly; the retry must still include it,
    // giving 1, 2, 3 at the end.
    ImageStateManager::Update(2, 3, {});
    game.Step();
    EXPECT_THAT(game.log.TakeExceptions(), testing::Each(testing::HasSubstr("No space left on device")));
    EXPECT_EQ(Files::ReadText(ImageStateManager::GetSaveGamePath(*page)), oldSave);
    EXPECT_EQ(Files::ReadText(ImageStateManager::GetPreviewPath(*page)), oldPreview);
    // Several attempts have failed by now, but the player is told once.
    EXPECT_THAT(toasts, ElementsAre("The picture cannot be saved: the disk is full."));

    full = false;
    Phases().Checkpoint.Raise();
    EXPECT_FALSE(ImageStateManager::HasUnsavedFiles());
    EXPECT_NE(Files::ReadText(ImageStateManager::GetPreviewPath(*page)), oldPreview);
    Reopen();
    EXPECT_THAT(Materials(), ElementsAre(1, 2, 3));
    EXPECT_EQ(ImageStateManager::LoadPagePreview(*page, 1)->Pixels().At(0, 0), Color32(Color::White()));
}

TEST_F(SavedPicture, StateThatWaitsToBeWrittenIsTheOneThatOpens) {
    game.OpenState(page);
    Files::FailWrites([](Files::WriteStep step, const Files::Path&) { return step == Files::WriteStep::Write; });
    ImageStateManager::Update(0, 5, {});
    ImageStateManager::Save(nullptr);
    EXPECT_TRUE(ImageStateManager::SavedStateExists(*page));
    // Opening another page replaces the open state, so the return to the first page can get its 5
    // only from the save still waiting in memory.
    game.OpenState(game.AddPage(2, {.columns = 1, .rows = 1}));
    game.OpenState(page);
    EXPECT_THAT(Materials(), ElementsAre(5, 0, 0));
    // Lets the waiting save go through before the fixture is torn down, then takes the logged
    // failures.
    Files::FailWrites({});
    Phases().Checkpoint.Raise();
    game.log.TakeExceptions();
}

TEST_F(SavedPicture, PreviewIsSharedUntilItsLastOwnerLeaves) {
    game.SaveColoring(page);
    // Held weakly, because a shared pointer here would keep the texture alive and hide whether the
    // last unload frees it.
    const std::weak_ptr<GpuTexture> first = ImageStateManager::LoadPagePreview(*page, 1);
    EXPECT_EQ(ImageStateManager::LoadPagePreview(*page, 2), first.lock());
    // Owner 3 never loaded the preview, so its unload reports false and releases nothing.
    EXPECT_FALSE(ImageStateManager::UnloadPagePreview(*page, 3));
    EXPECT_TRUE(ImageStateManager::UnloadPagePreview(*page, 1));
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(ImageStateManager::UnloadPagePreview(*page, 2));
    EXPECT_TRUE(first.expired());
}

// Owner 1 still holds the former preview when a new one is saved; owner 2 must get the new white
// picture, not the shared old one.
TEST_F(SavedPicture, OwnerThatNeverLeftDoesNotPinAnOldPreview) {
    game.SaveColoring(page);
    ImageStateManager::LoadPagePreview(*page, 1);
    ImageStateManager::SavePreview(GpuTexture(Bitmap(8, 8, Color::White())));
    EXPECT_EQ(ImageStateManager::LoadPagePreview(*page, 2)->Pixels().At(0, 0), Color32(Color::White()));
}

} // namespace
} // namespace ColoringBook::Saves
