/*
 * Builds the guiding hand, hidden at first, and hands its node, skeleton and animator to a
 * TutorialGPManager, whose state names the animator uses.
 */
#include "scenes/stage/tutorial_hand.h"

#include "engine/render/draw_group.h"
#include "scenes/kit/kit.h"
#include "stage/tutorial_gp_manager.h"

namespace pup::stage {

Node& BuildTutorialHand(Node& parent) {
    auto& tutorial = parent.AddChild("Tutorial").Add<TutorialGPManager>();
    Node& hand = kit::Group(tutorial.node, {.name = "TutorialHand", .hidden = true});
    // It looks the same wherever it is hung, in the world or in a list.
    auto& group = hand.Add<DrawGroup>();
    group.sortingOrder = kit::layer::kOverSceneUi;
    group.pixelsPerUnit = kPixelsPerUnit;

    Skeleton& glove = kit::Rig(hand, {.rig = "guiding_hand", .loop = TutorialGPManager::kTapAnimation});
    auto& animator = hand.Add<Animator>();
    // Choosing swells the glove from 0.3 to 1.2 in 0.3 seconds, and Still keeps it at 1.1. The
    // tracks scale the glove and not the hand, so the hand's own scale is left free.
    animator.AddState(TutorialGPManager::kChoosingState, 0.3f)
        .Track(glove.node, Channel::Scale, {{0, 0.3f, Ease::OutBack}, {0.3f, 1.2f}});
    animator.AddState(TutorialGPManager::kStillState, 0.1f).Track(glove.node, Channel::Scale, {{0, 1.1f}});

    tutorial.handHint = hand;
    tutorial.handSA = glove;
    tutorial.handAnim = animator;
    return tutorial.node;
}

}  // namespace pup::stage
