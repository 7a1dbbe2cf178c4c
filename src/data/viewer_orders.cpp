/*
 * Gathers the elements of the levels reached into two pools and draws viewers' orders from them.
 * FillPools has to run before Draw, since the tutorial pick throws on an empty tea pool. Draw
 * writes its picks into the order and keeps the turn between the two kinds of order in the save's
 * questCount.
 */
#include "data/viewer_orders.h"

#include <algorithm>

#include "data/data_param.h"
#include "engine/scene/random.h"
#include "platform/log.h"

namespace pup {
namespace {

// The level that brings the pizza asks for nothing else.
constexpr int kPizzaLevelIndex = 1;

// Gives an index into the rows, not a row, so that the order stores a number.
int RandomRow(const content::QuestString& rows) {
    return RandomInt(0, static_cast<int>(rows.gameplayQuest.size()));
}

}  // namespace

// Clears both pools first, so a repeated call doesn't pile up entries. An element listed at two
// levels enters twice. Level 0 is skipped: a dayCount of 1 reads levels 1 and 2, and then only
// pizza enters the second pool.
void ViewerOrders::FillPools(const content::ScriptObject& table, int dayCount) {
    nameTea.clear();
    nameBurger.clear();
    LogDiagnostic("Order pools for level {}", dayCount + 1);
    for (int level = 1; level <= dayCount + 1 && level < std::ssize(table.levels); ++level) {
        for (const content::LevelElement& element : table.levels[level].elements) {
            if (element.elementType == GamePlayState::makeTea) {
                nameTea.push_back(element);
            } else if (dayCount != kPizzaLevelIndex || element.elementType == GamePlayState::makePizza) {
                nameBurger.push_back(element);
            }
        }
    }
}

void ViewerOrders::Draw(const content::ScriptObject& table, SaveData& save, DataParam& order) const {
    const bool isTutorial = save.session == 1 && save.level.dayCount == 0;
    const content::LevelElement& tea = isTutorial ? nameTea.at(0) : RandomPick(nameTea);
    order.reward = tea.nameOrrigin;
    order.nameTea = tea.elementName;
    order.rewardSpr = tea.elementSpr;
    order.elementQuestIndex = tea.elementIndex;

    // questCount still names the previous order here. After this step it names the new one, so a
    // normal order is followed by an advance one.
    const bool advance = save.questCount == SaveData::kNormalOrder;
    save.questCount = advance ? SaveData::kAdvanceOrder : SaveData::kNormalOrder;
    if (advance) {
        const content::LevelElement& food = RandomPick(nameBurger);
        order.rewardAdvance = food.nameOrrigin;
        order.nameBurger = food.elementName;
        order.rewardAdvanceSpr = food.elementSpr;
        order.secondFoodState = food.elementType;
        order.elementQuestAdvIndex = food.elementIndex;
    } else {
        // Left over from an unmet order, it would mark a dish's option as ordered.
        order.rewardAdvance.clear();
    }

    order.quest = RandomRow(table.questStrings.at(SaveData::kNormalOrder));
    order.questAdvance = RandomRow(table.questStrings.at(SaveData::kAdvanceOrder));
    order.viewerName = RandomPick(table.viewerNames);
    // Both rows were drawn, but only the one of this order's kind is reopened.
    table.questStrings[save.questCount].gameplayQuest.at(advance ? order.questAdvance : order.quest).isQuestDone =
        false;
    LogDiagnostic("{} orders: {} {}", order.viewerName, order.reward, order.rewardAdvance);
}

}  // namespace pup
