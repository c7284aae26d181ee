/*
 * Follows a new player through the first day, using the gallery alone to get into pictures. The
 * tests accept the terms, look through the books, finish one picture of each kind and earn a level
 * and achievements. They note what the game shows or holds, restart it and compare. The order of
 * the steps matters, since levels and achievement counts build up from one picture to the next.
 */
#include "Core/Content/Library.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Platform/Network/HttpClient.h"
#include "Playthroughs/Journeys/Journey.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using namespace testing;
using LevelSystem::ExperienceService;

constexpr int OWL = 101, STRAWBERRY = 104, LIGHTHOUSE = 105, CUPCAKE = 110, LADYBIRD = 118;

TEST(FirstDay, TermsStandBetweenANewPlayerAndEveryBookOfTheGallery) {
    Journey game;
    game.Arrive();
    ASSERT_TRUE(game.SoonSees("Accept"));
    EXPECT_FALSE(game.CanPress("Animals"));
    game.Press("Accept");

    for (const char* alias : {"Stories", "Animals", "Cozy", "Mandalas", "Ocean", "Pixels", "Places"}) {
        game.OpenBook(alias);
        for (const std::uint32_t page : Content::Library::Books().Get(alias)->PagesIDs())
            EXPECT_TRUE(game.FindTile(int(page))) << alias << " " << page;
    }
    // The loop ended in "Places", so that is the book searched here. A tile that is missing is
    // reported after scrolling the book both ways.
    EXPECT_FALSE(game.FindTile(OWL)) << "it is not one of the places";
    EXPECT_FALSE(HttpClient::Current().UsedRemoteServer());
    EXPECT_THAT(game.log.Lines(LogLevel::Error), IsEmpty());
}

TEST(FirstDay, EachKindIsFinishedReplayedAndSavedAndAllIsThereAfterARestart) {
    Journey game;
    game.Arrive({"Accept"});

    std::map<int, std::vector<int>> work;
    std::vector<int> kinds;
    for (const int page : {CUPCAKE, LIGHTHOUSE, LADYBIRD, STRAWBERRY}) {
        SCOPED_TRACE(page);
        game.OpenTile(page);
        game.FinishPicture();
        kinds.push_back(game.Picture().kind);
        work[page] = game.Picture().materials;

        game.StepSeconds(2);
        game.Press("Replay");
        EXPECT_TRUE(game.SoonSees("Skip"));
        ASSERT_TRUE(game.SoonSees("ReplayAgain", 60));
        // A replay paints the picture anew on the screen, but must leave the stored colors as they
        // were.
        EXPECT_EQ(game.Picture().materials, work[page]);

        game.Press("Save");
        EXPECT_TRUE(game.SoonSees("Image saved to Gallery!"));
        game.Leave();
    }
    // The kinds come in the order of the page list above: cupcake 1, lighthouse 2, ladybird 3,
    // strawberry 4.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4));
    const std::filesystem::recursive_directory_iterator exported(game.folder / "pictures");
    EXPECT_EQ(std::ranges::count_if(exported, [](const auto& entry) { return entry.is_regular_file(); }), 4);

    game.OpenTile(OWL);
    game.ChooseColor(game.Picture().targets[0]);
    game.Paint(0);
    work[OWL] = game.Picture().materials;
    // Makes sure that the tap did color region 0; an untouched owl would make the comparison after
    // the restart meaningless.
    ASSERT_NE(work[OWL][0], 0);
    const int experience = ExperienceService::Experience();

    game.ComeBack(); // Closed with the owl still open.
    EXPECT_FALSE(game.Sees("Accept"));
    EXPECT_EQ(ExperienceService::Experience(), experience);
    for (const auto& [page, materials] : work) {
        SCOPED_TRACE(page);
        // The owl was begun but not finished, so it is looked for among all pictures, and the
        // finished four among the player's own.
        game.OpenBook(page == OWL ? "All" : "My Artworks");
        game.OpenTile(page);
        EXPECT_EQ(game.Picture().materials, materials);
        // Of the five, the strawberry, the lighthouse and the ladybird reopen on their completion
        // screen. The owl is unfinished, and the cupcake is of the plain kind 1.
        EXPECT_EQ(game.Sees("Replay"), page != OWL && page != CUPCAKE) << "a plain picture can be colored further";
        game.Leave();
    }
    EXPECT_THAT(game.log.Lines(LogLevel::Error), IsEmpty());
}

TEST(FirstDay, AchievementIsAnnouncedAtOnceAndANewLevelBackInTheGallery) {
    Journey game;
    game.Arrive({"Accept"});
    const std::string praise = "Well done! You have reached 1 level!";
    game.OpenTile(LADYBIRD);
    game.FinishPicture();
    // The level is reached with this picture, but its praise has to wait until the player is back
    // in the gallery.
    EXPECT_FALSE(game.SoonSees(praise, 5));
    game.Leave();
    EXPECT_TRUE(game.SoonSees(praise));
    game.StepSeconds(3); // The bar fills first.
    EXPECT_EQ(FindItem("Level").value().text, "1");

    game.OpenTile(LIGHTHOUSE);
    game.FinishPicture();
    EXPECT_TRUE(game.SoonSees("Pictures finished: 2"));
    game.StepSeconds(0.5f);
    // Both texts must be on the screen at this moment, as value() throws for one that is not.
    EXPECT_FALSE(FindItem("Pictures finished: 2").value().rect.Overlaps(FindItem("Beautiful!").value().rect))
        << "the toast hides the praise";

    game.ComeBack();
    // The level was already announced before the restart and must not be announced a second time.
    EXPECT_FALSE(game.SoonSees(praise, 5));
    game.OpenTile(CUPCAKE);
    game.FinishPicture();
    // The ladybird and the lighthouse were finished before the restart, so the cupcake makes
    // three.
    EXPECT_TRUE(game.SoonSees("What a day! You reached 3.")) << "the count goes on after a restart";
}

} // namespace
} // namespace Testing
