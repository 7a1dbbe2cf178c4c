// A unit of the reward pools. It is free whenever its node is inactive.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class Text;

class UnitParent : public Component {
public:
    virtual void OnStart(Vec2 world, const std::string& text = "");
    virtual void OnClose() { node.Hide(); }
};

// A floating "+N", which its own animation hides.
class CoinText : public UnitParent {
public:
    Ref<Text> priceText;

    void OnStart(Vec2 world, const std::string& text) override;
};

}  // namespace pup
