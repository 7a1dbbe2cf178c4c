/*
 * Places reward units at a world point and shows them; a coin text takes its words first.
 */
#include "frame/unit_parent.h"

#include "engine/text/text.h"

namespace pup {

void UnitParent::OnStart(Vec2 world, const std::string&) {
    node.SetWorldPosition(world);
    node.Show();
}

void CoinText::OnStart(Vec2 world, const std::string& text) {
    priceText->text = text;
    UnitParent::OnStart(world, text);
}

}  // namespace pup
