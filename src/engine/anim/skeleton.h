// Shows a rig in a skin and plays its animations, in the world or under a canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/anim/rig.h"
#include "engine/render/drawable.h"
#include "engine/scene/signal.h"

namespace pup {

class Skeleton : public Drawable {
public:
    // Gives the animation's name at its end, and for a loop at the end of each round. A replaced one never completes.
    Signal<const std::string&> completed;
    // Gives the animation's name and the event's.
    Signal<const std::string&, const std::string&> event;
    // How long one animation takes to blend into the next. 0 suits a rig whose animations begin far from its pose.
    float blendSeconds = 0.1f;

    // The rig in its skin "default", at rest.
    explicit Skeleton(std::string_view rigName);

    const Rig& GetRig() const { return rig; }

    // Later skins lie over earlier ones. The change shows at once and the animation goes on.
    void SetSkins(std::vector<std::string> names);
    void SetSkin(std::string name) { SetSkins({std::move(name)}); }
    const std::vector<std::string>& Skins() const { return skins; }

    // From the start. An animation played once holds its last pose. Time stands still while the skeleton is not
    // running.
    void Play(std::string_view name) { Begin(name, false); }
    void Loop(std::string_view name) { Begin(name, true); }
    // Back to rest, with no animation.
    void Stop();
    // Empty when there is none; it stays after the animation has ended.
    std::string_view CurrentAnimation() const { return animation ? std::string_view(animation->name) : ""; }
    // Waits until the current animation next completes. The routine stops if the animation is replaced first.
    Wait Completion();

    void SetSlotColor(std::string_view slot, Color tint) { slotColors[rig.SlotIndex(slot)] = tint; }
    Vec2 BoneWorldPosition(std::string_view bone);
    // The sprite that a slot shows now, or null.
    const Sprite* ShownIn(std::string_view slot);

    void Paint(Painter& painter) override;

protected:
    void Created() override;

private:
    struct SlotState {
        int key;
        float alpha;
    };

    void Begin(std::string_view name, bool loop);
    void Advance(float seconds);
    void Wear(const Rig::Skin& skin);
    const Rig::Piece* PieceIn(size_t slot) const;
    // The pose is worked out only when something looks at it.
    void UpdatePose();
    void ApplyAnimation();
    void BlendFromPrevious();

    const Rig& rig;
    std::vector<std::string> skins;
    std::vector<std::vector<const Rig::Piece*>> worn;  // For each slot; later pieces win.
    std::vector<Color> slotColors;

    const Rig::Animation* animation = nullptr;
    Playhead playhead;
    unsigned plays = 0;
    unsigned completions = 0;
    std::vector<Rig::Pose> previousPoses;
    float blendLeft = 0;

    bool posed = false;
    std::vector<Rig::Pose> poses;
    std::vector<Affine> boneTransforms;
    std::vector<SlotState> slotStates;
};

}  // namespace pup
