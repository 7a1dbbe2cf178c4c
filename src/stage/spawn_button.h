// The stage's list of options: it fills the list with the current step's, slides it in and out, and holds the few
// things that several phases share.
#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/list_view.h"

namespace pup {

class BuyOverlay;
class Image;
class SpriteMask;
class Text;

class SpawnButton : public Component, public ListDelegate {
public:
    // Where in the world the panel comes to rest.
    static constexpr float kRestX = -0.09f;

    static inline Ref<SpawnButton> spins;

    SpawnButton() { spins = this; }

    // The header.
    Ref<Text> playerName;
    Ref<Text> dayCount;
    Ref<Image> dayProcessing;

    // The list.
    Ref<Node> scrollParent;
    Ref<Node> scrollTop;     // the panel that slides
    Ref<Node> scrollHolder;  // where it waits between steps
    Ref<ListView> scroller;
    Template cellViewPrefab;  // a row, with a ManagerOptionGameplay
    int numberOfCellsPerRow = 1;
    float sizeSlots = 0;
    Ref<Node> nextBtn;  // the arrows
    Ref<Node> preBtn;
    Ref<Node> notiIngredient;  // the step's "new" badge
    Ref<BuyOverlay> buyOverlay;

    Ref<Node> mision;                        // the parent of the order's reminder
    std::vector<Ref<Node>> btn;              // what the tutorial's hand may point at
    std::vector<Ref<SpriteMask>> cakeMasks;  // the bites taken, which the photo undoes

    // Gives the step whose options were loaded.
    Signal<int> loaded;

    void LoadData(int step);
    int CurrentStep() const { return currentStep; }
    int Count() const { return count; }

    // Shows the panel and slides it to the middle from wherever it is, in place of any other slide.
    Tween SlideIn(float seconds);
    // The same, and options take taps again when it arrives.
    void Open(float seconds);
    // Slides it out to the left and parks it; options take no taps meanwhile.
    void SlideOut(float seconds);
    // Hides it at `scrollHolder`.
    void Park();

    int GetNumberOfCells() const override;
    float GetCellViewSize(int) const override { return sizeSlots; }
    Node& GetCellView(ListView& list, int index) override;

private:
    void Started() override;

    void DisplayHeader();
    void CheckIngredient();

    int currentStep = 0;
    int count = 0;
};

}  // namespace pup
