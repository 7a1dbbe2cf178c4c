/*
 * Poses a rig's bones and draws the pieces its slots show. Begin and Stop set which animation
 * runs, Advance moves the playhead and emits the signals, and both only mark the pose as stale by
 * clearing `posed`. Paint and the queries call UpdatePose, which rebuilds bones and slots from the
 * rest pose when needed. Which piece a slot shows is settled last, by matching the slot's current
 * key against the worn pieces.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/animations.h"
#include "engine/anim/rigs.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace pup {
namespace {

constexpr std::string_view kDefaultSkin = "default";

}  // namespace

Skeleton::Skeleton(std::string_view rigName)
    : rig(Rigs::Get().Named(rigName)),
      worn(rig.slots.size()),
      poses(rig.bones.size()),
      boneTransforms(rig.bones.size()),
      slotStates(rig.slots.size()) {
    for (const Rig::Slot& slot : rig.slots) slotColors.push_back(slot.color);
    // Even with no names this puts on the default skin, if the rig has one.
    SetSkins({});
}

// The default skin goes on first, so that the others lie over it, and is skipped if named again,
// since a second layer would cover them. The pose need not be marked stale, because PieceIn looks
// at the worn pieces anew each time.
void Skeleton::SetSkins(std::vector<std::string> names) {
    for (auto& pieces : worn) pieces.clear();
    if (rig.skins.contains(kDefaultSkin)) Wear(rig.SkinNamed(kDefaultSkin));
    for (const std::string& name : names) {
        if (name != kDefaultSkin) Wear(rig.SkinNamed(name));
    }
    skins = std::move(names);
}

void Skeleton::Stop() {
    animation = nullptr;
    playhead.Stop();
    // Completion compares this count, so a routine waiting on the old animation is abandoned.
    ++plays;
    blendLeft = 0;
    posed = false;
}

Wait Skeleton::Completion() {
    return {Moment::AfterUpdate, 0, [self = Ref<Skeleton>(this), play = plays, seen = completions] {
                // Completion is tested before replacement, so a `completed` handler that starts
                // the next animation still lets the waiting routine resume.
                if (self && self->completions != seen) return Wait::Verdict::Resume;
                return self && self->plays == play ? Wait::Verdict::KeepWaiting : Wait::Verdict::Abandon;
            }};
}

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) {
    UpdatePose();
    // Bone transforms are in pixels, so the origin is scaled to units before the node's transform
    // applies.
    return node.WorldTransform() * (boneTransforms[rig.BoneIndex(bone)].origin / PixelsPerUnit());
}

const Sprite* Skeleton::ShownIn(std::string_view slot) {
    UpdatePose();
    const Rig::Piece* piece = PieceIn(rig.SlotIndex(slot));
    return piece ? piece->sprite : nullptr;
}

void Skeleton::Paint(Painter& painter) {
    UpdatePose();
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
        const Rig::Piece* piece = PieceIn(slot);
        if (!piece) continue;
        const Color tint = slotColors[slot].WithAlpha(slotColors[slot].a * slotStates[slot].alpha);
        painter.Draw(*piece->sprite, tint * color, boneTransforms[rig.slots[slot].bone] * piece->transform);
    }
}

void Skeleton::Created() {
    Animations::Get().Add(*this, [this](float seconds) { Advance(seconds); });
}

void Skeleton::Begin(std::string_view name, bool loop) {
    // Looked up first, so that an unknown name throws while the current animation is still
    // untouched.
    const Rig::Animation& next = rig.AnimationNamed(name);
    const bool blends = animation && blendSeconds > 0 && IsRunning();
    if (blends) {
        // The pose to blend from must be taken before Stop clears the animation and the blend. If
        // a blend is under way, its mixed pose becomes the new start.
        UpdatePose();
        previousPoses = poses;
    }
    Stop();
    animation = &next;
    playhead.Start(next.duration, loop);
    if (blends) blendLeft = blendSeconds;
}

void Skeleton::Advance(float seconds) {
    // A one-shot shorter than the blend ends first, so the blend alone can keep this going.
    if (!playhead.IsMoving() && blendLeft <= 0) return;
    blendLeft -= seconds;
    // Handlers may change `animation`, so the old one is held here for its events and name.
    const Rig::Animation& playing = *animation;
    const auto raise = [&](const Rig::Event& passed) {
        // Marked stale before the signal, so a handler that asks for a bone or sprite sees the
        // pose at this moment.
        posed = false;
        event.Emit(playing.name, passed.name);
    };
    const auto complete = [&] {
        posed = false;
        ++completions;
        completed.Emit(playing.name);
    };
    playhead.Advance(seconds, playing.events, raise, complete);
    posed = false;
}

void Skeleton::Wear(const Rig::Skin& skin) {
    // Included skins go on first, so the skin's own pieces win over them.
    for (const std::string& included : skin.includes) Wear(rig.SkinNamed(included));
    for (const Rig::Piece& piece : skin.pieces) worn[piece.slot].push_back(&piece);
}

const Rig::Piece* Skeleton::PieceIn(size_t slot) const {
    const SlotState& state = slotStates[slot];
    if (state.key == Rig::kNoKey || state.alpha <= 0) return nullptr;
    // Searched from the back, so of two worn pieces with the same key the later one is shown.
    const auto found = std::ranges::find(worn[slot].rbegin(), worn[slot].rend(), state.key, &Rig::Piece::key);
    return found == worn[slot].rend() ? nullptr : *found;
}

void Skeleton::UpdatePose() {
    if (std::exchange(posed, true)) return;
    for (size_t bone = 0; bone < poses.size(); ++bone) poses[bone] = rig.bones[bone].pose;
    for (size_t slot = 0; slot < slotStates.size(); ++slot) slotStates[slot] = {rig.slots[slot].shows, 1};
    if (animation) ApplyAnimation();
    if (blendLeft > 0) BlendFromPrevious();
    // One pass is enough because a parent's index is below its child's.
    for (size_t bone = 0; bone < poses.size(); ++bone) {
        const int parent = rig.bones[bone].parent;
        const Affine local = poses[bone].Transform();
        boneTransforms[bone] = parent == Rig::kNoParent ? local : boneTransforms[parent] * local;
    }
}

// Track values are relative to the rest pose: a rest x of 10 with a value of 5 gives 15, and a
// rest scale of 2 with 0.5 gives 1.
void Skeleton::ApplyAnimation() {
    const float time = playhead.Time();
    for (const Rig::Track& track : animation->tracks) {
        const float value = Sample(track.keys, time);
        switch (track.property) {
            case Rig::Property::X: poses[track.target].position.x += value; break;
            case Rig::Property::Y: poses[track.target].position.y += value; break;
            case Rig::Property::Rotation: poses[track.target].rotation += value; break;
            case Rig::Property::ScaleX: poses[track.target].scale.x *= value; break;
            case Rig::Property::ScaleY: poses[track.target].scale.y *= value; break;
            case Rig::Property::Alpha: slotStates[track.target].alpha *= value; break;
        }
    }
    for (const Rig::Switch& change : animation->switches) {
        for (const auto& [from, key] : change.keys) {
            // No break, so the last key reached stays. With keys at 0.2 and 0.5, time 0.3 shows
            // the first, and before 0.2 the slot keeps its rest key.
            if (from <= time) slotStates[change.slot].key = key;
        }
    }
}

// Mixes only bone poses; slot keys and alphas switch at once. For a rotation from 350 to 10 the
// remainder of 340 is -20, so the bone starts at -10, which is the same angle as 350, and passes 0
// halfway.
void Skeleton::BlendFromPrevious() {
    const float amount = Eased(Ease::InOutSine, 1 - blendLeft / blendSeconds);
    for (size_t bone = 0; bone < poses.size(); ++bone) {
        Rig::Pose& pose = poses[bone];
        const Rig::Pose& previous = previousPoses[bone];
        pose.position = Lerp(previous.position, pose.position, amount);
        // By the short way round, so that a finished spin does not unwind.
        pose.rotation += std::remainder(previous.rotation - pose.rotation, 360.0f) * (1 - amount);
        pose.scale = Lerp(previous.scale, pose.scale, amount);
    }
}

}  // namespace pup
