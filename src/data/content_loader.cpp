/*
 * Reads the YAML files of the content folder into the Tables and refuses fields it does not know.
 * Load runs one Loader: its constructor reads the clip names, then ReadTables goes file by file,
 * with ReadFile opening each and ReadFields naming the fields of each record. Take strikes a field
 * from the map and passes it to the Read overload for its type, which may come back to ReadFields
 * for nested records. Names become numbers on the way, so clips and dog rows have to be known
 * before the fields that mention them.
 */
#include "data/content_loader.h"

#include <fmt/core.h>

#include "data/content_entry.h"
#include "platform/parse_number.h"

namespace pup::content {
namespace {

using Fields = Entry::Fields;

// The names by which the files give the values of an enumeration or the indices of a list.
struct Names {
    std::string what;
    std::map<std::string, int> values;
};

// Numbers the names by position, as the size before each insertion is the next number: "free",
// "ads" and "money" become 0, 1 and 2.
Names Counted(std::string what, std::initializer_list<const char*> names) {
    Names counted{std::move(what)};
    for (const char* name : names) counted.values.emplace(name, counted.values.size());
    return counted;
}

// Read casts the position straight to the enumeration, so the names here and in the lists below
// have to keep the order of the values they stand for. A name put in the middle shifts the ones
// after it.
const Names kStates = Counted("state", {"free", "ads", "money"});
const Names kElementTypes = Counted("element type", {"Ingredient", "Food"});
const Names kRewards = Counted("reward", {"tea", "food", "coin", "spirit"});
const Names kEaters = Counted("eater", {"ForPlayer", "ForSpirit"});
const Names kSizes = Counted("size", {"Normal", "Giant"});
const Names kPhases = Counted("phase", {"mukkbang", "makeTea", "makeHamburger", "makePizza", "makeBingsu", "makeIcream",
                                        "makeCake", "result", "done", "start"});
const Names kHandOvers = Counted("way of handing over", {"KeoCa", "Keo1Phan", "KeoCaDrink", "Keo1PhanDelaiDia"});
const Names kPayments = Counted("payment", {"Coin", "Video"});
// These two fill plain int fields, not enumerations: "owned" is stored as 3 and "made" as 2.
const Names kIngredientStates = Counted("ingredient state", {"locked", "unlocked", "seen", "owned"});
const Names kFoodStates = Counted("dish state", {"locked", "unlocked", "made"});
const Names kWeekdays =
    Counted("weekday", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});

constexpr auto kSprite = Mention::Kind::Sprite;
constexpr auto kTerm = Mention::Kind::Term;
constexpr auto kTemplate = Mention::Kind::Template;

template <class Number>
Number ReadNumber(const Entry& entry, const char* kind) {
    const auto number = ParseNumber<Number>(entry.Text());
    if (!number) entry.Fail(fmt::format("\"{}\" is not {}", entry.Text(), kind));
    return *number;
}

// YAML keys arrive as text, so each index is parsed here. Gaps between indices are fine, as the
// result is a map and not an array. A missing list is an error; an empty one gives no clips.
ClipList ReadClipList(const Entry& file, const std::string& list) {
    const Fields lists = file.AllFields();
    if (!lists.contains(list)) file.Fail(fmt::format("the list \"{}\" is missing", list));
    ClipList clips;
    for (const auto& [index, name] : lists.at(list).AllFields()) {
        const auto number = ParseNumber<int>(index);
        if (!number || *number < 0) name.Fail(fmt::format("\"{}\" is not a clip's index", index));
        clips[*number] = name.Text();
    }
    return clips;
}

// Turns index to name round into name to index, with "none" entered first as 0. When two indices
// share a name the higher one stays, since the map runs upwards and each assignment replaces the
// last.
Names ClipNames(const ClipList& clips, const std::string& list) {
    Names names{fmt::format("clip of the list \"{}\"", list), {{"none", 0}}};
    for (const auto& [index, name] : clips) names.values[name] = index;
    return names;
}

// Runs after the takes, when the map holds only names that no Take asked for. Fail throws, so the
// first in alphabetical order is the one reported.
void RefuseUnknown(const Fields& leftOver) {
    for (const auto& [name, field] : leftOver) field.Fail("unknown field");
}

// Gives each category and element its place in its list. The files cannot set these two fields: no
// ReadFields takes them, so one written there is refused as unknown.
void NumberDecor(std::vector<ShopDecorData>& categories) {
    for (int category = 0; category < std::ssize(categories); ++category) {
        categories[category].indexDecoreData = category;
        auto& elements = categories[category].decorTypes;
        for (int element = 0; element < std::ssize(elements); ++element) elements[element].indexDecor = element;
    }
}

// Holds one load's state and its readers. The clip names and dogRows are lookups that the
// ReadFields overloads pass to Take, and mentions gathers the sprites, terms and templates that
// the files name. A new record type needs a ReadFields of its own and a where field, which Read
// fills.
class Loader {
public:
    // clips.yaml lies outside the content folder, so it is loaded from assetFolder. Only the
    // button and other lists get a lookup by name, as no field below names a music clip.
    explicit Loader(const std::filesystem::path& assetFolder) : folder(assetFolder / "content") {
        const Entry file = Entry::Load(assetFolder, "sound/clips.yaml");
        clips = {ReadClipList(file, "music"), ReadClipList(file, "button"), ReadClipList(file, "other")};
        buttonClips = ClipNames(clips.button, "button");
        otherClips = ClipNames(clips.other, "other");
    }

    Tables ReadTables() {
        Tables tables{.clips = clips};
        ReadMainTable(tables.inputData, tables.levelExpRequire);
        // The marts come after the main table, because their foods look up rows in dogRows, which
        // is filled there.
        ReadFile("mart.yaml", [&](Fields& fields) { Take(fields, "timeFoods", tables.martData.timeFoods); });
        ReadFile("mart_noel.yaml", [&](Fields& fields) { Take(fields, "timeFoods", tables.martNoelData.timeFoods); });
        ReadFile("delivery.yaml",
                 [&](Fields& fields) { Take(fields, "storeDelivery", tables.dataDelivery.storeDelivery); });
        ReadFile("notices.yaml", [&](Fields& fields) {
            Take(fields, "timePushNotification", tables.notices.timePushNotification);
            Take(fields, "noticeStr", tables.notices.noticeStr, kTerm);
            Take(fields, "infoNoticeDL", tables.notices.infoNoticeDL);
        });
        return tables;
    }

    // Filled as the fields are read, one for each use, so a sprite named in two places appears
    // twice, each time with its own place.
    std::vector<Mention> mentions;

private:
    void ReadMainTable(ScriptObject& main, std::vector<int>& levelExpRequire) {
        // First, since the other files name its rows.
        ReadFile("dog.yaml", [&](Fields& fields) {
            Take(fields, "dogAnimGpLst", main.dogAnimGpLst);
            Take(fields, "menuNameDogSkin", main.menuNameDogSkin);
        });
        for (int row = 0; row < std::ssize(main.dogAnimGpLst); ++row) {
            // emplace keeps the first row when two share a name, so the name gives the lower
            // index.
            dogRows.values.emplace(main.dogAnimGpLst[row].nameAnimDog, row);
        }
        ReadFile("tea.yaml", [&](Fields& fields) {
            Take(fields, "teaPart", main.teaPart);
            Take(fields, "steps", main.steps);
        });
        ReadFile("dishes.yaml", [&](Fields& fields) { Take(fields, "foodType", main.foodType); });
        ReadFile("orders.yaml", [&](Fields& fields) {
            Take(fields, "questStrings", main.questStrings);
            Take(fields, "viewerNames", main.viewerNames);
            Take(fields, "foodADsManager", main.foodADsManager, kTemplate);
        });
        ReadFile("levels.yaml", [&](Fields& fields) {
            Take(fields, "levelExpRequire", levelExpRequire);
            Take(fields, "levels", main.levels);
            Take(fields, "levelRewardList", main.levelRewardList);
        });
        ReadFile("decor.yaml", [&](Fields& fields) { Take(fields, "shopDecorData", main.shopDecorData); });
        NumberDecor(main.shopDecorData);
        ReadFile("missions.yaml", [&](Fields& fields) {
            Take(fields, "misionInfos", main.misionInfos);
            Take(fields, "friendRecommends", main.friendRecommends);
        });
    }

    // As in the overloads below, a field that the file leaves out keeps the default from its
    // struct. The names given to Take are the keys of the files, so changing one changes what the
    // files have to say.
    void ReadFields(Fields& fields, TeaPart& record) {
        Take(fields, "cupMasks", record.cupMasks, kSprite);
        Take(fields, "cupMaskTransforms", record.cupMaskTransforms);
        Take(fields, "effectWaterTransforms", record.effectWaterTransforms);
        Take(fields, "strawColliderOffset", record.strawColliderOffset);
    }

    void ReadFields(Fields& fields, Water& record) {
        Take(fields, "index", record.index);
        Take(fields, "icon", record.icon, kSprite);
        Take(fields, "waterColor", record.waterColor, kSprite);
        Take(fields, "color", record.color);
        Take(fields, "startMask", record.startMask);
        Take(fields, "secondMask", record.secondMask);
        Take(fields, "endMask", record.endMask);
    }

    void ReadFields(Fields& fields, MaterialTea& record) {
        Take(fields, "name", record.name);
        Take(fields, "spr", record.spr, kSprite);
        Take(fields, "indexForFoodAnim", record.indexForFoodAnim, dogRows);
        Take(fields, "ingredientState", record.ingredientState, kIngredientStates);
        Take(fields, "levelUnlock", record.levelUnlock);
        Take(fields, "cost", record.cost);
        Take(fields, "isOwned", record.isOwned);
        Take(fields, "state", record.state, kStates);
        Take(fields, "water", record.water);
    }

    void ReadFields(Fields& fields, Step& record) {
        Take(fields, "name", record.name);
        Take(fields, "indexForSounds", record.indexForSounds, otherClips);
        Take(fields, "mats", record.mats);
    }

    void ReadFields(Fields& fields, MisionInfo& record) {
        Take(fields, "name", record.name);
        Take(fields, "image", record.image, kSprite);
        Take(fields, "missionQuest", record.missionQuest, kTerm);
        Take(fields, "money", record.money);
        Take(fields, "stepsToFinish", record.stepsToFinish);
    }

    void ReadFields(Fields& fields, StepFunc& record) {
        Take(fields, "stepSpr", record.stepSpr, kSprite);
        Take(fields, "soundIndexStep", record.soundIndexStep, otherClips);
        Take(fields, "isLoop", record.isLoop);
        Take(fields, "animStepName", record.animStepName);
        Take(fields, "boneName", record.boneName);
    }

    void ReadFields(Fields& fields, StepCount& record) { Take(fields, "stepFunc", record.stepFunc); }

    void ReadFields(Fields& fields, Food& record) {
        Take(fields, "name", record.name);
        Take(fields, "nameOrigin", record.nameOrigin);
        Take(fields, "nameCustom", record.nameCustom);
        Take(fields, "nameAnimStep", record.nameAnimStep);
        Take(fields, "stepCount", record.stepCount);
        Take(fields, "foodState", record.foodState, kFoodStates);
        Take(fields, "levelUnlock", record.levelUnlock);
        Take(fields, "foodImage", record.foodImage, kSprite);
        Take(fields, "chooseImage", record.chooseImage, kSprite);
        Take(fields, "lockImage", record.lockImage, kSprite);
        Take(fields, "lockxMasImage", record.lockxMasImage, kSprite);
        Take(fields, "foodSA", record.foodSA, kTemplate);
        Take(fields, "foodInfos", record.foodInfos);
        Take(fields, "state", record.state, kPhases);
        Take(fields, "foodProcessingImage", record.foodProcessingImage, kSprite);
    }

    void ReadFields(Fields& fields, FoodType& record) {
        Take(fields, "name", record.name);
        Take(fields, "foods", record.foods);
    }

    // isQuestDone is not read, so it starts as false and a file that gives it is refused.
    void ReadFields(Fields& fields, GameplayQuest& record) {
        Take(fields, "quest", record.quest, kTerm);
        Take(fields, "moneyReward", record.moneyReward);
        Take(fields, "moneyMin", record.moneyMin);
        Take(fields, "nameOptionReward", record.nameOptionReward);
    }

    void ReadFields(Fields& fields, QuestString& record) { Take(fields, "gameplayQuest", record.gameplayQuest); }

    void ReadFields(Fields& fields, LevelElement& record) {
        Take(fields, "elementName", record.elementName, kTerm);
        Take(fields, "nameOrrigin", record.nameOrrigin);
        Take(fields, "elementSpr", record.elementSpr, kSprite);
        Take(fields, "elementIndex", record.elementIndex);
        Take(fields, "elementType", record.elementType, kPhases);
        Take(fields, "claim", record.claim);
    }

    void ReadFields(Fields& fields, Level& record) {
        Take(fields, "currentLevel", record.currentLevel);
        Take(fields, "elements", record.elements);
    }

    void ReadFields(Fields& fields, RewardType& record) {
        Take(fields, "rewardType", record.rewardType, kRewards);
        Take(fields, "foodType", record.foodType);
        Take(fields, "food", record.food);
        Take(fields, "type", record.type);
        Take(fields, "index", record.index);
    }

    void ReadFields(Fields& fields, LevelReward& record) {
        Take(fields, "eType", record.eType, kElementTypes);
        Take(fields, "nameFoodUnlock", record.nameFoodUnlock);
        Take(fields, "rewardType", record.rewardType);
    }

    void ReadFields(Fields& fields, ElementDecorType& record) {
        Take(fields, "nameElement", record.nameElement);
        Take(fields, "nameDefaultSkin", record.nameDefaultSkin);
        Take(fields, "nameSpecialAnim", record.nameSpecialAnim);
        Take(fields, "nameIdleAnim", record.nameIdleAnim);
        Take(fields, "elementMoney", record.elementMoney);
        Take(fields, "elementSprite", record.elementSprite, kSprite);
        Take(fields, "elementIconShop", record.elementIconShop, kSprite);
        Take(fields, "elementTableCloth", record.elementTableCloth, kSprite);
        Take(fields, "elementShopType", record.elementShopType, kStates);
        Take(fields, "elementReward", record.elementReward);
        Take(fields, "isSpecialSpirit", record.isSpecialSpirit);
        Take(fields, "isNoel", record.isNoel);
        // These two look in the button list; the sounds of the other records look in otherClips.
        Take(fields, "soundEatSpirit", record.soundEatSpirit, buttonClips);
        Take(fields, "soundSpecialSpirit", record.soundSpecialSpirit, buttonClips);
    }

    void ReadFields(Fields& fields, ShopDecorData& record) {
        Take(fields, "nameDeCorType", record.nameDeCorType);
        Take(fields, "decorTypeIcon", record.decorTypeIcon, kSprite);
        Take(fields, "decorTypes", record.decorTypes);
    }

    void ReadFields(Fields& fields, AnimAndSoundDog& record) {
        Take(fields, "nameAnimDog", record.nameAnimDog);
        Take(fields, "indexSoundDog", record.indexSoundDog, otherClips);
    }

    void ReadFields(Fields& fields, FriendRecommend& record) {
        Take(fields, "maxFriendCount", record.maxFriendCount);
        Take(fields, "typeReward", record.typeReward, kRewards);
        Take(fields, "rewardCoin", record.rewardCoin);
        Take(fields, "elementSelectSpiritDecor", record.elementSelectSpiritDecor);
    }

    void ReadFields(Fields& fields, FoodMartType& record) {
        Take(fields, "indexSoundOpenfood", record.indexSoundOpenfood, otherClips);
        // Despite their names, these two hold rows of dogAnimGpLst, while indexSoundOpenfood above
        // holds a clip.
        Take(fields, "indexSounDog", record.indexSounDog, dogRows);
        Take(fields, "indexSounDogAfterEat", record.indexSounDogAfterEat, dogRows);
        Take(fields, "skinIndex", record.skinIndex);
        Take(fields, "eatingIndex", record.eatingIndex);
        Take(fields, "typeItemMenu", record.typeItemMenu, kHandOvers);
        Take(fields, "foodMartKind", record.foodMartKind, kEaters);
        Take(fields, "foodSize", record.foodSize, kSizes);
        Take(fields, "foodState", record.foodState, kStates);
        Take(fields, "nameFood", record.nameFood);
        Take(fields, "priceFood", record.priceFood);
        Take(fields, "imgFood", record.imgFood, kSprite);
        Take(fields, "imgEatingFood", record.imgEatingFood, kSprite);
        Take(fields, "eatWithSpoon", record.eatWithSpoon);
    }

    void ReadFields(Fields& fields, FoodMart& record) { Take(fields, "foodMartTypes", record.foodMartTypes); }

    void ReadFields(Fields& fields, TimeFood& record) {
        Take(fields, "foodType", record.foodType, kStates);
        Take(fields, "foodMarts", record.foodMarts);
    }

    void ReadFields(Fields& fields, InfoOfIconDrag& record) {
        Take(fields, "iconDrag", record.iconDrag, kSprite);
        Take(fields, "indexSkinWhenClick", record.indexSkinWhenClick);
        Take(fields, "doneTempStep", record.doneTempStep);
    }

    void ReadFields(Fields& fields, MenuDelivery& record) {
        Take(fields, "nameMenu", record.nameMenu);
        Take(fields, "nameEat", record.nameEat);
        Take(fields, "nameAfterEat", record.nameAfterEat);
        Take(fields, "price", record.price);
        Take(fields, "indexSoundEat", record.indexSoundEat, otherClips);
        Take(fields, "indexSoundAfterEat", record.indexSoundAfterEat, otherClips);
        Take(fields, "radius", record.radius);
        Take(fields, "yTemp", record.yTemp);
        Take(fields, "specialUnlock", record.specialUnlock);
        Take(fields, "pointForPointObj", record.pointForPointObj);
        Take(fields, "maxStep", record.maxStep);
        Take(fields, "typeItemMenu", record.typeItemMenu, kHandOvers);
        Take(fields, "typeBuy", record.typeBuy, kPayments);
        Take(fields, "infoOfIconDrag", record.infoOfIconDrag);
        Take(fields, "scaleIcon", record.scaleIcon);
        Take(fields, "offSet", record.offSet);
        Take(fields, "sizeBox", record.sizeBox);
    }

    void ReadFields(Fields& fields, StoreDelivery& record) {
        Take(fields, "nameStore", record.nameStore);
        Take(fields, "icon", record.icon, kSprite);
        // Stays a list of texts, while the days of InfoNoticeDL become numbers through kWeekdays.
        Take(fields, "openDay", record.openDay);
        Take(fields, "maxLoad", record.maxLoad);
        Take(fields, "menuDelivery", record.menuDelivery);
    }

    void ReadFields(Fields& fields, InfoNoticeDL& record) {
        Take(fields, "validDaysSt", record.validDaysSt, kWeekdays);
        Take(fields, "noticeStr", record.noticeStr, kTerm);
        Take(fields, "timePushNotice", record.timePushNotice);
    }

    // Opens a file by its path from the content folder, lets take pull out the fields it knows and
    // refuses the rest. The map has to reach take by reference, so that what is struck off is gone
    // when RefuseUnknown looks.
    void ReadFile(const std::string& file, auto take) {
        Fields fields = Entry::Load(folder, file).AllFields();
        // Aliases to it were resolved when the YAML was parsed, so dropping it loses nothing and
        // keeps RefuseUnknown from objecting.
        fields.erase("shared");  // a place for anchors
        take(fields);
        RefuseUnknown(fields);
    }

    // Reads a field, when it is given, and strikes it off: what is left over is unknown.
    void Take(Fields& fields, const char* name, auto& value, const auto&... meaning) {
        // extract removes the field before its value is looked at, so a field given as null also
        // counts as known and leaves the default in place. An absent name gives an empty handle,
        // which the first test catches before mapped is called.
        if (const auto field = fields.extract(name); field && !field.mapped().IsNull()) {
            Read(field.mapped(), value, meaning...);
        }
    }

    // Takes the types without an overload of their own, which leaves the records: numbers, texts,
    // points and colours match the plain functions below, and lists match the vector template. An
    // enumeration passed without its Names would end up here and not compile, for want of a where
    // field.
    template <class Record>
    void Read(const Entry& entry, Record& record) {
        record.where = entry.Where();
        // A single value ending in .yaml stands for a record kept in a file of its own. The path
        // counts from the content folder, not from the file that mentions it, and where becomes
        // that path. ReadFile refuses the unknown fields in this case, so nothing is left to do
        // here.
        if (entry.IsScalar() && entry.Text().ends_with(".yaml")) {
            record.where = entry.Text();
            return ReadFile(entry.Text(), [&](Fields& fields) { ReadFields(fields, record); });
        }
        Fields fields = entry.AllFields();
        ReadFields(fields, record);
        RefuseUnknown(fields);
    }

    template <class Element>
    void Read(const Entry& entry, std::vector<Element>& list, const auto&... meaning) {
        // Appends in the order of the file, so an index into the list is the item's place there.
        // The reference from emplace_back is used up before the next item can move the elements.
        for (const Entry& item : entry.Items()) Read(item, list.emplace_back(), meaning...);
    }

    void Read(const Entry& entry, int& value) { value = ReadNumber<int>(entry, "a whole number"); }
    void Read(const Entry& entry, float& value) { value = ReadNumber<float>(entry, "a number"); }
    void Read(const Entry& entry, std::string& value) { value = entry.Text(); }

    void Read(const Entry& entry, bool& value) {
        // Only the two lower-case words pass: "yes" and "True" both fail.
        value = entry.Text() == "true";
        if (!value && entry.Text() != "false") entry.Fail("expected true or false");
    }

    void Read(const Entry& entry, glm::vec2& point) {
        const std::vector<Entry> items = entry.Items();
        if (items.size() != 2) entry.Fail("expected [x, y]");
        Read(items[0], point.x);
        Read(items[1], point.y);
    }

    void Read(const Entry& entry, Color& color) {
        constexpr size_t kOpaqueLength = 7;
        // A colour without alpha is 7 characters long and gets FF, fully opaque, so "#FF8000"
        // becomes "#FF8000FF" and both forms share the checks below.
        const std::string text = entry.Text() + (entry.Text().size() == kOpaqueLength ? "FF" : "");
        // The last character that is no hex digit has to be at 0, where the # stands: "#FF80G0FF"
        // gives 5 and is refused. This also makes sure that stoul reads all eight digits.
        if (text.size() != kOpaqueLength + 2 || text.find_last_not_of("0123456789ABCDEFabcdef") != 0 ||
            text[0] != '#') {
            entry.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        // Eight hex digits fit in 32 bits. For "#FF800080" the shift leaves 0xFF8000 for the
        // colour, and the low byte 0x80 gives an alpha of 128 / 255, about 0.5.
        const uint32_t rgba = std::stoul(text.substr(1), nullptr, 16);
        color = Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
    }

    void Read(const Entry& entry, std::string& name, Mention::Kind kind) {
        name = entry.Text();
        // An empty name means none, so there is nothing to record. The name is only noted here,
        // not looked up.
        if (!name.empty()) mentions.push_back({kind, name, entry.Where()});
    }

    // By name or by number.
    template <class Value>
    requires std::is_scalar_v<Value>
    void Read(const Entry& entry, Value& value, const Names& names) {
        // A number counts only when it belongs to one of the names: for kStates "money" and "2"
        // both give 2, and "3" fails. Text that is no number leaves given empty, which equals no
        // int. value is overwritten on each pass, so it holds the match only on return; without a
        // match, Fail throws.
        const std::optional<int> given = ParseNumber<int>(entry.Text());
        for (const auto& [name, number] : names.values) {
            value = static_cast<Value>(number);
            if (name == entry.Text() || number == given) return;
        }
        entry.Fail(fmt::format("\"{}\" is no {}", entry.Text(), names.what));
    }

    std::filesystem::path folder;
    ClipLists clips;
    Names buttonClips;
    Names otherClips;
    // Has no rows until dog.yaml has been read; before that, a field that names one fails.
    Names dogRows{"row of dog.yaml"};
};

}  // namespace

Tables Load(const std::filesystem::path& assetFolder, std::vector<Mention>* mentions) {
    Loader loader(assetFolder);
    Tables tables = loader.ReadTables();
    // The list is moved out, as the loader is done with it, and replaces what the caller's vector
    // held. With a null pointer the mentions are dropped.
    if (mentions) *mentions = std::move(loader.mentions);
    return tables;
}

}  // namespace pup::content
