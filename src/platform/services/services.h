// The outside services, whichever form they take. None answers inside the call that asked: every answer goes through
// `answers`, and so comes in a later frame, on the main thread.
#pragma once

namespace pup {

class AdMediation;
class Analytics;
class AnswerQueue;
class AppReview;
class AppUpdate;
class Attribution;
class Consent;
class Links;
class Notices;
class RemoteConfig;
class SecondAnalytics;
class ShareSheet;
class SignIn;
class Web;

struct Services {
    AnswerQueue& answers;
    AdMediation& ads;
    Analytics& analytics;
    SecondAnalytics& secondAnalytics;
    Attribution& attribution;
    RemoteConfig& remoteConfig;
    Consent& consent;
    SignIn& signIn;
    ShareSheet& shareSheet;
    Links& links;
    AppUpdate& update;
    AppReview& review;
    Notices& notices;
    Web& web;
};

}  // namespace pup
