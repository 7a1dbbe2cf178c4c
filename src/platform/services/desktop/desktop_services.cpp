/*
 * Provides the outside services by local means: analytics and attribution go to the diagnostic
 * log, remote configuration comes from the settings, and signing in and sharing go through the
 * host's screens. Answers are not given inside the call that asks for them but posted to one
 * shared AnswerQueue, and so come when it is drained. DesktopServices owns the forms together with
 * that queue and the host, and All hands them out.
 */
#include "platform/services/desktop/desktop_services.h"

#include "platform/log.h"
#include "platform/services/analytics.h"
#include "platform/services/app_review.h"
#include "platform/services/app_update.h"
#include "platform/services/attribution.h"
#include "platform/services/desktop/consent_form.h"
#include "platform/services/desktop/curl_web.h"
#include "platform/services/desktop/notice_schedule.h"
#include "platform/services/desktop/video_breaks.h"
#include "platform/services/links.h"
#include "platform/services/remote_config.h"
#include "platform/services/second_analytics.h"
#include "platform/services/share_sheet.h"
#include "platform/services/sign_in.h"
#include "platform/settings.h"

namespace pup {
namespace {

// What the small forms below have in common.
struct Form {
    Form(AnswerQueue& answers, const desktop::Host& host) : answers(answers), host(host) {}

    // Binds copies of the values to the answer, because it runs after the caller's own variables
    // are gone.
    void Later(auto answer, auto... values) const { answers.Post(std::bind_front(std::move(answer), values...)); }

    AnswerQueue& answers;
    const desktop::Host& host;
};

struct LoggedAnalytics final : Analytics, Form {
    using Form::Form;

    void CheckDependencies(std::function<void(bool)> answer) override { Later(answer, true); }

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            // The visit formats a text or a number alike. An event "start" with the parameter
            // "level" of "2" gives "start level=2".
            line += " " + key + std::visit([](const auto& held) { return fmt::format("={}", held); }, value);
        }
        LogDiagnostic("analytics: {}", line);
        // Calling an empty std::function would throw, and this one may be empty.
        if (host.eventLogged) host.eventLogged(name);
    }
};

// Has no answers to give, so it does without Form. IsReady turns true as soon as Initialize has
// been called.
struct LoggedSecondAnalytics final : SecondAnalytics {
    void Initialize() override { ready = true; }
    bool IsReady() const override { return ready; }

    void CustomEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        LogDiagnostic("second analytics: {}", line);
    }

    void RewardedAdEvent(const std::string& location) override {
        LogDiagnostic("second analytics: rewarded advert at {}", location);
    }

    bool ready = false;
};

struct LoggedAttribution final : Attribution, Form {
    using Form::Form;

    void IsEnabled(std::function<void(bool)> answer) override { Later(answer, true); }

    void TrackEvent(const Event& event) override {
        LogDiagnostic("attribution: {} {}={}", event.token, event.parameter, event.value);
    }

    void TrackAdRevenue(const AdRevenue& record) override {
        LogDiagnostic("attribution: {} {} from {}, {}, {}, {}", record.revenue, record.currency, record.source,
                      record.network, record.unit, record.placement);
    }
};

// Holds two maps: fetched is filled from the settings at construction, and inForce is what Value
// reads. Settings take effect only once Activate has copied them over.
struct ConfigFromSettings final : RemoteConfig, Form {
    ConfigFromSettings(const Form& form, const Settings& settings)
        : Form(form),
          fetched{{"xmas", std::to_string(settings.xmas)},
                  {"rewardquesttutCoin", std::to_string(settings.rewardquesttutCoin)}} {}

    void SetDefaults(Values defaults, std::function<void()> done) override {
        // Replaces the whole map, activated values included, so Activate has to come after this to
        // have an effect.
        inForce = std::move(defaults);
        Later(done);
    }

    // The values are there since construction, so this has nothing to wait for and reports
    // success.
    void Fetch(std::function<void(bool)> done) override { Later(done, true); }

    void Activate() override {
        // Overwrites or adds the fetched keys and leaves the other defaults as they were.
        for (const auto& [key, value] : fetched) inForce[key] = value;
    }

    // The check comes first because at() throws for a key that is absent.
    std::string Value(const std::string& key) const override { return inForce.contains(key) ? inForce.at(key) : ""; }

    Values fetched;
    Values inForce;
};

// The profile is no more than the save's flag, so there is nothing to configure or to sign out of.
struct LocalProfile final : SignIn, Form {
    using Form::Form;

    void Configure(const Configuration&) override {}
    void SignOut() override {}

    void Start(std::function<void(Result)> answer) override {
        // The screen's callback only queues the result, so the game hears of it at a later drain.
        host.screens.ShowSignIn(
            [this, answer](bool confirmed) { Later(answer, confirmed ? Result::SignedIn : Result::Cancelled); });
    }
};

struct ClipboardShare final : ShareSheet, Form {
    using Form::Form;

    void Share(const Content& content, std::function<void(bool)> answer) override {
        // Queued rather than called, since the host expects takeFocus between frames and not from
        // inside the game's call.
        Later(host.takeFocus);
        host.screens.ShowShare(content.text, content.link, [this, link = content.link, answer](bool copyChosen) {
            // The copy is tried only if the player chose it, and the answer is true only if it
            // also worked. The link is captured by value because content may be gone by then.
            Later(answer, copyChosen && host.copyToClipboard(link));
        });
    }
};

struct BrowserLinks final : Links, Form {
    using Form::Form;

    void Open(const std::string& address) override {
        // Other schemes never reach the browser, and the focus is not taken for them.
        if (!address.starts_with("https://")) return LogError("not opening \"{}\": it is no https address", address);
        if (!host.openInBrowser(address)) LogError("no browser could open {}", address);
        Later(host.takeFocus);
    }
};

struct NoUpdates final : AppUpdate, Form {
    using Form::Form;

    void Check(std::function<void(Availability)> answer) override { Later(answer, Availability::None); }
    // No update flow exists here, so it counts as ended at once and the caller is not left
    // waiting.
    void StartImmediateUpdate(bool, std::function<void()> returned) override { Later(returned); }
};

struct LocalReview final : AppReview, Form {
    using Form::Form;

    // The name only has to be present, since an empty Prepared would mean an error.
    void RequestReviewFlow(std::function<void(Prepared)> answer) override { Later(answer, Prepared("desktop")); }
};

}  // namespace

// The order of the members matters. The forms keep references to host and answers, which must
// therefore be declared before them. Members are destroyed in reverse, so web goes first and joins
// its threads while the queue they post to still exists.
struct DesktopServices::Forms {
    const Settings& settings;
    desktop::Host host;
    AnswerQueue answers;

    // Only the exact text "ready" offers videos; with another value, loading never makes one
    // available.
    desktop::VideoBreaks ads{answers, host, settings.videos == "ready"};
    LoggedAnalytics analytics{answers, host};
    LoggedSecondAnalytics secondAnalytics;
    LoggedAttribution attribution{answers, host};
    // The inner braces build a temporary Form. Copying it is harmless, as the copy refers to the
    // same queue and host.
    ConfigFromSettings remoteConfig{{answers, host}, settings};
    desktop::ConsentForm consent{answers, host, settings.consentRequired};
    LocalProfile signIn{answers, host};
    ClipboardShare shareSheet{answers, host};
    BrowserLinks links{answers, host};
    NoUpdates update{answers, host};
    LocalReview review{answers, host};
    desktop::NoticeSchedule notices{host.dataFolder / "notices.txt"};
    desktop::CurlWeb web{answers};
};

// Only the settings and the host are passed; the remaining members of Forms use their own
// initialisers.
DesktopServices::DesktopServices(const Settings& settings, desktop::Host host)
    : forms(std::make_unique<Forms>(settings, std::move(host))) {}

// Defined here, where Forms is complete, because unique_ptr needs the full type to delete it.
DesktopServices::~DesktopServices() = default;

Services DesktopServices::All() const {
    Forms& all = *forms;
    // Filled by position, so the order must follow the members of Services.
    return {all.answers, all.ads,    all.analytics,  all.secondAnalytics, all.attribution, all.remoteConfig,
            all.consent, all.signIn, all.shareSheet, all.links,           all.update,      all.review,
            all.notices, all.web};
}

}  // namespace pup
