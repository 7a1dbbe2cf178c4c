#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace pup {

// The part of the world that is on the screen.
struct View {
    static constexpr float kDefaultHalfHeight = 6.4f;
    static constexpr Color kDefaultBackground = Color::Hex(0xFFF5E6);

    // The main camera's view, or the default one around the origin when there is no camera.
    static View Main();

    Vec2 HalfSize() const;
    float ScreenPixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    Vec2 centre{0, 0};
    float halfHeight = kDefaultHalfHeight;
    Color background = kDefaultBackground;
};

// An orthographic camera centred on its node. The one enabled last is the main camera.
class Camera : public Component {
public:
    // Null when the scene has none; View::Main() serves either way.
    static Camera* Main();

    float orthographicSize = View::kDefaultHalfHeight;
    Color background = View::kDefaultBackground;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace pup
