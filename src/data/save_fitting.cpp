/*
 * Walks the save and the content tables side by side, from the marts and decor down to the single
 * ingredients. Resizing keeps the entries at the front, so progress stays tied to an index, not to
 * a name. New entries get their first values, and states still locked are taken from the content.
 * Selections that point outside their list are put back in range.
 */
#include "data/save_fitting.h"

#include <algorithm>

namespace pup {
namespace {

void FitMart(SaveData::DogMart& mart, const content::DogmartSO& table, State timedShops) {
    // Only the shops of the given state are timed, so the lists are numbered by these shops alone,
    // not by their place in timeFoods.
    const size_t count = std::ranges::count(table.timeFoods, timedShops, &content::TimeFood::foodType);
    mart.indexShop.resize(count, 0);
    mart.notifiaction.resize(count, SaveData::DogMart::kNewStock);
    mart.timeCountShop.resize(count, SaveData::DogMart::kRestockSeconds);
    for (int& stockList : mart.indexShop) {
        // The value chooses between two stock lists, so anything but 1 falls back to the first.
        if (stockList != 1) stockList = 0;
    }
}

// The dog may go without clothes and a spirit; of every other category, one element is always in use.
bool MayBeEmpty(int category) {
    return category == decor::kClothes || category == decor::kSpirit;
}

void FitDecorCategory(SaveData::ShopDataDecorSave& saved, const content::ShopDecorData& table, int category) {
    auto& elements = saved.eLementDataDecorSaves;
    const size_t known = elements.size();
    elements.resize(table.decorTypes.size());
    // Only entries just added are given ownership; those already in the save keep their state.
    // With 3 saved and 5 in the table, indices 3 and 4 are looked at.
    for (size_t index = known; index < elements.size(); ++index) {
        const bool isDefault = index == 0 && !MayBeEmpty(category);
        if (isDefault || table.decorTypes[index].elementShopType == State::free) {
            elements[index].elementState = SaveData::ELementDataDecorSave::kOwned;
        }
    }
    // A shorter table can leave the selection behind: 5 of 4 elements becomes none for clothes, 0
    // for a table. This keeps the lookup in Equipped within the list.
    if (saved.elementSelect < 0 || saved.elementSelect >= std::ssize(elements)) {
        saved.elementSelect = MayBeEmpty(category) ? SaveData::ShopDataDecorSave::kNone : 0;
    }
}

// Declared ahead, since a list's entries hold lists of their own.
template <class Saved, class Table>
void FitList(std::vector<Saved>& saved, const std::vector<Table>& table);

void Fit(SaveData::Mat& saved, const content::MaterialTea& table) {
    // Anything past locked is the player's progress and stays.
    if (saved.ingredientState == SaveData::Mat::kLocked) saved.ingredientState = table.ingredientState;
}

void Fit(SaveData::Step& saved, const content::Step& table) {
    FitList(saved.mats, table.mats);
}

void Fit(SaveData::Food& saved, const content::Food& table) {
    // The name is overwritten each time, so a rename in the content reaches old saves too.
    saved.name = table.name;
    if (saved.foodState == SaveData::Food::kLocked) saved.foodState = table.foodState;
    FitList(saved.foodInfos, table.foodInfos);
}

void Fit(SaveData::FoodType& saved, const content::FoodType& table) {
    saved.name = table.name;
    FitList(saved.foods, table.foods);
}

template <class Saved, class Table>
void FitList(std::vector<Saved>& saved, const std::vector<Table>& table) {
    // The resize must come first, since the loop indexes both lists up to the table's length.
    saved.resize(table.size());
    for (size_t index = 0; index < table.size(); ++index) Fit(saved[index], table[index]);
}

}  // namespace

void FitSaveToContent(SaveData& save, const content::Tables& tables) {
    const content::ScriptObject& main = tables.inputData;
    FitMart(save.dogMart, tables.martData, State::money);
    FitMart(save.dogMartNoel, tables.martNoelData, State::free);
    save.friendRecommend.gainRewardSharing.resize(main.friendRecommends.size());
    save.spiritRewardTimeCounts.resize(main.shopDecorData.at(decor::kSpirit).decorTypes.size());
    save.shopDataDecor.resize(main.shopDecorData.size());
    for (int category = 0; category < std::ssize(main.shopDecorData); ++category) {
        FitDecorCategory(save.shopDataDecor[category], main.shopDecorData[category], category);
    }
    FitList(save.steps, main.steps);
    FitList(save.foodType, main.foodType);
    save.mission.missions.resize(main.misionInfos.size());
}

}  // namespace pup
