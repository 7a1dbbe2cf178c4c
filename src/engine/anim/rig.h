// A cut-out skeleton as the bake wrote it: bones, slots, skins and keyed animations. See docs/assets.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keys.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace pup {

struct Sprite;

struct Rig {
    // A slot's keys are numbered across the rig; this one shows nothing.
    static constexpr int kNoKey = -1;
    static constexpr int kNoParent = -1;

    struct Pose {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};

        Affine Transform() const { return Affine::Of(position, rotation, scale); }
    };
    struct Bone {
        std::string name;
        int parent;
        Pose pose;
    };
    struct Slot {
        std::string name;
        int bone;
        Color color;
        int shows;
    };
    struct Piece {
        int slot;
        int key;
        const Sprite* sprite;
        Affine transform;
    };
    struct Skin {
        std::vector<std::string> includes;
        std::vector<Piece> pieces;
    };

    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha };
    struct Track {
        int target;  // A slot for alpha, otherwise a bone.
        Property property;
        Keys keys;
    };
    struct Switch {
        int slot;
        std::vector<std::pair<float, int>> keys;  // From this time on, this key.
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration;
        std::vector<Track> tracks;
        std::vector<Switch> switches;
        std::vector<Event> events;
    };

    std::string file;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

    bool HasBone(std::string_view name) const;
    // A name that the rig lacks is an AssetError.
    size_t BoneIndex(std::string_view name) const;
    size_t SlotIndex(std::string_view name) const;
    const Skin& SkinNamed(std::string_view name) const;
    const Animation& AnimationNamed(std::string_view name) const;
};

}  // namespace pup
