// The content tables: what the game is made of, read from assets/content/ (see docs/content.md) and then left alone.
//
// A sprite field holds the sprite's name, empty for none. A sound field holds a clip index, and a dog row an index of
// `dogAnimGpLst`; the files give both by name. `where` is the file, line and entry a record came from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/enums.h"
#include "engine/scene/color.h"

namespace pup::content {

using SpriteName = std::string;
using TemplatePath = std::string;
using Term = std::string;

// How the cup is drawn: the first three by cup, the last by straw.
struct TeaPart {
    std::vector<SpriteName> cupMasks;
    std::vector<float> cupMaskTransforms;
    std::vector<float> effectWaterTransforms;
    std::vector<glm::vec2> strawColliderOffset;
    std::string where;
};

// A liquid fill. The three masks are the cup's fill level before pouring, after one pour and after two.
struct Water {
    int index = 0;
    SpriteName icon;
    SpriteName waterColor;
    Color color;
    float startMask = 0;
    float secondMask = 0;
    float endMask = 0;
    std::string where;
};

// An ingredient or option of a making step.
struct MaterialTea {
    std::string name;
    SpriteName spr;
    std::vector<int> indexForFoodAnim;  // dog rows: its reactions to this choice
    int ingredientState = 0;            // what a new save starts with
    int levelUnlock = 0;                // the shown level from which it is offered
    int cost = 0;
    bool isOwned = false;
    State state = State::free;
    std::vector<Water> water;
    std::string where;
};

// A making step of the tea or of a dish.
struct Step {
    std::string name;
    std::vector<int> indexForSounds;
    std::vector<MaterialTea> mats;
    std::string where;
};

// A daily mission.
struct MisionInfo {
    std::string name;
    SpriteName image;
    Term missionQuest;
    int money = 0;
    int stepsToFinish = 0;
    std::string where;
};

// One stage of the cake bowl.
struct StepFunc {
    SpriteName stepSpr;
    int soundIndexStep = 0;
    bool isLoop = false;
    std::string animStepName;
    std::string boneName;
    std::string where;
};

struct StepCount {
    std::vector<StepFunc> stepFunc;
    std::string where;
};

// A dish of the stream.
struct Food {
    std::string name;
    std::vector<std::string> nameOrigin;  // by step, the first half of a skin's name
    std::vector<std::string> nameCustom;  // by step, the second half, until an option is chosen
    std::vector<std::string> nameAnimStep;
    std::vector<StepCount> stepCount;
    int foodState = 0;  // what a new save starts with
    int levelUnlock = 0;
    SpriteName foodImage;
    SpriteName chooseImage;
    SpriteName lockImage;
    SpriteName lockxMasImage;
    TemplatePath foodSA;  // the dish's skeleton
    std::vector<Step> foodInfos;
    GamePlayState state = GamePlayState::mukkbang;
    SpriteName foodProcessingImage;
    std::string where;
};

struct FoodType {
    std::string name;
    std::vector<Food> foods;
    std::string where;
};

// One wording of a viewer's order.
struct GameplayQuest {
    Term quest;
    int moneyReward = 0;
    int moneyMin = 0;
    std::string nameOptionReward;
    mutable bool isQuestDone = false;  // the one thing in the tables that play changes; never saved
    std::string where;
};

struct QuestString {
    std::vector<GameplayQuest> gameplayQuest;
    std::string where;
};

// An ingredient that viewers may order.
struct LevelElement {
    Term elementName;
    std::string nameOrrigin;  // the ingredient's `name`
    SpriteName elementSpr;
    int elementIndex = 0;  // the making step at which it is chosen
    GamePlayState elementType = GamePlayState::mukkbang;
    bool claim = false;
    std::string where;
};

struct Level {
    int currentLevel = 0;
    std::vector<LevelElement> elements;
    std::string where;
};

// One thing that a level-up unlocks, by category, dish, step and ingredient.
struct RewardType {
    Reward rewardType = Reward::tea;
    int foodType = 0;
    int food = 0;
    int type = 0;
    int index = 0;
    std::string where;
};

struct LevelReward {
    ElementType eType = ElementType::Ingredient;
    std::string nameFoodUnlock;
    std::vector<RewardType> rewardType;
    std::string where;
};

struct ElementDecorType {
    std::string nameElement;  // the skin of a dog, clothes or a spirit
    std::string nameDefaultSkin;
    std::string nameSpecialAnim;
    std::string nameIdleAnim;
    int elementMoney = 0;
    SpriteName elementSprite;
    SpriteName elementIconShop;
    SpriteName elementTableCloth;
    State elementShopType = State::free;
    int elementReward = 0;  // what a spirit pays
    bool isSpecialSpirit = false;
    int indexDecor = 0;  // its place in its category
    bool isNoel = false;
    int soundEatSpirit = 0;      // of the button clips
    int soundSpecialSpirit = 0;  // of the button clips
    std::string where;
};

struct ShopDecorData {
    int indexDecoreData = 0;  // its place in `shopDecorData`
    std::string nameDeCorType;
    SpriteName decorTypeIcon;
    std::vector<ElementDecorType> decorTypes;
    std::string where;
};

struct AnimAndSoundDog {
    std::string nameAnimDog;
    int indexSoundDog = 0;
    std::string where;
};

// An invitation tier.
struct FriendRecommend {
    int maxFriendCount = 0;
    Reward typeReward = Reward::coin;
    int rewardCoin = 0;
    int elementSelectSpiritDecor = 0;
    std::string where;
};

// The main table.
struct ScriptObject {
    TeaPart teaPart;
    std::vector<Step> steps;
    std::vector<MisionInfo> misionInfos;
    std::vector<FoodType> foodType;
    std::vector<QuestString> questStrings;  // the normal orders, then the advance orders
    std::vector<std::string> viewerNames;
    std::vector<Level> levels;  // by shown level; entry 0 is never read
    std::vector<LevelReward> levelRewardList;
    std::vector<ShopDecorData> shopDecorData;
    std::vector<AnimAndSoundDog> dogAnimGpLst;
    std::vector<std::string> menuNameDogSkin;
    std::vector<TemplatePath> foodADsManager;  // the bonus dishes
    std::vector<FriendRecommend> friendRecommends;
};

// A food of a mart.
struct FoodMartType {
    int indexSoundOpenfood = 0;
    int indexSounDog = 0;          // dog row while eating
    int indexSounDogAfterEat = 0;  // dog row after a bite
    int skinIndex = 0;             // how many bite skins: "1", "2", ...
    int eatingIndex = 0;           // how many piece skins: "An_1", "An_2", ...
    TypeItemMenu typeItemMenu = TypeItemMenu::KeoCa;
    FoodMartKind foodMartKind = FoodMartKind::ForPlayer;
    SizeFood foodSize = SizeFood::Normal;
    State foodState = State::free;
    std::string nameFood;
    float priceFood = 0;
    SpriteName imgFood;
    std::vector<SpriteName> imgEatingFood;
    bool eatWithSpoon = false;
    std::string where;
};

// A stock list.
struct FoodMart {
    std::vector<FoodMartType> foodMartTypes;
    std::string where;
};

// A shop of a mart. A timed one swaps between two stock lists.
struct TimeFood {
    State foodType = State::free;
    std::vector<FoodMart> foodMarts;
    std::string where;
};

struct DogmartSO {
    std::vector<TimeFood> timeFoods;
};

// A dragged portion of a delivered dish.
struct InfoOfIconDrag {
    SpriteName iconDrag;
    int indexSkinWhenClick = 0;
    bool doneTempStep = false;  // a grab lasts until this step
    std::string where;
};

// A dish of a store.
struct MenuDelivery {
    std::string nameMenu;
    std::string nameEat;  // the dog's animations during and after eating
    std::string nameAfterEat;
    int price = 0;
    int indexSoundEat = 0;
    int indexSoundAfterEat = 0;
    float radius = 0;
    float yTemp = 0;
    bool specialUnlock = false;  // sold only in the evening
    glm::vec2 pointForPointObj{0, 0};
    int maxStep = 0;  // how many skins: "<nameMenu>/1", "<nameMenu>/2", ...
    TypeItemMenu typeItemMenu = TypeItemMenu::KeoCa;
    TypeBuy typeBuy = TypeBuy::Coin;
    std::vector<InfoOfIconDrag> infoOfIconDrag;
    glm::vec2 scaleIcon{1, 1};
    glm::vec2 offSet{0, 0};  // of the touch box
    glm::vec2 sizeBox{0, 0};
    std::string where;
};

struct StoreDelivery {
    std::string nameStore;
    SpriteName icon;
    std::vector<std::string> openDay;  // English weekday names; none means every day
    int maxLoad = 0;                   // how many of its dishes are offered
    std::vector<MenuDelivery> menuDelivery;
    std::string where;
};

struct DataDelivery {
    std::vector<StoreDelivery> storeDelivery;
};

// A weekly delivery notice.
struct InfoNoticeDL {
    std::vector<int> validDaysSt;  // Sunday is 0
    Term noticeStr;
    std::vector<int> timePushNotice;  // hours; 24 is the midnight that begins the day
    std::string where;
};

struct NoticeTable {
    std::vector<int> timePushNotification;  // one daily notice at each of these hours
    std::vector<Term> noticeStr;            // their texts, in rotation
    std::vector<InfoNoticeDL> infoNoticeDL;
};

// Clip names by index, from sound/clips.yaml.
using ClipList = std::map<int, std::string>;

struct ClipLists {
    ClipList music;
    ClipList button;
    ClipList other;
};

// Everything in assets/content/, and the clips that it names.
struct Tables {
    ScriptObject inputData;
    DogmartSO martData;
    DogmartSO martNoelData;
    DataDelivery dataDelivery;
    std::vector<int> levelExpRequire;  // entry k + 1 is the progress needed to leave level index k
    NoticeTable notices;
    ClipLists clips;
};

}  // namespace pup::content
