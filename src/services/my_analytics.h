// Starts the analytics services and the remote configuration, and reports what the player does. A report made while a
// service is not ready is lost.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace pup {

class MyAnalytics : public Component {
public:
    using Text = const std::string&;

    struct RemoteDefaultInfo {
        std::string key;
        std::string value;
    };

    static inline Ref<MyAnalytics> instanceAnalytics;

    // The remote values are applied by their position here. Only two of the nine are in use.
    std::vector<RemoteDefaultInfo> remoteDefault = {
        {"spareFloat0", "0"},           {"spareText1", ""},   {"spareText2", ""},
        {"spareBool3", "False"},        {"spareFloat4", "0"}, {"spareBool5", "False"},
        {"rewardquesttutCoin", "3000"}, {"spareInt7", "0"},   {"xmas", "0"},
    };
    // The fetch succeeded, and DataParam now says which look the game has.
    Signal<> remoteConfigApplied;

    // Whether the first analytics service may be used.
    static bool AnalyticsInitDone() { return instanceAnalytics && instanceAnalytics->analyticsInitDone; }

    static void CLICK_BUTTON(Text place);
    static void TIME_PLAYING(Text milestone);
    static void SUM_VIDEO_SHOW_NAME(Text name, Text aggregateName);
    static void SUM_VIDEO_SHOW_SUCCESS_NAME(Text name, Text aggregateName);
    static void SUM_START_NORMAL_MISSION();
    static void SUM_START_ADVANCE_MISSION();

    // The stage.
    static void SUM_PLAYER_COMMENT();
    static void SUM_PASS_LEVEL(Text level);
    static void SUM_PASS_LEVEL_SESSION_ONE(Text level);
    static void SUM_COMPLETE_NORMAL_MISSION();
    static void SUM_COMPLETE_ADVANCE_MISSION();
    static void SELECTITEM(Text itemClass, Text option);
    static void SELECT_FOOD_TYPE(Text type, Text option);
    static void GAMEPLAY_STEP(Text step);
    static void CHECKSTEP_TUTORIAL(Text step);
    static void PLAYTIME();
    static void SUM_PLAYING_SESSION_ONE();
    static void BUY_FOOD_ITEM(Text option);

    // The menu.
    static void SUM_START_LIVESTREAM();
    static void SUM_START_LIVESTREAM_SESSION_ONE();
    static void SUM_PLAYER_SHARING();
    static void SUM_PURCHASED_DECOR(Text option);
    static void SUM_EQUIPPED_DECOR(Text decorClass, Text option);
    static void SUM_CLAIM_SPIRIT_REWARD(Text option);

    // The marts.
    static void BUY_ITEM_DOGMART(Text name, Text option);
    static void BUY_ITEM_DOGMART_TYPE_SHOP(Text shop);
    static void BUY_ITEM_DOGMARTXMAS(Text name, Text option);
    static void BUY_ITEM_DOGMARTXMAS_TYPE_SHOP(Text shop);
    static void CHECK_STEP_DOGMART(Text step);
    static void CHECK_STEP_DOGMARTXMAS(Text step);
    static void COMPLETE_DOGMART();
    static void COMPLETE_DOGMARTXMAS();

    // Delivery.
    static void STARTDELIVERY_DELIVERY();
    static void CLICK_ADDFOODDELIVERY_NAMEFOOD_DELIVERY(Text food);
    static void CLICK_ADDFOODDELIVERY_NAMEFOOD_BUTNOTEC_DELIVERY(Text food);  // too few coins
    static void CLICK_REMOVEDELIVERY_DELIVERY();
    static void CLICK_ORDERDELIVERY_DELIVERY();
    static void FOODSTORE_DELIVERY(Text store);
    static void FOODELIVER_DELIVERY(Text store, Text indexInMenu);
    static void STEPDELIVERY_DELIVERY(Text step);
    static void COMPLETEDELIVERY_DELIVERY();
    static void CLICKEXIT_DELIVERY();

private:
    void Created() override;
    void Started() override;

    void InitRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(bool succeeded);
    bool ApplyRemoteValues() const;

    bool analyticsInitDone = false;
};

}  // namespace pup
