// The whole saved progress of the player. Every part of the game edits the one record in DataController in place.
//
// The members' names and order are those of the stored text (see save_text.h), so a rename loses what players saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace pup {

struct SaveData {
    struct LevelSave {
        int playerMoney = 0;
        int dayCount = 0;          // the level index; the player sees it plus one
        int streamProcessing = 0;  // only kept
        int scale = 0;             // progress within the level
    };

    struct FriendRecommend {
        int friendCount = 0;
        std::vector<bool> gainRewardSharing;  // for each invitation tier, whether it was claimed
    };

    struct BoolValue {
        bool musicPlay = false;  // set means muted
        bool SFXPlay = false;    // set means muted
        bool luckySpinDaily = true;
        bool pushedNotice = false;  // today's daily notices are scheduled
        bool rated = false;         // only kept
        bool siginGG = false;       // signed in
        bool activHintDelivery = false;
        bool pushedNotceDL = false;  // today's delivery notices are scheduled
    };

    // How far the player has come with each button and door of the menu.
    struct ButtonMenuCheckIndex {
        static constexpr int kLinkRewarded = 2;  // `registedYtb`, `registerFB`
        // `openDogmart` and `openDelivery` go through these in this order; only the mart has a tour.
        static constexpr int kIntroductionToCome = 1;
        static constexpr int kNewBadge = 0;
        static constexpr int kOpened = 2;
        static constexpr int kToured = 3;

        int openDecorInt = 0;
        int registedYtb = 0;  // the video-channel link
        int registerFB = 0;   // the group-page link
        int openSpiritType = 0;
        int openDogmart = kIntroductionToCome;
        int openDelivery = kIntroductionToCome;
        int openNoelDogmart = 0;
    };

    struct PlayerNameSave {
        std::string playerName = "Doggo";
    };

    struct GameplayQuest {
        bool questDone = false;
    };

    struct Questsave {
        std::vector<GameplayQuest> quests;  // reserved
    };

    struct StepMission {
        static constexpr int kOpen = 0;
        static constexpr int kDone = 1;
        static constexpr int kClaimed = 2;

        std::optional<std::string> name;
        int step = 0;
        int finishMission = kOpen;
    };

    struct MissionSave {
        std::vector<StepMission> missions;
    };

    struct Mat {
        static constexpr int kLocked = 0;  // takes the content's state at the next start
        static constexpr int kUnlocked = 1;
        static constexpr int kSeen = 2;
        static constexpr int kOwned = 3;

        int ingredientState = kLocked;
        bool isOwned = false;  // only kept
    };

    struct Step {
        std::vector<Mat> mats;
    };

    struct Food {
        static constexpr int kLocked = 0;  // takes the content's state at the next start
        static constexpr int kUnlocked = 1;
        static constexpr int kMade = 2;

        std::optional<std::string> name;
        bool unLock = false;  // only kept
        int foodState = kLocked;
        std::vector<Step> foodInfos;
    };

    struct FoodType {
        std::optional<std::string> name;
        std::vector<Food> foods;
    };

    struct ELementDataDecorSave {
        static constexpr int kOwned = 1;

        int elementState = 0;
    };

    struct ShopDataDecorSave {
        static constexpr int kNone = -1;

        std::vector<ELementDataDecorSave> eLementDataDecorSaves;
        int elementSelect = kNone;  // the equipped element
    };

    struct SpiritRewardTimeCount {
        double timCount = 0;  // seconds until the spirit pays
    };

    // One entry in each list for every timed shop of a mart.
    struct DogMart {
        static constexpr int kNewStock = 1;
        static constexpr int kStockSeen = 2;
        static constexpr double kRestockSeconds = 21600;

        std::vector<int> indexShop;         // which of the two stock lists shows
        std::vector<int> notifiaction;      // kNewStock or kStockSeen
        std::vector<double> timeCountShop;  // seconds until the next restock
    };

    // Values of `questCount`.
    static constexpr int kNormalOrder = 0;
    static constexpr int kAdvanceOrder = 1;
    // Values of `dogStarveIndexAnim`.
    static constexpr int kNotFed = 0;
    static constexpr int kFedInTheMorning = 2;
    static constexpr int kFedInTheAfternoon = 3;

    explicit SaveData(DateTime now = {}) : timeDeep(now), oldDay(now), startCountBonusTime(now) {}

    int session = 0;                 // launches so far: 1 during the first run
    int questCount = kAdvanceOrder;  // the kind of the current order; each draw flips it
    int currentStrNotice = 0;        // the next daily notice's text
    int dogStarveIndexAnim = kNotFed;
    DateTime timeDeep;        // only kept
    DateTime oldDay;          // the day of the last daily reset
    std::vector<Step> steps;  // of the bubble tea
    LevelSave level;
    FriendRecommend friendRecommend;
    BoolValue boolValue;
    ButtonMenuCheckIndex buttonMenu;
    PlayerNameSave name;
    Questsave quest;
    MissionSave mission;
    std::vector<FoodType> foodType;
    std::vector<bool> timePlay;  // the play-time milestones reached
    std::vector<ShopDataDecorSave> shopDataDecor;
    std::vector<SpiritRewardTimeCount> spiritRewardTimeCounts;
    DateTime startCountBonusTime;  // the next timed bonus is ready from this moment
    DogMart dogMart;
    DogMart dogMartNoel;
};

}  // namespace pup
