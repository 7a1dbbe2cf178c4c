/*
 * Fills the popup with the tea's picture and, for an advance order, the dish's as well, and shows
 * the tick when the order counter says that the tea's half is met. This is done on enabling, after
 * the base class.
 */
#include "stage/gp_quest_hint.h"

#include "data/data_param.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "stage/gameplay_quest.h"

namespace pup {
namespace {

void ShowItem(Image& image, const std::string& sprite) {
    image.sprite = FindSprite(sprite);
    image.SetNativeSize();
}

}  // namespace

void GPQuestHint::Enabled() {
    PopupManager::Enabled();
    DisplayImageHint();
    ActiveCheck();
}

void GPQuestHint::DisplayImageHint() {
    const DataParam& order = DataParam::Get();
    ShowItem(*itemImg1, order.rewardSpr);
    item1->Show();
    // The second picture is looked up only for an advance order; otherwise its item is hidden, so
    // an old sprite there does not show.
    if (GameplayQuest::IsAdvanceOrder()) ShowItem(*itemImg2, order.rewardAdvanceSpr);
    item2->SetActive(GameplayQuest::IsAdvanceOrder());
}

void GPQuestHint::ActiveCheck() {
    checkDone->SetActive(DataParam::Get().questCount == DataParam::kTeaHalfMet);
}

}  // namespace pup
