#include "platform/services/desktop/desktop_services.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "fakes/fake_services.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Desktop : public testing::Test, protected ServiceScreens, protected AdMediation::Listener {
protected:
    Services Launch() {
        const desktop::Host host{.dataFolder = folder.Path(),
                                 .screens = *this,
                                 .takeFocus = [this] { seen.push_back("focus"); },
                                 .setPaused = [this](bool paused) { seen.push_back(paused ? "pause" : "resume"); },
                                 .openInBrowser = [this](const std::string& address) { return Use(address); },
                                 .copyToClipboard = [this](const std::string& text) { return Use(text); }};
        return services.emplace(settings, host).All();
    }

    Calls NextFrame() {
        services->All().answers.Drain();
        return std::exchange(seen, {});
    }

    bool Use(const std::string& text) {
        seen.push_back(text);
        return systemWorks;
    }

    using Closed = std::function<void(bool)>;
    void ShowVideoBreak(Closed closed) override { closeScreen = closed; }
    void ShowSignIn(Closed closed) override { closeScreen = closed; }
    void ShowShare(const std::string&, const std::string&, Closed closed) override { closeScreen = closed; }
    void ShowConsentForm(ConsentLinks, Closed closed) override { closeScreen = closed; }

    void SdkInitializationCompletedEvent() override { seen.push_back("started"); }
    void RewardedVideoOnAdRewardedEvent() override { seen.push_back("reward"); }
    void RewardedVideoOnAdClosedEvent() override { seen.push_back("close"); }
    void RewardedVideoOnAdShowFailedEvent() override { seen.push_back("failure"); }
    void ImpressionDataReadyEvent(const AdMediation::Impression&) override { seen.push_back("revenue"); }

    Settings settings;
    TemporaryFolder folder;
    Calls seen;
    Closed closeScreen;
    bool systemWorks = true;
    std::optional<DesktopServices> services;
};

TEST_F(Desktop, AVideoPausesTheGameAndPaysOnlyWhenWatched) {
    AdMediation& ads = Launch().ads;
    ads.Init("key", *this);
    EXPECT_THAT(NextFrame(), ElementsAre("started"));
    for (const bool watched : {true, false}) {
        ads.LoadRewardedVideo();
        ads.ShowRewardedVideo();
        ads.LoadRewardedVideo();
        EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        EXPECT_THAT(seen, IsEmpty());
        EXPECT_THAT(NextFrame(), ElementsAre("focus", "pause"));
        closeScreen(watched);
        EXPECT_EQ(NextFrame(), (watched ? Calls{"resume", "reward", "close"} : Calls{"resume", "close"}));
    }
}

TEST_F(Desktop, VideosCanBeSwitchedOff) {
    settings.videos = "none";
    AdMediation& ads = Launch().ads;
    ads.Init("key", *this);
    ads.LoadRewardedVideo();
    ads.ShowRewardedVideo();
    EXPECT_THAT(NextFrame(), ElementsAre("started", "failure"));
}

TEST_F(Desktop, OnlyALinkThatWasCopiedCountsAsShared) {
    ShareSheet& sheet = Launch().shareSheet;
    const std::tuple<bool, bool, Calls> cases[] = {
        {true, true, {"link", "shared"}}, {true, false, {"link", "not shared"}}, {false, true, {"not shared"}}};
    for (const auto& [copyChosen, clipboardWorks, expected] : cases) {
        systemWorks = clipboardWorks;
        sheet.Share({.link = "link"}, [this](bool shared) { seen.push_back(shared ? "shared" : "not shared"); });
        EXPECT_THAT(NextFrame(), ElementsAre("focus"));
        closeScreen(copyChosen);
        EXPECT_EQ(NextFrame(), expected);
    }
}

TEST_F(Desktop, OnlyHttpsLinksOpen) {
    Links& links = Launch().links;
    for (const char* address : {"file:///etc", "http://a", "", "https://a"}) links.Open(address);
    EXPECT_THAT(NextFrame(), ElementsAre("https://a", "focus"));
}

TEST_F(Desktop, ConsentIsAskedForOnceWhenTheSettingsRequireIt) {
    const auto statusAtLaunch = [this] {
        Consent& consent = Launch().consent;
        consent.Update({}, [](bool) {});
        return consent.GetStatus();
    };
    EXPECT_EQ(statusAtLaunch(), Consent::Status::NotRequired);
    settings.consentRequired = true;
    EXPECT_EQ(statusAtLaunch(), Consent::Status::Required);
    services->All().consent.ShowForm({}, [] {});
    closeScreen(false);
    EXPECT_EQ(statusAtLaunch(), Consent::Status::Obtained);
}

TEST_F(Desktop, TheNoticeScheduleOutlivesTheRun) {
    Notices& first = Launch().notices;
    for (const int id : {1, 2}) first.Schedule({id, "all", "Hi", "two\nlines", {2026, 3, 2, 9}, std::chrono::days(1)});
    Notices& second = Launch().notices;
    EXPECT_EQ(second.GetStatus(1), Notices::Status::Scheduled);
    second.Cancel(1);
    EXPECT_EQ(second.GetStatus(1), Notices::Status::NotFound);
    EXPECT_EQ(ReadFile(folder.Path() / "notices.txt"), "2\t2026-03-02 09:00:00\tevery 24 h\tall\tHi\ttwo lines\n");
}

TEST_F(Desktop, AWebRequestFailsWithoutHttpsAndAnswersOnTheMainThread) {
    Launch().web.Get("file:///dev/null", [this, mainThread = std::this_thread::get_id()](Web::Response response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(response.succeeded ? "succeeded" : "failed");
    });
    Calls answers;
    while ((answers = NextFrame()).empty()) std::this_thread::yield();
    EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(Desktop, AServerThatNeverAnswersDoesNotHoldUpTheExit) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(server, 1), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
    setenv("no_proxy", "*", 1);

    Launch().web.Get(fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port)), [](Web::Response) {});
    const int connection = accept(server, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    services.reset();
    // Half the request's own time limit: this tells giving up from waiting, and measures nothing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    close(connection);
    close(server);
}

}  // namespace
}  // namespace pup
