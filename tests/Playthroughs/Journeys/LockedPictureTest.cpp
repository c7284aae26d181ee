/*
 * Plays the two places where an ad stands in the player's way: the video that unlocks a picture
 * and the interstitial on the way back to the gallery. Both tests answer the consent questions
 * first, then move the game clock by hand to get past the intervals between ads. The helpers
 * accept either kind of close button.
 */
#include "Platform/Device/MobileAds.h"
#include "Playthroughs/Journeys/Journey.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;

constexpr int LOCKED_PAGE = 123, FREE_PAGE = 110;

/// Which source serves an ad is a matter of chance, so these take whichever comes.
bool AdCovers(const Journey& game) {
    return game.Sees("CloseAd") || game.Sees("CloseCreative");
}

void DismissAd(Journey& game) {
    // Waits until a button can be pressed, whereas AdCovers asks just whether one is to be seen.
    ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("CloseAd") || game.CanPress("CloseCreative"); }));
    game.Press(game.Sees("CloseAd") ? "CloseAd" : "CloseCreative");
    game.StepSeconds(1);
}

void AskForVideo(Journey& game) {
    game.TapTile(LOCKED_PAGE);
    ASSERT_TRUE(game.SoonSees("Locked picture"));
    game.Press("WatchVideo");
    ASSERT_TRUE(game.SoonSees("CloseAd"));
}

TEST(LockedPicture, OpensOnlyAfterAVideoWatchedToItsEndAndThenStaysOpen) {
    const TemporaryFolder folder;
    Journey game({.settings = TestGame::SettingsWithOneAdSource(folder)});
    game.Arrive({"AgeYes", "Consent"});
    game.OpenBook("Cozy");
    // A source is asked once a minute at most, and with no video to show the picture would simply open.
    game.GameClock().Advance(TimeSpan::FromMinutes(2));

    AskForVideo(game);
    game.StepSeconds(FullscreenAd::VIDEO_SECONDS / 2);
    DismissAd(game);
    ASSERT_TRUE(game.IsInMenu());
    // Closing the video halfway leaves the preview of the locked picture open, and it covers the
    // gallery until it is closed.
    game.Press("ClosePreview");

    AskForVideo(game);
    ASSERT_TRUE(game.SoonSees("ContinueAfterAd"));
    game.Step();
    game.Press("ContinueAfterAd");
    game.WaitForPicture();
    EXPECT_EQ(game.Picture().page, LOCKED_PAGE);

    game.ComeBack();
    game.OpenBook("Cozy");
    game.OpenTile(LOCKED_PAGE);
    EXPECT_FALSE(AdCovers(game));
}

TEST(Interstitial, ComesBetweenAPictureAndAGalleryThatStillWorks) {
    Journey game({.settings = TestGame::SettingsWithAds()});
    game.Arrive({"AgeYes", "Consent"});
    game.OpenBook("Cozy");
    // Presses Back itself, because Leave would go on to Arrive before there was a chance to look
    // for the ad. Arrive follows once the ad is gone.
    const auto visitShowsAd = [&] {
        game.OpenTile(FREE_PAGE);
        game.Press("Back");
        game.StepSeconds(1);
        const bool shown = AdCovers(game);
        if (shown)
            DismissAd(game);
        game.Arrive();
        return shown;
    };

    EXPECT_TRUE(visitShowsAd());
    EXPECT_FALSE(visitShowsAd()) << "too soon after the last";
    game.GameClock().Advance(TimeSpan::FromMinutes(3));
    EXPECT_TRUE(visitShowsAd());
    EXPECT_TRUE(game.SoonSees("AdBanner"));
    // OpenBook throws if the tab cannot be tapped, so this line is itself the check that the
    // gallery still works.
    game.OpenBook("Animals");
}

} // namespace
} // namespace Testing
