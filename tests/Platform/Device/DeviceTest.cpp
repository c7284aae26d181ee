/*
 * Exercises the services a device offers to the game: opening links and starting programs, saving
 * pictures, the installation's identifier, calls to Java classes and the start of online services.
 * Each test builds a TestEngine before it touches a service. Results are read from what the
 * services record, such as the launcher's list of commands and the bridge's list of calls, or from
 * files below the engine's folder. Toasts, started programs and routines take effect later, so the
 * tests step the engine before they look.
 */
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/DeviceGallery.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Device/ServicesCore.h"
#include "Platform/Runtime/RoutineGroup.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using testing::_;
using testing::ElementsAre;
using Testing::TestEngine;

TEST(Launcher, OpensOnlyWebAndStoreLinks) {
    TestEngine engine;
    Launcher& launcher = Launcher::Current();
    // Web links need no entry here, but a store scheme is opened only if something is known to
    // handle it.
    launcher.handledSchemes = {"amzn"};
    for (const char* url : {"", "/etc/passwd", "file:///etc/passwd", "--help", "javascript:x()", "ssh://host"})
        EXPECT_FALSE(launcher.OpenLink(url)) << url;

    // A page of the host packaged.invalid is opened as this local file, not as a web address.
    const std::string terms = engine.WriteFile("site/terms.html", "");
    for (const char* url :
         {"https://a.example/x y", "amzn://apps/android?p=a.b", "https://packaged.invalid/terms.html"})
        EXPECT_TRUE(launcher.OpenLink(url)) << url;
    // Exactly three commands also proves that the six refused links left none behind. The space is
    // escaped as %20.
    EXPECT_THAT(launcher.commands,
                ElementsAre(ElementsAre("xdg-open", "https://a.example/x%20y"),
                            ElementsAre("xdg-open", "amzn://apps/android?p=a.b"), ElementsAre("xdg-open", terms)));
}

TEST(Launcher, StoreLinkThatNothingHereTakesIsToldInAToast) {
    TestEngine engine;
    Launcher& launcher = Launcher::Current();
    std::vector<std::string> toasts;
    NativeToast::Shown().Add(Unowned([&](const NativeToast& toast) { toasts.push_back(toast.message); }));
    EXPECT_FALSE(launcher.OpenLink("market://details?id=org.example.app"));
    engine.Step();
    EXPECT_THAT(toasts, ElementsAre("There is no app store here to open this link."));
    // The refusal comes from the scheme alone, before any command is recorded.
    EXPECT_TRUE(launcher.commands.empty());

    // A desktop without the desktop's own helpers has neither a store nor a browser.
    launcher.startsPrograms = true;
    // Copied into a string, because the pointer from getenv may not survive the setenv calls
    // below.
    const std::string path = std::getenv("PATH");
    const ScopeExit restore([&] { ::setenv("PATH", path.c_str(), 1); });
    ::setenv("PATH", (engine.folder / "nothing").c_str(), 1);
    // With PATH leading nowhere, neither the query for a store nor xdg-open can be started, so
    // both kinds of link fail, each with its own toast.
    EXPECT_FALSE(launcher.OpenLink("amzn://apps/android?p=a.b"));
    EXPECT_FALSE(launcher.OpenLink("https://a.example/"));
    engine.Step();
    EXPECT_THAT(toasts, ElementsAre(_, "There is no app store here to open this link.",
                                    "There is no program here to open this link."));

    // With a store set up for the scheme, it is xdg-open's turn.
    const std::filesystem::path query = engine.WriteFile("bin/xdg-mime", "#!/bin/sh\necho \"store.desktop\"\n");
    // Without the right to execute, the script could not be started.
    std::filesystem::permissions(query, std::filesystem::perms::owner_all);
    ::setenv("PATH", (engine.folder / "bin").c_str(), 1);
    EXPECT_TRUE(launcher.HandlesScheme("amzn"));
    EXPECT_THAT(launcher.commands.back(), ElementsAre("xdg-mime", "query", "default", "x-scheme-handler/amzn"));
}

TEST(Launcher, StartsProgramsOnlyWhenSwitchedOnAndWithoutAShell) {
    TestEngine engine;
    Launcher& launcher = Launcher::Current();
    EXPECT_FALSE(launcher.Start({"touch", engine.folder / "too early"}));

    launcher.startsPrograms = true;
    // A shell would split this name at the semicolon and the spaces and expand the rest. One file
    // of exactly this name shows that the argument arrived untouched.
    const std::filesystem::path mark = engine.folder / "a; $(b) *";
    EXPECT_FALSE(launcher.Start({"no-such-program-anywhere"}));
    EXPECT_TRUE(launcher.Start({"touch", mark}));
    // The program runs beside the test, so its file is waited for.
    EXPECT_TRUE(engine.StepUntil([&] { return Files::Exists(mark); }));
    // Checked last, when a wrongly started first program would have had time to leave its mark.
    EXPECT_FALSE(Files::Exists(engine.folder / "too early"));
}

TEST(DeviceGallery, NeverOverwritesAPictureOrLeavesItsFolder) {
    TestEngine engine;
    const std::filesystem::path pictures = Application::Current().picturesFolder;
    EXPECT_EQ(CopyToGallery(engine.WriteFile("owl.jpg", "first"), "Game"), pictures / "Game/owl.jpg");
    // The number goes before the extension, and the first picture keeps its content.
    EXPECT_EQ(CopyToGallery(engine.WriteFile("owl.jpg", "second"), "Game"), pictures / "Game/owl (2).jpg");
    EXPECT_EQ(Files::ReadText(pictures / "Game/owl.jpg"), "first");
    // An album name that leads out of the folder is dropped, and the picture lands in the pictures
    // folder itself. No owl.jpg is there yet, so it gets no number.
    EXPECT_EQ(CopyToGallery(engine.folder / "owl.jpg", "../out"), pictures / "owl.jpg");
    EXPECT_EQ(CopyToGallery("", "Game"), "");
}

TEST(DeviceFacts, IdentifierBelongsToTheInstallation) {
    TestEngine engine;
    const std::string id = DeviceFacts::Current().InstallationId();
    engine.Restart();
    EXPECT_EQ(DeviceFacts::Current().InstallationId(), id);

    // The identifier is stored below the data folder, so losing that folder means a new one.
    engine.Restart([&] { std::filesystem::remove_all(engine.folder / "data"); });
    EXPECT_NE(DeviceFacts::Current().InstallationId(), id);
}

TEST(JavaBridge, ChoosesOverloadsByTypeAndReportsWhatIsMissing) {
    TestEngine engine;
    JavaBridge& bridge = JavaBridge::Current();
    JavaObject& added = bridge.AddClass("com.example.Echo");
    // Both methods share one name; the argument's type alone decides which of them answers.
    added.Define<int>("echo", [](int number) { return number + 1; });
    added.Define<std::string>("echo", [](const std::string& text) { return text + "!"; });

    const JavaRef echo = bridge.FindClass("com.example.Echo");
    EXPECT_EQ(echo->Call<int>("echo", 1), 2);
    EXPECT_EQ(echo->Call<std::string>("echo", "a"), "a!");
    // Calls are recorded with the class name without its package, and with texts in quotes.
    EXPECT_THAT(bridge.calls, ElementsAre("Echo.echo(1)", "Echo.echo(\"a\")"));

    // A bool is not taken for an int, and in the next line the int overload is refused because its
    // result is not a bool.
    EXPECT_THROW(echo->Call("echo", true), JavaError);
    EXPECT_THROW(echo->Call<bool>("echo", 1), JavaError);
    EXPECT_THROW(echo->Get<int>("field"), JavaError);
    EXPECT_THROW((void)bridge.FindClass("com.example.Other"), JavaError);
}

TEST(ServicesCore, AnswersInALaterFrameAsScripted) {
    TestEngine engine;
    RoutineGroup routines;
    routines.Start(ServicesCore::Initialize("production"));
    // Starting the routine changes nothing yet; the environment is set during the next step.
    EXPECT_EQ(ServicesCore::Current().environment, "");
    engine.Step();
    EXPECT_EQ(ServicesCore::Current().environment, "production");

    // The scripted failure is thrown inside the routine, so it surfaces in the engine's log and
    // not at the call.
    ServicesCore::Current().failure = "offline";
    routines.Start(ServicesCore::Initialize("production"));
    engine.Step();
    EXPECT_THAT(engine.log.TakeExceptions(), ElementsAre(testing::HasSubstr("offline")));
}

} // namespace
