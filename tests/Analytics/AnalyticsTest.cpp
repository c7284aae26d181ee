/*
 * Follows events from the reporter to where they leave the game: JSON requests to a loopback
 * server, calls into the Java statistics library and calls of the attribution SDK. The server
 * tests share a fixture whose Sent runs one action, waits for the network to fall quiet and
 * returns the single request as text. Reporter::Init has to come first, since events before it are
 * refused. The last three tests build their own TestCore, because they need other settings or no
 * server.
 */
#include "Analytics/AppsFlyerManager.h"
#include "Analytics/CustomEvent.h"
#include "Analytics/CustomEventReporter.h"
#include "Analytics/LTVClient/LTVClient.h"
#include "Analytics/Statistic/StatisticApi.h"
#include "Core/Mediation/AdPlacement.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/AttributionSdk.h"
#include "Platform/Device/ConsentService.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Storage/SettingsStore.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Analytics::CustomEvent;
using Reporter = Analytics::CustomEventReporter;
using Utility::Velmora::ltv_client_api::LTVClient;
using Utility::Velmora::ltv_client_api::Modules::AdsType;

// Gives each test a server that accepts events and a game whose analytics address points to it.
class AnalyticsServer : public Test {
protected:
    AnalyticsServer() {
        // Paths without a reply of their own are answered too, so a test only sets up the replies
        // that it wants to be different.
        server.ServeOthers({});
        Application::Current().identifier = "org.example.book";
    }

    /// Runs code that sends one request, and gives that as "METHOD path body".
    std::string Sent(const std::function<void()>& send) {
        // Only the growth of the list matters, so earlier requests do no harm. No request and two
        // requests both give the text below, which matches none of the expected strings.
        const std::size_t before = server.Requests().size();
        send();
        Settle();
        if (server.Requests().size() != before + 1)
            return "not one request";
        const LoopbackServer::Request request = server.Requests().back();
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        return request.method + " " + request.path + " " + request.body;
    }

    // The client can be idle before the code that waits for it has seen the answer, hence the two
    // extra frames.
    void Settle() {
        EXPECT_TRUE(game.StepUntil([] { return !HttpClient::Current().Busy(); }));
        game.Step(2);
    }

    static std::string UserId() { return SettingsStore::Current().GetString("IDENTIFIER_FOR_LTV_CLIENT"); }
    // Reads the stored identifier at each call, so expected texts have to be built after Init and
    // follow a change of the stored value. The storeType of 1 belongs to the Amazon platform that
    // the fixture sets.
    static std::string AppInfo() {
        return R"({"userId":")" + UserId() + R"(","packageName":"org.example.book","storeType":1})";
    }

    // Declared before the game, whose settings need the server's address. It is also destroyed
    // after the game, so requests still under way at the end have a server to talk to.
    LoopbackServer server;
    TestCore game{{.platform = "Amazon", .analyticsServerURL = server.Url("/")}};
};

TEST_F(AnalyticsServer, StartCarriesAnIdentifierThatIsKeptForGood) {
    const std::string start = Sent(Reporter::Init);
    EXPECT_THAT(UserId(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(start, "PUT /controller/ApplicationStart " + AppInfo());

    // The replacement is not in the form of 32 hexadecimal digits that a new identifier has. It
    // must be sent as it is, not checked and replaced.
    SettingsStore::Current().SetString("IDENTIFIER_FOR_LTV_CLIENT", "from-an-older-device");
    game.Restart();
    EXPECT_THAT(Sent(Reporter::Init), HasSubstr(R"({"userId":"from-an-older-device")"));
}

TEST_F(AnalyticsServer, PictureEventsBecomeUserActions) {
    Sent(Reporter::Init);
    // The action's id is the category in lower case, an underscore and the picture's id, so
    // "Animals" and "125" give animals_125.
    const auto action = [](const std::string& type, const std::string& id) {
        return R"(PUT /controller/UserAction {"userAppInfo":)" + AppInfo() + R"(,"actionType":")" + type +
               R"(","actionParams":{"actionId":")" + id + R"(","isSuccessful":false}})";
    };
    EXPECT_EQ(Sent([] { Reporter::EventLevelStart("125", 3, "Animals"); }), action("PickImage", "animals_125"));
    // Each character outside ASCII becomes one question mark, not one for each of its bytes: the
    // last character of the category takes three bytes in UTF-8 but gives a single mark.
    EXPECT_EQ(Sent([] { Reporter::EventLevelEnd("1", 3, "Café 猫", 9); }), action("CloseImage", "caf? ?_1"));
    // An empty category keeps the underscore, which gives "_2".
    EXPECT_EQ(Sent([] { Reporter::EventLevelComplete("2", 3, ""); }), action("CompleteImage", "_2"));
    EXPECT_EQ(Sent([] { Reporter::EventLevelShow("3", 0, "A/B"); }), action("ShowImage", "a/b_3"));
    EXPECT_EQ(game.log.Count(R"(CustomEventReporter.EventLevelStart: "125", "3","Animals")"), 1);

    Reporter::EventStart();
    Reporter::EventCategoryOpen("Animals");
    Settle();
    // The start and the four picture events make five. The two events sent just above have no
    // counterpart on this server and add nothing.
    EXPECT_THAT(server.Requests(), SizeIs(5));
}

TEST_F(AnalyticsServer, AdEventsNameTheirTypeAndWhatWasPromoted) {
    Sent(Reporter::Init);
    // Doubled braces stand for literal ones in the format string; the numbered fields take the
    // path, the app's description, the type and the promoted text.
    const auto ad = [](const std::string& path, int type, const std::string& promoted) {
        return Format(R"(PUT /controller/{0} {{"appInfo":{1},"adsType":{2},"urlPlusPackageName":"{3}"}})", path,
                      AppInfo(), type, promoted);
    };
    using enum Ads::AdPlacement;
    for (const auto& row : {std::pair(Interstitial, 0), {Rewarded, 1}, {Banner, 5}})
        EXPECT_EQ(Sent([&] { Reporter::EventAds("adsview", "admob", CustomEvent::GetAdType(row.first), "", ""); }),
                  ad("AdShow", row.second, ""));
    // The network decides here: "rewarded" from crosspromo is type 3, while the same placement
    // from admob is type 1 in the rows above. The address and the package are joined by a plus
    // sign, which is left out when both are empty.
    EXPECT_EQ(Sent([] { Reporter::EventAds("adsclick", "crosspromo", "rewarded", "http://a/b.png", "p.q"); }),
              ad("AdClick", 3, "http://a/b.png+p.q"));
    // A native ad passes its type number on unchanged, and its name is not sent.
    EXPECT_EQ(Sent([] { Reporter::EventNativeAds("adsview", 4, {"Name", "http://a/c.png", "p.r"}); }),
              ad("AdShow", 4, "http://a/c.png+p.r"));
}

TEST_F(AnalyticsServer, RefusedEventsAreLoggedEvenWithLoggingOffAndNotSent) {
    Utility::Logs::DebugLog::SetEnable(false);
    // Comes before any Init on purpose, which causes the first of the two errors.
    Reporter::EventLevelShow("1", 0, "Early");
    LTVClient::Init({});
    // A cross-promotion click needs the package as well as the address, so this one is refused
    // although the client is initialised by now.
    LTVClient::OnClickAds(AdsType::grid_cross_promotion, "http://a/b.png");
    Settle();
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(game.log.Lines(LogLevel::Error),
                ElementsAre("LTVClient : The method Initialize must be called before calling OnUserActions method.",
                            "Incomplete data for cross-promotion , from SHOR or CLICK on Cross Promo"));
}

TEST_F(AnalyticsServer, FailedRequestIsLoggedOnceAndNotRepeated) {
    server.Fail("/controller/ApplicationStart", 500);
    Sent(Reporter::Init);
    // Leaves time for a repeat, which would show as a second request or a second error.
    game.StepSeconds(5);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    // Only the beginning is compared, because the text of the error itself comes from the network
    // code.
    EXPECT_THAT(game.log.Lines(LogLevel::Error),
                ElementsAre(StartsWith("Ex in Put Request ,Url = " + server.Url("/controller/ApplicationStart") +
                                       ", json = " + AppInfo() + ", error = ")));
}

TEST_F(AnalyticsServer, SilentServerDelaysNeitherFramesNorTheExit) {
    server.Serve("/controller/ApplicationStart", {.manner = LoopbackServer::Reply::Manner::Silent});
    Reporter::Init();
    // The clock may start only when the server holds the request; otherwise the restart might have
    // nothing to abandon.
    ASSERT_TRUE(game.StepUntil([&] { return !server.Requests().empty(); }));

    // The client would give up only after several seconds.
    const auto start = std::chrono::steady_clock::now();
    game.Step(5);
    EXPECT_TRUE(HttpClient::Current().Busy());
    // The restart has to drop the open request instead of waiting for it. Real time is measured,
    // as game time would not show a blocked thread.
    game.Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(AnalyticsServer, CreativesListGivesTheReplyOrNothing) {
    // An empty component that only serves as the owner on which the routines run.
    struct Asker : Component {};
    auto& asker = Scene::Root().AddChild("Asker").Add<Asker>();
    const std::string path = "/controller/GetConfigByAppName";
    // The routines write into this string by reference, so it has to outlive them; Sent returns
    // only after the network has gone quiet.
    std::string reply;
    Sent(Reporter::Init);

    server.Serve(path, "creatives");
    EXPECT_EQ(Sent([&] { asker.StartRoutine(LTVClient::GetLocalCreativesList("other.app", true, reply)); }),
              "POST " + path + R"( {"PackageName":"other.app","Store":"Amazon","isHaveFullScreen":true})");
    EXPECT_EQ(reply, "creatives");

    server.Fail(path, 404);
    Sent([&] { asker.StartRoutine(LTVClient::GetLocalCreativesList("", true, reply)); });
    EXPECT_EQ(game.log.Count("Can't GetCreativesList"), 1);
    // This variant takes no app name and sends the running game's own identifier instead.
    EXPECT_THAT(Sent([&] { asker.StartRoutine(LTVClient::GetLocalCreativesListWithoutException(false, reply)); }),
                HasSubstr("org.example.book"));
    // The failure empties the earlier "creatives", so a caller cannot mistake an old list for a
    // new answer.
    EXPECT_EQ(reply, "");
    EXPECT_THAT(game.log.TakeExceptions(), IsEmpty());
    // Differs from the two calls above only in how it fails: the error surfaces as an exception.
    Sent([&] { asker.StartRoutine(LTVClient::GetLocalCreativesListWithException(false, reply)); });
    EXPECT_THAT(game.log.TakeExceptions(), ElementsAre(HasSubstr("Ex in Post Request , Url = ")));
}

TEST(AnalyticsOffline, PackagedHostTakesEventsAndNothingLeavesTheMachine) {
    TestCore game({.analyticsServerURL = "https://packaged.invalid/"});
    Reporter::Init();
    Reporter::EventLevelStart("1", 0, "All");
    // Checked before any frame has run: the packaged host is answered without starting a transfer.
    EXPECT_FALSE(HttpClient::Current().Busy());
    game.Step(5);
    EXPECT_FALSE(HttpClient::Current().UsedRemoteServer());
    EXPECT_THAT(game.log.Lines(LogLevel::Error), IsEmpty());
}

TEST(Statistics, LibraryHearsTheEventsOnlyOnceInstalledAndStarted) {
    TestCore game({.analyticsServerURL = "https://packaged.invalid/", .statisticsURL = "https://packaged.invalid/s"});
    Application::Current().companyName = "Maker";
    // At this point there is no library yet, so installing one afterwards is not enough: the event
    // below goes unheard until Init has run again.
    Reporter::Init();
    Reporter::SetStatisticApi(std::make_shared<Statistic::StatisticApi>());
    Reporter::EventAds("adsview", "admob", "banner", "", "");
    EXPECT_THAT(JavaBridge::Current().calls, IsEmpty());

    Reporter::Init();
    Reporter::EventStart();
    Reporter::EventNativeAds("adsview", 2, {"Name", "http://a/b/c.png", "p"});
    Reporter::EventAds("adsclick", "admob", "banner", "", "");
    Reporter::EventLevelEnd("7", 3, "All", 42);
    // Other calls may be present and the order is free. The arguments are partly reshaped: the
    // picture's address is cut to its file name, c.png, and the level's end passes 42 before 3 and
    // drops the category.
    EXPECT_THAT(JavaBridge::Current().calls,
                IsSupersetOf({R"(StatisticApi.init(Context, "Maker", "https://packaged.invalid/s"))",
                              R"(StatisticApi.eventStart(""))",
                              R"(StatisticApi.eventNativeAds("adsview", 2, "Name", "c.png", "p"))",
                              R"(StatisticApi.eventAds("adsclick", "admob", "banner", "", ""))",
                              R"(StatisticApi.eventLevelEnd("7", 42, 3))"}));
}

TEST(Attribution, StartsByTheConsentRuleAndNeverLogsItsKey) {
    using Analytics::AppsFlyerManager::AppsFlyerManager;
    // Unknown counts as not subject to the GDPR, like NotRequired. Obtained is treated like
    // Required, since consent that was given is still passed on through the consent data.
    const std::pair<ConsentStatus, std::string> rules[] = {{ConsentStatus::Unknown, "DeclareNotSubjectToGdpr()"},
                                                           {ConsentStatus::NotRequired, "DeclareNotSubjectToGdpr()"},
                                                           {ConsentStatus::Required, "EnableTcfDataCollection()"},
                                                           {ConsentStatus::Obtained, "EnableTcfDataCollection()"}};
    for (const auto& [status, consentCall] : rules) {
        // A new game for each row, so that the recorded calls and the log begin empty.
        TestCore game({.appsFlyerEnabled = true, .appsFlyerDevKey = "secret-key"});
        ConsentService::Current().status = status;
        AppsFlyerManager::Instance()->Init();
        game.Step(2);
        const AttributionSdk& sdk = AttributionSdk::Current();
        // The order is part of the rule: the consent call and the user id must both come before
        // Start. The last entry is the answer, for which the two frames above are needed.
        EXPECT_THAT(sdk.calls, ElementsAre("Init()", consentCall, "SetCustomerUserId(" + sdk.UserId() + ")", "Start()",
                                           EndsWith(" status code 200)")));
        EXPECT_EQ(game.log.Count("secret-key"), 0);
    }

    // The default settings leave attribution off, and then Init makes no call at all.
    const TestCore switchedOff;
    AppsFlyerManager::Instance()->Init();
    EXPECT_THAT(AttributionSdk::Current().calls, IsEmpty());
}

} // namespace
