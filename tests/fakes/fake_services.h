// Every outside service as one fake, which writes down what it is asked and answers as the test has set it up.
#pragma once

#include <fmt/core.h>

#include <utility>

#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/answer_queue.h"
#include "platform/services/app_review.h"
#include "platform/services/app_update.h"
#include "platform/services/attribution.h"
#include "platform/services/consent.h"
#include "platform/services/links.h"
#include "platform/services/notices.h"
#include "platform/services/remote_config.h"
#include "platform/services/second_analytics.h"
#include "platform/services/services.h"
#include "platform/services/share_sheet.h"
#include "platform/services/sign_in.h"
#include "platform/services/web.h"

namespace pup {

using Calls = std::vector<std::string>;

// The bases are private, so other code reaches the services only through All. Every service writes
// to the same list, which lets a test check the order of calls across them. Answers do not come
// during the call that asks for them but are posted to the queue, so callers must cope with
// waiting.
class FakeServices final : AdMediation,
                           Analytics,
                           SecondAnalytics,
                           Attribution,
                           RemoteConfig,
                           Consent,
                           SignIn,
                           ShareSheet,
                           Links,
                           AppUpdate,
                           AppReview,
                           Notices,
                           Web {
public:
    pup::Services All() {
        // Each *this converts to a different base, in the order the fields of Services expect; the
        // conversion works only inside the class.
        return {answers, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    // The calls since the last time, or only those of them that begin with `prefix`.
    Calls Take(std::string_view prefix = "") {
        // The whole list is emptied even when a prefix is given. After Take("ads") a noted "web
        // ..." call is gone too, so calls of several services have to be taken together.
        Calls taken = std::exchange(calls, {});
        std::erase_if(taken, [&](const std::string& call) { return !call.starts_with(prefix); });
        return taken;
    }

    AnswerQueue answers;
    // Null until Init has been called. Afterwards a test can use it to play the advert events
    // itself.
    Listener* adListener = nullptr;
    // The settings from here on may be changed at any time, but an answer carries the value held
    // when the question was asked, not when the queue delivers it.
    bool videoAvailable = true;
    bool analyticsAvailable = true;
    bool secondAnalyticsReady = true;
    bool fetchSucceeds = true;
    Values remoteValues;
    bool consentFormLoads = true;
    Consent::Status consentStatus = Consent::Status::NotRequired;
    ServiceScreens::ConsentLinks consentLinks;
    // Empty until a form is shown; calling it before that throws std::bad_function_call.
    std::function<void()> closeConsentForm;
    Result signInResult = Result::SignedIn;
    bool shares = true;
    Availability updateAvailability = Availability::None;
    // An id that is missing here counts as not found. Scheduling or cancelling does not change the
    // map, so a test sets each status itself.
    std::map<int, Notices::Status> noticeStatus;
    bool reachable = true;
    Response webResponse;

private:
    using Text = const std::string&;
    template <class... Answer>
    using Reply = std::function<void(Answer...)>;

    // The format string is checked against its arguments at compile time.
    template <class... Arguments>
    void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        calls.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    void NoteNotice(const char* verb, const Notice& notice) {
        Note("notice {} {} {} every {} h, {}: {}: {}", verb, notice.id, notice.fireTime.ToString(),
             notice.repeatInterval.count(), notice.channel, notice.title, notice.text);
    }
    // Binds copies of the values to the answer, so the posted call does not depend on the caller's
    // variables or on later changes to the settings.
    void Later(auto answer, auto... values) { answers.Post(std::bind_front(answer, values...)); }

    std::string Name() const override { return "fake"; }
    void SetConsent(bool consent) override { Note("ads consent {}", consent); }
    void SetMetaData(Text key, Text value) override { Note("ads {}={}", key, value); }
    void ValidateIntegration() override { Note("ads validate"); }
    void TrackNetworkState(bool track) override { Note("ads track {}", track); }
    void Init(Text appKey, Listener& listener) override {
        Note("ads init {}", appKey);
        adListener = &listener;
        // The listener is the first bound value, so the queue calls the member function on it.
        // Initialisation therefore completes only after Init has returned.
        Later(&Listener::SdkInitializationCompletedEvent, adListener);
    }
    void LoadRewardedVideo() override { Note("ads load"); }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo() override { Note("ads show"); }
    void OnApplicationPause(bool paused) override { Note("ads pause {}", paused); }

    void CheckDependencies(Reply<bool> answer) override { Later(answer, analyticsAvailable); }
    void LogEvent(Text name, const Analytics::Parameters& parameters) override {
        Note("first {}", name);
        for (const auto& [key, value] : parameters) {
            // Extends the entry noted just above, so Note must come first. The visit formats
            // whichever type the parameter holds.
            calls.back() += " " + key + std::visit([](const auto& held) { return fmt::format("={}", held); }, value);
        }
    }

    void Initialize() override { Note("second initialise"); }
    bool IsReady() const override { return secondAnalyticsReady; }
    void CustomEvent(Text name, const SecondAnalytics::Parameters& parameters) override {
        Note("second {}", name);
        for (const auto& [key, value] : parameters) calls.back() += " " + key + "=" + value;
    }
    void RewardedAdEvent(Text location) override { Note("second advert {}", location); }

    // The answer is false whatever the test sets up.
    void IsEnabled(Reply<bool> answer) override { Later(answer, false); }
    void TrackEvent(const Event& event) override {
        Note("attribution {} {}={}", event.token, event.parameter, event.value);
    }
    void TrackAdRevenue(const AdRevenue& record) override {
        Note("attribution {} {} {} {} {} {}", record.source, record.revenue, record.currency, record.network,
             record.unit, record.placement);
    }

    void SetDefaults(Values defaults, Reply<> done) override {
        // Merging keeps the keys that are already there, so a value set by the test wins. With "x"
        // set to 2 beforehand, a default of 1 for "x" is ignored.
        remoteValues.merge(defaults);
        Later(done);
    }
    // Fetching alters no values, and activating is only noted. What a test puts in remoteValues
    // can be read at once, whatever the fetch answers.
    void Fetch(Reply<bool> done) override { Later(done, fetchSucceeds); }
    void Activate() override { Note("remote activate"); }
    // Throws std::out_of_range for a key that has neither a default nor a value from the test.
    std::string Value(Text key) const override { return remoteValues.at(key); }

    void Update(const Request&, Reply<bool> answer) override { Later(answer, true); }
    bool IsFormAvailable() const override { return true; }
    void LoadForm(Reply<bool> answer) override { Later(answer, consentFormLoads); }
    Consent::Status GetStatus() const override { return consentStatus; }
    // Neither notes the call nor answers by itself. The form counts as open until the test calls
    // the stored function, which leaves time to look at things meanwhile.
    void ShowForm(ServiceScreens::ConsentLinks links, Reply<> closed) override {
        consentLinks = links;
        closeConsentForm = closed;
    }

    void Configure(const Configuration& given) override {
        Note("sign-in configure {} token={} email={}", given.webClientId, given.requestIdToken, given.requestEmail);
    }
    // The start of a sign-in is not noted; a test sees it only by its answer.
    void Start(Reply<Result> answer) override { Later(answer, signInResult); }
    void SignOut() override { Note("sign-in out"); }

    // Only the link is noted, so a change in the rest of the content does not show in the list.
    void Share(const Content& content, Reply<bool> answer) override {
        Note("share {}", content.link);
        Later(answer, shares);
    }
    void Open(Text address) override { Note("link {}", address); }
    void Check(Reply<Availability> answer) override { Later(answer, updateAvailability); }
    // The answer is posted whatever the argument, so the caller goes on as if the player had come
    // back from the update.
    void StartImmediateUpdate(bool, Reply<> returned) override {
        Note("update start");
        Later(returned);
    }
    void RequestReviewFlow(Reply<Prepared> answer) override { Later(answer, Prepared("review")); }

    // Permission counts as missing even after it was requested, since the request is only noted
    // and has no answer.
    bool HasPermission(Text) const override { return false; }
    void RequestPermission(Text permission) override { Note("notice permission {}", permission); }
    void RegisterChannel(const Channel& channel) override {
        Note("notice channel {}, {}, {}, {}", channel.id, channel.name, channel.importance, channel.description);
    }
    Notices::Status GetStatus(int id) const override {
        return noticeStatus.contains(id) ? noticeStatus.at(id) : Notices::Status::NotFound;
    }
    void Schedule(const Notice& notice) override { NoteNotice("schedule", notice); }
    void Update(const Notice& notice) override { NoteNotice("update", notice); }
    void Cancel(int id) override { Note("notice cancel {}", id); }
    void ClearDisplayed() override { Note("notice clear"); }

    bool IsReachable() const override { return reachable; }
    // The same response goes to every address, and reachable has no say in it: a test of being
    // offline must set both.
    void Get(Text address, Reply<Response> answer) override {
        Note("web {}", address);
        Later(answer, webResponse);
    }

    Calls calls;
};

}  // namespace pup
