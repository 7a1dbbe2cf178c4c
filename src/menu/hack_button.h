// The developers' panel: coins, the top level, and everything unlocked. It changes the save and redraws only the coins.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Text;

class HackButton : public Component {
public:
    static constexpr int kCoins = 20000;

    Ref<Node> hackButton;  // the panel
    Ref<Text> playermoney;

    // Shows or hides the panel.
    void HackFuc();
    void HackCoin();
    void FullLevel(bool OpenAll);
    // Skips the tutorials.
    void Ye();

private:
    bool isOpenHack = false;
};

}  // namespace pup
