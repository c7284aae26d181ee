/*
 * Lets a random player loose on the game, once with the default options and once with ads in the
 * settings. After each input the exceptions that the game has logged are collected, and at regular
 * intervals the player must also find the way back to the gallery. The first failure ends the run
 * with a screenshot and the player's diary.
 */
#include "Playthroughs/Safety/RandomPlayer.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Storage/Files.h"
#include "Playthroughs/Safety/Habits.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

/// RANDOM_PLAYER_INPUTS and RANDOM_PLAYER_SEED set the length of a run and its seed.
void PlayAtRandom(App::Options options) {
    constexpr int INPUTS_BETWEEN_RETURNS = 200;
    const int inputs = NumberFromEnvironment("RANDOM_PLAYER_INPUTS", 1000);
    const int seed = NumberFromEnvironment("RANDOM_PLAYER_SEED", 1);

    TestGame game(std::move(options));
    RandomPlayer player(game, seed);
    game.Step();
    for (int input = 1; input <= inputs; ++input) {
        player.Act();
        // The order of the operands matters: FindTheWayBack makes inputs of its own, so it runs
        // only on multiples of 200, five times in a run of 1000.
        const bool trapped = input % INPUTS_BETWEEN_RETURNS == 0 && !player.FindTheWayBack();
        const std::vector<std::string> exceptions = game.log.TakeExceptions();
        if (trapped || !exceptions.empty()) {
            const std::string screenshot = fmt::format("{}random-player-{}.png", testing::TempDir(), seed);
            Platform::Files::Write(screenshot, Platform::EncodePng(game.Screenshot()));
            FAIL() << fmt::format("Seed {}, input {}: {}{}\nSee {}. The player last did this:\n{}", seed, input,
                                  trapped ? "there is no way back. " : "", exceptions, screenshot, player.Diary());
        }
        game.log.Clear();
    }
    fmt::print("Buttons tapped: {}\n", player.Presses());
    EXPECT_GT(player.Presses().size(), 20u) << "The player hardly got anywhere";
}

TEST(RandomPlay, BreaksNothingAndIsNeverTrapped) {
    PlayAtRandom({});
}

TEST(RandomPlay, BreaksNothingAndIsNeverTrappedAmongAds) {
    PlayAtRandom({.settings = TestGame::SettingsWithAds()});
}

} // namespace
} // namespace Testing
