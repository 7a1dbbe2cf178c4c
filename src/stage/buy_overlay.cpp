/*
 * Offers a locked option for sale and carries the purchase through. Open stores the cell, its
 * number and its price, and BuyItem relies on them, so it must come after Open. The controller's
 * inTweenScroll flag is true while the overlay is up, and both ways out clear it through Close.
 */
#include "stage/buy_overlay.h"

#include "data/data_controller.h"
#include "engine/render/sprites.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "services/my_analytics.h"
#include "stage/game_controller.h"
#include "stage/making_setup.h"
#include "stage/spawn_button.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

struct StepRange {
    int first;
    int last;

    bool Holds(int step) const { return first <= step && step <= last; }
};

constexpr StepRange kLiquids{tea_step::kFirstLiquid, tea_step::kSecondLiquid};
constexpr StepRange kScoops{1, 3};

// The steps that share their options with this one.
StepRange TwinsOf(GamePlayState phase, int step) {
    if (phase == GamePlayState::makeTea && kLiquids.Holds(step)) return kLiquids;
    if (phase == GamePlayState::makeIcream && kScoops.Holds(step)) return kScoops;
    return {step, step};
}

}  // namespace

void BuyOverlay::Open(MakingSetup& cell) {
    GameController& controller = Controller();
    const content::MaterialTea& option = controller.Option(controller.currentStep, cell.Number());
    Sounds().SoundClickButton(button::kConfirm);
    controller.inTweenScroll = true;
    // A list that coasted on would give the cell to another option.
    controller.options->scroller->Stop();
    btn = cell;
    numberBuy = cell.Number();
    itemMoney = option.cost;
    costTxt->text = std::to_string(itemMoney);
    item->sprite = FindSprite(option.spr);
    node.Show();
}

void BuyOverlay::BuyItem() {
    // Closing first means that the overlay also goes away when the coins do not suffice. The
    // stored cell, number and price remain usable afterwards.
    Close();
    int& coins = Save().level.playerMoney;
    // The exact price is enough: 50 coins buy an option that costs 50 and leave 0.
    if (coins < itemMoney) return;

    GameController& controller = Controller();
    Sounds().PlaySoundOther(true, effect::kPurchase);
    coins -= itemMoney;
    controller.DisplayCoin();
    const StepRange twins = TwinsOf(controller.gpSate, controller.currentStep);
    for (int step = twins.first; step <= twins.last; ++step) {
        // Marks the option as owned in every twin step, so the player pays for it once.
        controller.IngredientState(step, numberBuy) = SaveData::Mat::kOwned;
    }
    MyAnalytics::BUY_FOOD_ITEM(controller.Option(controller.currentStep, numberBuy).name);
    // The cell reloads its state after ownership is recorded, and is chosen only then.
    btn->LoadState();
    btn->ChooseObject();
}

void BuyOverlay::CancelBuy() {
    Sounds().SoundClickButton(button::kClose);
    Close();
}

void BuyOverlay::Close() {
    Controller().inTweenScroll = false;
    node.Hide();
}

}  // namespace pup
