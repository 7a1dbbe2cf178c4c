// A screen with a canvas, a finger to touch it with, and physics.
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace pup {

// Passes within 0.01, so rounding in the transforms fails no test; on a mismatch the listener
// prints the point that was found.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, expected) < 0.01f;
}

class PointerFixture : public testing::Test {
protected:
    using Touch = PointerEvent::Action;

    PointerFixture() {
        canvas.Add<Canvas>();
        Step();
    }

    // Components start before the pointer dispatches, so a widget added since the last step can
    // already take a touch in this one. Layouts come after the updates and see the sizes those
    // have set.
    void Step(int frames = 1, float seconds = 1.0f / 60) {
        for (int frame = 0; frame < frames; ++frame) {
            world.BeginFrame(seconds);
            world.StartComponents();
            pointer.Dispatch();
            physics->Advance(world.DeltaTime());
            world.UpdateComponents();
            layouts.ArrangeAll();
            world.EndFrame();
        }
    }

    // Points are canvas units, from the middle of the screen.
    Vec2 OnScreen(Vec2 at) const { return at + screen.Size() / 2.0f; }
    void Queue(Touch touch, Vec2 at) { pointer.Queue(PointerEvent{touch, Pointer::Flip(OnScreen(at))}); }
    void Do(Touch touch, Vec2 at) {
        Queue(touch, at);
        Step();
    }
    void Tap(Vec2 at) {
        Do(Touch::Down, at);
        Do(Touch::Up, at);
    }
    // Presses and moves in ten frames, and does not let go.
    void Drag(Vec2 from, Vec2 to) {
        Do(Touch::Down, from);
        for (int tenth = 1; tenth <= 10; ++tenth) Do(Touch::Move, Lerp(from, to, tenth / 10.0f));
    }

    // The size is set before the component is added, so T is attached to a node that already has
    // it.
    template <class T, class... Arguments>
    static T& Place(Node& parent, std::string name, Vec2 at, Vec2 size, Arguments... arguments) {
        Node& node = parent.AddChild(std::move(name), at);
        node.size = size;
        return node.Add<T>(arguments...);
    }

    // Members end in reverse order: the world goes first, while the physics, pointer and layouts
    // are still there. The two references below must stay after the world they come from.
    Screen screen;
    Pointer pointer;
    std::optional<Physics> physics{std::in_place};
    Layouts layouts;
    World world;
    Node& scene = world.SceneRoot();
    Node& canvas = scene.AddChild("Canvas");
};

}  // namespace pup
