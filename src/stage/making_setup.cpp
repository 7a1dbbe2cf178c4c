/*
 * Runs one entry of the option list: its picture, lock, price and marks, and what a tap or a drag
 * on it does. SetData ties the entry to an option index, `num`, and the other methods look up the
 * option and its state from that index and the list's current step. A tap goes through
 * ChooseObject and a drag through StartDrag; the controller's `isButton` decides which of the two
 * takes effect. An owned option ends in the controller's Choose, while one for sale opens the
 * purchase overlay on a tap.
 */
#include "stage/making_setup.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/render/sprites.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "stage/buy_overlay.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"
#include "stage/tea_making.h"
#include "stage/tutorial_gp_manager.h"

namespace pup {
namespace {

using Mat = SaveData::Mat;

// The last option of the tea that the list shows without scrolling.
constexpr int kLastInView = 5;
// The hint counter after the cup's hint, and after the topping's.
constexpr int kAfterCupHint = 1;
constexpr int kAfterToppingHint = 3;

int Step() {
    return SpawnButton::spins->CurrentStep();
}

// A player who is ahead of the hand is not kept waiting for it.
void DismissAwaitedHint(int counter) {
    DataParam& param = DataParam::Get();
    if (param.activeShowHint != counter || !param.isTutoring) return;
    param.actionDeactiveTuto.Emit();
    param.isTutoring = false;
}

}  // namespace

void MakingSetup::Enabled() {
    DataParam::Get().actionDisplayChooseGPOption.Connect(*this, &MakingSetup::DisplayChoose);
}

void MakingSetup::Disabled() {
    DataParam::Get().actionDisplayChooseGPOption.Disconnect(*this);
}

const content::MaterialTea& MakingSetup::Option() const {
    return Controller().Option(Step(), num);
}

// Returns a reference, so an assignment to the result changes the controller's record itself.
int& MakingSetup::IngredientState() const {
    return Controller().IngredientState(Step(), num);
}

bool MakingSetup::IsUsable() const {
    // The lock is read from its overlay, so LoadState must have run for the current option.
    return !lockOverlay->IsActive() && !DataParam::Get().isTutoring && !Controller().inTweenScroll;
}

void MakingSetup::SetData(std::optional<int> option) {
    costOverlay->Hide();
    container->SetActive(option.has_value());
    // An entry without an option is hidden and keeps its old `num`.
    if (!option) return;
    num = *option;

    UpdateArrows();
    if (IngredientState() == Mat::kUnlocked) {
        // Being listed is enough to turn a new unlock into a seen one, and the list's notice goes
        // with it.
        IngredientState() = Mat::kSeen;
        SpawnButton::spins->notiIngredient->Hide();
    }
    const DataParam& param = DataParam::Get();
    specialQuest->SetActive(Option().name == (Controller().IsMakingTea() ? param.reward : param.rewardAdvance));
    OfferToTutorial();
    DisplayChoose();
    LoadState();
    UpdateFirstHint();
}

void MakingSetup::UpdateArrows() const {
    const SpawnButton& list = *SpawnButton::spins;
    const bool isLast = num == list.Count() - 1;
    // Tea with 8 options: entry 0 shows only Next, entries 5 and 6 show both arrows, and entry 7
    // only Back. Entries 1 to 4 leave the arrows as they are. For a dish, only the first and the
    // last entry change them.
    if (Controller().IsMakingTea() ? num >= kLastInView : isLast) {
        list.nextBtn->SetActive(!isLast);
        list.preBtn->Show();
    } else if (num == 0) {
        list.nextBtn->Show();
        list.preBtn->Hide();
    }
}

void MakingSetup::OfferToTutorial() {
    auto& targets = SpawnButton::spins->btn;
    const bool isListed = std::ranges::find(targets, Ref(node)) != targets.end();
    // At step 0 each entry adds itself unless it is already a target. At later steps only the
    // first entry does, without that test.
    if (Step() == 0 ? !isListed : num == 0) targets.emplace_back(node);
}

void MakingSetup::UpdateFirstHint() const {
    GameController& controller = Controller();
    if (!controller.tutoGP) return;
    // Entries past the fifth index take the hint down; entries 1 to 4 bring up the first hint if
    // it is due. Entries 0 and 5 do neither.
    if (num > kLastInView) {
        controller.TakeHintDown();
    } else if (DataParam::Get().activeShowHint == DataParam::kFirstHint && num >= 1 && num < kLastInView) {
        controller.tutoGP->ActiveTut();
        controller.ShowNextHint();
    }
}

void MakingSetup::DisplayChoose() {
    const bool isChosen = num == Controller().number;
    chooseObj->SetActive(isChosen);
    if (isChosen) Controller().TakeHintDown();
}

void MakingSetup::LoadState() {
    const content::MaterialTea& option = Option();
    int& state = IngredientState();
    btnSpr->sprite = FindSprite(option.spr);

    // `dayCount` starts at zero, so a count of 2 is level 3, and an option for level 4 is locked
    // since 3 < 4. A state already above kLocked overrides the level.
    const bool isLocked = Save().level.dayCount + 1 < option.levelUnlock && state <= Mat::kLocked;
    lockOverlay->SetActive(isLocked);
    levelUnlock->text = std::to_string(option.levelUnlock);
    // Has to follow the lock overlay, which it reads to decide whether the icon may show.
    DisplayFlavour();

    const bool isOffered = state == Mat::kUnlocked || state == Mat::kSeen;
    const bool isForSale = isOffered && option.state == State::money;
    // An unlocked option that does not cost money becomes owned here. `state` is a reference, so
    // this also changes the stored state.
    if (isOffered && !isForSale) state = Mat::kOwned;
    costOverlay->SetActive(isForSale);
    cost->text = std::to_string(option.cost);
}

void MakingSetup::DisplayFlavour() {
    // Both icons are hidden first, because the entry may have shown another option's flavour
    // before.
    btnIcon->node.Hide();
    btnIcon1->node.Hide();
    const std::vector<content::Water>& water = Option().water;
    if (lockOverlay->IsActive() || water.empty() || water.front().icon.empty()) return;
    Image& icon = Controller().gpSate == GamePlayState::makeHamburger ? *btnIcon1 : *btnIcon;
    icon.sprite = FindSprite(water.front().icon);
    icon.node.Show();
}

void MakingSetup::ChooseObject() {
    // Comes before the usability test, since that test fails as long as `isTutoring` is set. The
    // options that count are the second at step 0 and the first at the liquid steps.
    if (Step() == 0 ? num == 1 : Step() >= tea_step::kFirstLiquid && num == 0) DismissAwaitedHint(kAfterCupHint);
    if (!IsUsable()) return;
    if (IngredientState() == Mat::kOwned) {
        Apply();
    } else if (IngredientState() == Mat::kSeen && Option().state == State::money) {
        SpawnButton::spins->buyOverlay->Open(*this);
    }
}

void MakingSetup::Apply() const {
    GameController& controller = Controller();
    // Tapping a dish's current option again does nothing, whereas tea accepts the same option once
    // more.
    if (!controller.isButton || (!controller.IsMakingTea() && controller.number == num)) return;
    Sounds().SoundClickButton(button::kChooseOption, "_" + Option().name);
    // ApplyOption relies on the controller's `number` already being this option, so Choose goes
    // first.
    controller.Choose(num);
    controller.making->ApplyOption(num);
}

void MakingSetup::StartDrag() {
    if (Step() > 0 && num == 0) DismissAwaitedHint(kAfterToppingHint);
    GameController& controller = Controller();
    // Only an owned option can be picked up, and only at a step that is not played with buttons.
    // Unlike a tap, a drag on one for sale does not open the purchase overlay.
    if (controller.isButton || !IsUsable() || IngredientState() != Mat::kOwned) return;
    controller.tea->TakePiece(Option(), node.WorldPosition());
    Sounds().SoundClickButton(button::kPickUp, "_" + Option().name);
    controller.Choose(num);
}

}  // namespace pup
