/*
 * Lays the Christmas look over a menu that is already built: drifting snow and a garland on the
 * canvas, a hat on the dog's portrait and presents at the table. The portrait is reached through
 * the menu's room, so the profile button, which fills that reference, has to be built first.
 */
#include "scenes/menu/christmas.h"

#include <cmath>

#include "menu/room_decor.h"

namespace pup::menu {
namespace {

constexpr int kFlakes = 22;

// Spreads any number of things evenly and without a visible pattern: from 0 up to 1.
float Scatter(int index, float step) {
    // Stepping by 0.618, indices 0, 1 and 2 give 0, 0.618 and 0.236.
    return std::fmod(static_cast<float>(index) * step, 1.0f);
}

// It falls behind the table, across the widest and the tallest screen.
void AddSnow(Node& canvas) {
    constexpr Vec2 kField{960, 1200};
    constexpr float kTop = 860;
    Node& snow = kit::Group(canvas, {.name = "Snow", .order = kit::layer::kBackground + 1});
    for (int index = 0; index < kFlakes; ++index) {
        // One number sets both scale and speed: at 0 a flake has half size and takes 19 seconds,
        // near 1 it has almost full size and takes about 12.
        const float nearness = Scatter(index, 0.382f);
        const Vec2 lane{(Scatter(index, 0.618f) - 0.5f) * kField.x, 0};
        Node& faller = kit::Group(snow, {.name = "Flake", .at = lane});
        kit::Spin(kit::WorldSprite(faller, {.sprite = "menu/snowflake", .scale = Lerp(0.5f, 1.0f, nearness)}).node, 9);

        const float seconds = Lerp(19.0f, 12.0f, nearness);
        // With a head of 0.271, progress 0.9 wraps to 0.171, a height of about 655. Progress 0 and
        // 1 give the same height, so the loop has no seam.
        const auto fall = [&faller, head = Scatter(index, 0.271f)](float progress) {
            faller.position.y = kTop - kField.y * std::fmod(head + progress, 1.0f);
        };
        auto& animator = faller.Add<Animator>();
        animator.defaultState = "Fall";
        animator.AddState(animator.defaultState, seconds).Track(fall, {{0, 0}, {seconds, 1}}).Loop();
    }
}

void AddGarland(Node& canvas) {
    Node& holder = kit::Layer(canvas, "Garland", kit::layer::kBackground + 2);
    Image& garland =
        kit::Picture(holder, {.at = {0, -140}, .anchor = kit::kTop, .size = {960, 130}, .sprite = "menu/garland"});
    garland.preserveAspect = false;
    garland.tiled = true;
}

}  // namespace

void DeckForChristmas(const Frame& frame, Room& room) {
    AddSnow(frame.scene.canvas);
    AddGarland(frame.scene.canvas);
    Node& portrait = *frame.menu.room->photoDogImg->node.Parent();
    kit::Picture(portrait, {.at = {-20, 46}, .size = {84, 84}, .sprite = "ui/santa_hat", .rotation = 20});
    room.homeThings.push_back(kit::WorldSprite(room.table, {.at = {-150, -168}, .sprite = "menu/presents"}).node);
}

}  // namespace pup::menu
