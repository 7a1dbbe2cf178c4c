/*
 * Builds the kitchen's scenery below one node, which it returns so that the whole of it can be
 * handled at once. The wall and what hangs on it share the wall's order, and the counter with its
 * things comes after them at the table's order, which covers the wall.
 */
#include "scenes/stage/kitchen.h"

#include "data/data_param.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"

namespace pup::stage {
namespace {

struct Prop {
    const char* sprite;
    Vec2 at;
};

// The outer ones come into view on a wide screen, and the upper ones on a tall one.
constexpr Prop kOnTheWall[] = {
    {"kitchen/mugs", {-3.05f, 2.35f}}, {"kitchen/jars", {-3.05f, 0.35f}}, {"kitchen/plant", {3.2f, 0.3f}},
    {"kitchen/clock", {2.8f, 3.2f}},   {"kitchen/plant", {-4.7f, -0.9f}}, {"kitchen/jars", {4.75f, 1.9f}},
};
constexpr Prop kOnTheCounter[] = {
    {"kitchen/mat", {0, kCounterStand + 0.12f}},
    {"kitchen/strawberry", {-2.9f, -2.3f}},
    {"kitchen/leaves", {2.9f, -2.35f}},
};
constexpr Prop kTwinkles[] = {
    {"ui/sparkle", {-2.5f, -0.5f}},
    {"ui/sparkle_gold", {-2.9f, -1.2f}},
    {"ui/sparkle_gold", {2.55f, -0.6f}},
    {"ui/sparkle", {2.9f, -1.25f}},
};

constexpr Vec2 kWallSize{10.8f, 11};

Node& Add(Node& kitchen, const Prop& prop, int order) {
    return kit::WorldSprite(kitchen, {.at = prop.at, .sprite = prop.sprite, .order = order}).node;
}

}  // namespace

Node& BuildKitchen(Node& world) {
    Node& kitchen = world.AddChild("Kitchen");
    // The wall is placed by its centre, so half its height is added: -1.9 + 5.5 = 3.6 sets its
    // lower edge on the counter's far edge.
    SpriteRenderer& wall = kit::WorldSprite(
        kitchen, {.at = {0, kCounterFarEdge + kWallSize.y / 2}, .sprite = "kitchen/wall", .order = order::kWall});
    wall.size = kWallSize;
    wall.tiled = true;

    for (const Prop& prop : kOnTheWall) Add(kitchen, prop, order::kWall);
    float period = 1.7f;
    // The period grows before it is used, so the four twinkles get 2.0, 2.3, 2.6 and 2.9 and drift
    // out of step with one another.
    for (const Prop& prop : kTwinkles) kit::Pulse(Add(kitchen, prop, order::kWall), 0.25f, period += 0.3f);
    // The setting is read once, while the kitchen is built; a later change does not add or remove
    // the garland.
    if (DataParam::Get().remote.xmas) Add(kitchen, {"kitchen/garland", {0, kWorkTop + 0.1f}}, order::kWall);

    Add(kitchen, {"kitchen/counter", {0, kCounterFarEdge}}, order::kTable);
    for (const Prop& prop : kOnTheCounter) Add(kitchen, prop, order::kTable);
    return kitchen;
}

}  // namespace pup::stage
