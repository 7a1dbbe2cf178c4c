/*
 * Holds what the tea and the dishes share while they are made: composing a skin from its parts,
 * playing a step's animation with its sounds, and reporting the option chosen. PlayStepAnimation
 * resets the sound index that PlayStepSound then moves along, so each animation begins with the
 * first sound.
 */
#include "stage/making.h"

#include "engine/anim/skeleton.h"
#include "frame/music_controller.h"
#include "services/my_analytics.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

const char* MakingName(GamePlayState phase) {
    switch (phase) {
        case GamePlayState::makeHamburger: return "makeHamburger";
        case GamePlayState::makePizza: return "makePizza";
        case GamePlayState::makeBingsu: return "makeBingsu";
        case GamePlayState::makeIcream: return "makeIcream";
        case GamePlayState::makeCake: return "makeCake";
        default: return "makeTea";
    }
}

}  // namespace

void Making::AddSkinBeginSA(Skeleton& skeleton) const {
    std::vector<std::string> parts;
    // Origins {"a", "b"} with customs {"x", "y"} give "a/x" and "b/y". There must be at least as
    // many customs as origins.
    for (size_t part = 0; part < nameSkinOrigin.size(); ++part) {
        parts.push_back(nameSkinOrigin[part] + "/" + nameSkinCustom.at(part));
    }
    skeleton.SetSkins(std::move(parts));
}

bool Making::ChangeSkin(Skeleton& skeleton, const std::string& skin, int position) {
    // The checked access comes first, so the plain index below it is known to be valid.
    if (nameSkinCustom.at(position) == skin) return false;
    nameSkinCustom[position] = skin;
    AddSkinBeginSA(skeleton);
    return true;
}

void Making::PlayStepAnimation(Skeleton& skeleton, const std::string& animation) {
    countIndexSound = 0;
    skeleton.Play(animation);
}

void Making::PlayStepSound() {
    const GameController& controller = Controller();
    if (controller.currentStep >= controller.MaxStep()) return;
    const std::vector<int>& sounds = controller.Steps()[controller.currentStep].indexForSounds;
    if (sounds.empty()) return;
    // With three sounds, successive calls play 0, 1, 2, 2 and so on. The empty list is ruled out
    // above, as size() - 1 would wrap around there.
    Sounds().PlaySoundOther(true, sounds[std::min(countIndexSound++, sounds.size() - 1)]);
}

void Making::ReportChoice() const {
    const GameController& controller = Controller();
    // The step has already moved on, so the choice belongs to the one before; this must not be
    // called at step 0.
    MyAnalytics::SELECTITEM(MakingName(controller.gpSate),
                            controller.Option(controller.currentStep - 1, controller.number).name);
}

}  // namespace pup
