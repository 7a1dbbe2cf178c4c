// Ready-made motions for decoration. Each is an animator on the node, which starts anew whenever the node is shown.
// Give a node one of them at most, and only one that the rules do not move.
#pragma once

#include "engine/scene/node.h"
#include "scenes/kit/theme.h"

namespace pup::kit {

// Endless.
void Pulse(Node& node, float amount = 0.06f, float seconds = 1);
void Bob(Node& node, float height, float seconds = 1.6f);
void Sway(Node& node, float degrees = 6, float seconds = 1.6f);
void Spin(Node& node, float seconds = 14);

// Once: grows from nothing and overshoots.
void PopIn(Node& node, float delay = 0);

// Turning rays and twinkling sparkles, to go behind a prize.
Node& Sunburst(Node& parent, Vec2 at, float diameter, Color color = kGold);

}  // namespace pup::kit
