/*
 * Checks two locks that keep an action behind a question: a subtraction with answer buttons, and a
 * digit named by a word. The tests hand over an action or a link, press wrong and right buttons,
 * and look at what got through. The subtraction appears where the game is set up as family
 * friendly, while the default setup lets the action pass.
 */
#include "Platform/Device/Launcher.h"
#include "SharedUI/Gate/ChildLockPanel.h"
#include "SharedUI/Gate/ParentalGateController.h"
#include "SharedUI/Layout/Widgets.h"
#include "Support/SharedUI/TestPopups.h"

#include <gmock/gmock.h>

#include <set>

namespace UI {
namespace {

using namespace Platform;
using Testing::IsShown;
using Testing::TestPopups;

int AnswerToTheQuestion() {
    const std::string question = TestPopups::TextOf("Question");
    EXPECT_THAT(question, testing::MatchesRegex("[0-9]+-[0-9]+=\\?"));
    // stoi stops at the first character that cannot belong to the number, so "12-5=?" gives 12
    // and, from past the minus, 5.
    return std::stoi(question) - std::stoi(question.substr(question.find('-') + 1));
}

TEST(ParentalGate, LetsAnActionThroughOnceWhereTheBuildIsNotForFamilies) {
    TestPopups game;
    game.ReturnToMenu();
    int runs = 0;
    ParentalGateController::Guard({&game, [&] { ++runs; }});
    ParentalGateController::Instance()->Toggle();
    game.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsShown("Question"));
}

TEST(ParentalGate, OpensOnlyToTheRightAnswerEvenAfterASceneChange) {
    TestPopups game({.familyFriendly = true});
    game.ReturnToMenu();
    ParentalGateController::OpenLink("https://example.org/");
    // The scene changes while the link is still waiting for an answer; it must go on waiting, with
    // one controller and not two.
    game.ReturnToMenu();
    EXPECT_EQ(Scene::FindAll<ParentalGateController>().size(), 1u);

    std::set<int> answers;
    for (int attempt = 0; attempt < 200; ++attempt) {
        answers.insert(AnswerToTheQuestion());
        // The remainder turns each answer from 1 to 8 into a wrong one: 3 gives 4, and 8 gives 1.
        game.Press(fmt::format("Answer{}", AnswerToTheQuestion() % 8 + 1));
    }
    EXPECT_THAT(answers, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(Launcher::Current().openedLinks.empty());

    game.Press(std::to_string(AnswerToTheQuestion()));
    EXPECT_THAT(Launcher::Current().openedLinks, testing::ElementsAre("https://example.org/"));
    EXPECT_FALSE(IsShown("Question"));
}

TEST(ParentalGate, TheBackdropAndTheCrossCloseItButTheCardDoesNot) {
    TestPopups game({.familyFriendly = true});
    game.ReturnToMenu();
    const Callback<> forbidden = [] { ADD_FAILURE(); };

    ParentalGateController::Guard(forbidden);
    game.Step();
    game.Press("Question");
    EXPECT_TRUE(IsShown("Question"));
    // The corner of the screen is outside the card, so this tap meets the backdrop.
    game.Tap({5, 5});
    EXPECT_FALSE(IsShown("Question"));

    ParentalGateController::Guard(forbidden);
    game.Step();
    game.Press("CloseGate");
    EXPECT_FALSE(IsShown("Question"));
}

ChildLockPanel& BuildChildLock(Node& parent) {
    const Element screen = PortraitScreen(parent, "ChildLock").AsColumn();
    auto& panel = screen.Add<ChildLockPanel>();
    panel.TaskText = Label(screen, "Task");
    panel.CloseButton = TextButton(screen, "Close", "Close");
    for (std::size_t digit = 0; digit < panel.Buttons.size(); ++digit)
        panel.Buttons[digit] = TextButton(screen, ChildLockPanel::Digits[digit], std::to_string(digit));
    return panel;
}

TEST(ChildLock, OpensOnlyToTheDigitThatItNames) {
    TestPopups game;
    ChildLockPanel& panel = Instantiate(BuildChildLock, Scene::Root());
    int runs = 0;
    panel.Show({&game, [&] { ++runs; }});
    game.Step();
    const std::string task = game.TextOf("Task");
    // The task is read once, so the right digit at the end also depends on wrong ones leaving the
    // question as it was.
    const auto isAsked = [&](std::string_view word) { return task == fmt::format("Press button \"{}\"", word); };

    for (const std::string_view word : ChildLockPanel::Digits)
        if (!isAsked(word))
            game.Press(word);
    EXPECT_EQ(runs, 0);

    // Without a match find_if would return the end, which must not be dereferenced.
    ASSERT_TRUE(std::ranges::any_of(ChildLockPanel::Digits, isAsked));
    game.Press(*std::ranges::find_if(ChildLockPanel::Digits, isAsked));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsShown("Task"));
}

} // namespace
} // namespace UI
