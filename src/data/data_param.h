// The blackboard through which scenes hand short-lived decisions to each other. Nothing here is saved: it lives as
// long as one launch, and is reached as `DataParam::Get()`.
#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/signal.h"
#include "engine/scene/sole.h"

namespace pup {

class DataParam : public Sole<DataParam> {
public:
    // Collider tags and animation names.
    struct StringData {
        static constexpr char PLAYER_TAG[] = "Player";
        static constexpr char TEA_TAG[] = "Tea";
        static constexpr char HAMBURGER_TAG[] = "Cake";
        static constexpr char CREAMCAKE_TAG[] = "CreamCake";
        static constexpr char PIZZA_TAG[] = "Pizza";
        static constexpr char ICREAM_TAG[] = "Icream";
        static constexpr char DRINK_TAG[] = "Drink";
        static constexpr char BINGSU_TAG[] = "Bingsu";
        static constexpr char BENTO_TAG[] = "Bento";
        static constexpr char BOBA_TAG[] = "Boba";
        static constexpr char TOPPING_TAG[] = "Topping";
        static constexpr char FALL_TAG[] = "Fall";
        static constexpr char ANIM_LID_1[] = "Lid_1";
        static constexpr char ANIM_LID_2[] = "Lid_2";
        static constexpr char ANIM_STRAW_1[] = "Straw_1";
        static constexpr char ANIM_STRAW_2[] = "Straw_2";
        static constexpr char MACHINE_SLOT[] = "Water";
    };

    // What the remote configuration may override.
    struct RemoteConfigData {
        int rewardquesttutCoin = 3000;  // the coins of the first tutorial order
        bool xmas = true;               // the Christmas look
    };

    enum class TimeFormat {
        MinutesSeconds,       // " 02m:05s"
        HoursMinutesSeconds,  // "01 : 02 : 05"
        HoursMinutes,         // "01h:02m"
    };

    static constexpr int kHintsOff = -1;
    static constexpr int kFirstHint = 0;
    // Values of `questCount`. The dish half of an order takes one off.
    static constexpr int kTeaHalfMet = 3;
    static constexpr int kBothHalvesMet = 2;

    // "03:04", or "02:03:04" with `keepHours`; whole days come first.
    static std::string ConverTimeToString(double seconds, bool keepHours);
    static std::string ConvertTime(double seconds, TimeFormat format);

    RemoteConfigData remote;

    // How photos fit the screen.
    float percentTakePicture = 0;
    float percentDown = 0;
    // The menu's camera extents, which the stage lays itself out by.
    float camSize = 0;
    float camVerticalSize = 0;

    // The viewer's order: a tea and, in an advance order, a second food.
    std::string viewerName;
    int quest = 0;              // the row of the normal orders
    int questAdvance = 0;       // the row of the advance orders
    int questCount = 0;         // how far a two-part order has come in the running stream
    std::string reward;         // the tea ingredient's name
    std::string nameTea;        // its term
    std::string rewardSpr;      // its sprite
    int elementQuestIndex = 0;  // the step at which it is chosen
    std::string rewardAdvance;  // the same four of the second food; this one is empty in a normal order
    std::string nameBurger;
    std::string rewardAdvanceSpr;
    int elementQuestAdvIndex = 0;
    GamePlayState secondFoodState = GamePlayState::mukkbang;
    bool isShowHint = false;  // the order's hint was unlocked

    // One-shot requests, each cleared by its reader.
    bool straightToMission = false;
    bool straightToDecor = false;
    bool openPopupDogmart = false;
    bool openPopupDelivery = false;
    bool resetDay = false;  // a new day began at this launch

    bool isTutoring = false;             // a tutorial step is running, and other input is refused
    int activeShowHint = kHintsOff;      // the stage of the stream's hints
    int activeShowHintMenu = kHintsOff;  // the stage of the menu's hints

    // Refresh notices. Listeners connect while they are enabled.
    Signal<> actionDisplayChooseGPOption;
    Signal<> actionDisplayChooseTabShop;
    Signal<> actionDisplayChooseElementShop;
    Signal<> actionCountDownTimeSpirit;
    Signal<> actionDeactiveTuto;
    Signal<> DisplayAfterAddOrSubMenuItem;  // a dish went into or out of the delivery cart
};

}  // namespace pup
