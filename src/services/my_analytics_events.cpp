// The events of MyAnalytics. Their names and keys, odd spellings included, are what the services' reports go by.
#include "services/my_analytics.h"

#include "data/data_controller.h"
#include "data/device.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/second_analytics.h"

namespace pup {
namespace {

using Parameters = SecondAnalytics::Parameters;

// The name carries the whole event, as no parameters are passed along. That is why Report joins
// the values into it.
void LogEvent(const std::string& name) {
    if (MyAnalytics::AnalyticsInitDone()) Outside().analytics.LogEvent(name, {});
}

// Readiness is tested separately from the first service, so one may record an event that the other
// drops.
void CustomEvent(const std::string& name, const Parameters& parameters) {
    if (Outside().secondAnalytics.IsReady()) Outside().secondAnalytics.CustomEvent(name, parameters);
}

// Goes to the second service only, in addition to the custom event that the callers send through
// Report.
void RewardedAdEvent(const std::string& location) {
    if (Outside().secondAnalytics.IsReady()) Outside().secondAnalytics.RewardedAdEvent(location);
}

// The first service gets the values joined to the name, the second gets them as parameters.
void Report(const std::string& name, const Parameters& parameters = {}) {
    std::string joined = name;
    // Only values are joined, not keys: passing level 3 is logged as "passlevel_3", while the
    // second service gets "passlevel" with the parameter passlevel = 3.
    for (const auto& [key, value] : parameters) joined += "_" + value;
    LogEvent(joined);
    CustomEvent(name, parameters);
}

// A reward named "x" gives "rewardsucess_x" for the first service, and a custom event and a
// rewarded-ad event for the second.
void ReportReward(const std::string& name) {
    Report("rewardsucess", {{"rewardsucces", name}});
    RewardedAdEvent(name);
}

// Works on a copy, so the caller's text is unchanged. Only the space character goes: "Hot Dog"
// becomes "HotDog".
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void MyAnalytics::CLICK_BUTTON(Text place) {
    // The first session reports under a name of its own: place "play" gives "firstopen_play" in
    // session 1 and "click_play" in later ones.
    const bool firstRun = Save().session == 1;
    Report(firstRun ? "firstopen" : "click", {{"value_place", place}});
    if (!firstRun) return;
    // Text is a reference, but capturing it by value copies the string, so the callback can run
    // after the argument has gone.
    Outside().attribution.IsEnabled([place](bool) {
        Outside().attribution.TrackEvent({Device::Get().settings.firstOpenToken, "value_place", place});
    });
}

void MyAnalytics::TIME_PLAYING(Text milestone) {
    // The milestone is itself the event name, so each milestone is a separate event in both
    // services.
    Report(milestone);
}

void MyAnalytics::SUM_VIDEO_SHOW_NAME(Text name, Text aggregateName) {
    Report("rewarddisplay", {{"rewarddisplay", name}});
    // An empty group name ends the report after the placement's own event. Otherwise the same
    // event is sent again with the group as its value, and the rewarded-ad event carries the group
    // alone.
    if (aggregateName.empty()) return;
    Report("rewarddisplay", {{"rewarddisplay", aggregateName}});
    RewardedAdEvent(aggregateName);
}

void MyAnalytics::SUM_VIDEO_SHOW_SUCCESS_NAME(Text name, Text aggregateName) {
    // Unlike the display report, this sends a rewarded-ad event for the placement too, and a
    // second one when there is a group.
    ReportReward(name);
    if (!aggregateName.empty()) ReportReward(aggregateName);
}

void MyAnalytics::SUM_START_NORMAL_MISSION() {
    Report("start_mission_normal");
}

void MyAnalytics::SUM_START_ADVANCE_MISSION() {
    Report("start_mission_advance");
}

void MyAnalytics::SUM_PLAYER_COMMENT() {
    Report("comment");
}

void MyAnalytics::SUM_PASS_LEVEL(Text level) {
    Report("passlevel", {{"passlevel", level}});
}

void MyAnalytics::SUM_PASS_LEVEL_SESSION_ONE(Text level) {
    // The session is not tested here; the caller must make sure that it is the first. The same
    // holds for the other firstopensession events.
    Report("firstopensession_level", {{"level", level}});
}

void MyAnalytics::SUM_COMPLETE_NORMAL_MISSION() {
    Report("complete_mission_normal");
}

void MyAnalytics::SUM_COMPLETE_ADVANCE_MISSION() {
    Report("complete_mission_advance");
}

void MyAnalytics::SELECTITEM(Text itemClass, Text option) {
    // The services are called separately because the event name already ends in an underscore.
    // Report would put a second one before the first value.
    LogEvent("numberitems_" + itemClass + "_" + option);
    CustomEvent("numberitems_", {{"class", itemClass}, {"option", option}});
}

void MyAnalytics::SELECT_FOOD_TYPE(Text type, Text option) {
    Report("numberoffoods", {{"type", type}, {"option", option}});
}

void MyAnalytics::GAMEPLAY_STEP(Text step) {
    // Step "4" reaches the first service as "done_4".
    Report("done", {{"stepnumber", step}});
}

void MyAnalytics::CHECKSTEP_TUTORIAL(Text step) {
    Report("checksteptutorial", {{"step", step}});
}

void MyAnalytics::PLAYTIME() {
    Report("play_kimuri");
}

void MyAnalytics::SUM_PLAYING_SESSION_ONE() {
    Report("firstopensession_completeplay");
}

void MyAnalytics::BUY_FOOD_ITEM(Text option) {
    Report("purchaseitems", {{"option", option}});
}

void MyAnalytics::SUM_START_LIVESTREAM() {
    Report("startplay");
}

void MyAnalytics::SUM_START_LIVESTREAM_SESSION_ONE() {
    Report("firstopensession_startplay");
}

void MyAnalytics::SUM_PLAYER_SHARING() {
    Report("invitefriends");
}

void MyAnalytics::SUM_PURCHASED_DECOR(Text option) {
    Report("purchaseshopdecor", {{"option", option}});
}

void MyAnalytics::SUM_EQUIPPED_DECOR(Text decorClass, Text option) {
    Report("equippedshopdecor", {{"class", decorClass}, {"option", option}});
}

void MyAnalytics::SUM_CLAIM_SPIRIT_REWARD(Text option) {
    Report("claimspirit", {{"option", option}});
}

void MyAnalytics::BUY_ITEM_DOGMART(Text name, Text option) {
    // Spaces are taken out because the values become part of the first service's event name.
    Report("mart", {{"name", WithoutSpaces(name)}, {"option", WithoutSpaces(option)}});
}

void MyAnalytics::BUY_ITEM_DOGMART_TYPE_SHOP(Text shop) {
    Report("buybooth", {{"option", WithoutSpaces(shop)}});
}

void MyAnalytics::BUY_ITEM_DOGMARTXMAS(Text name, Text option) {
    Report("martxm", {{"name", WithoutSpaces(name)}, {"option", WithoutSpaces(option)}});
}

void MyAnalytics::BUY_ITEM_DOGMARTXMAS_TYPE_SHOP(Text shop) {
    // Shares its event name with the item report above and differs by having no "name" parameter.
    Report("martxm", {{"option", WithoutSpaces(shop)}});
}

void MyAnalytics::CHECK_STEP_DOGMART(Text step) {
    // The step is sent under the key "option", and as given, so any spaces in it stay.
    Report("stepdogmart", {{"option", step}});
}

void MyAnalytics::CHECK_STEP_DOGMARTXMAS(Text step) {
    Report("stepdogmartxm", {{"option", step}});
}

void MyAnalytics::COMPLETE_DOGMART() {
    Report("completedogmart");
}

void MyAnalytics::COMPLETE_DOGMARTXMAS() {
    Report("completechristmas");
}

void MyAnalytics::STARTDELIVERY_DELIVERY() {
    Report("startdelivery");
}

void MyAnalytics::CLICK_ADDFOODDELIVERY_NAMEFOOD_DELIVERY(Text food) {
    Report("click_addfooddl", {{"namefood", WithoutSpaces(food)}});
}

void MyAnalytics::CLICK_ADDFOODDELIVERY_NAMEFOOD_BUTNOTEC_DELIVERY(Text food) {
    // A separate event name keeps the failed attempts apart from the additions counted by
    // "click_addfooddl".
    Report("click_addfooddlnec", {{"namefood", WithoutSpaces(food)}});
}

void MyAnalytics::CLICK_REMOVEDELIVERY_DELIVERY() {
    Report("click_removedelivery");
}

void MyAnalytics::CLICK_ORDERDELIVERY_DELIVERY() {
    Report("click_orderdelivery");
}

void MyAnalytics::FOODSTORE_DELIVERY(Text store) {
    Report("foodstore", {{"foodstore", store}});
}

void MyAnalytics::FOODELIVER_DELIVERY(Text store, Text indexInMenu) {
    // The second service can tell store and menu position apart by key; the first gets both as
    // parts of one name.
    Report("fooddelivery", {{"namefoodstore", store}, {"indexInMenu", indexInMenu}});
}

void MyAnalytics::STEPDELIVERY_DELIVERY(Text step) {
    Report("stepdelivery", {{"stepdelivery", step}});
}

void MyAnalytics::COMPLETEDELIVERY_DELIVERY() {
    Report("completedelivery");
}

void MyAnalytics::CLICKEXIT_DELIVERY() {
    Report("click_Exitdelivery");
}

}  // namespace pup
