/*
 * Finds the parts of a rig by name, and turns a name it lacks into an AssetError that carries the
 * rig's file. Bones and slots are searched in list order and give an index, while skins and
 * animations are looked up in their maps and give a reference into the rig.
 */
#include "engine/anim/rig.h"

#include <fmt/core.h>

#include "engine/scene/asset_error.h"

namespace pup {
namespace {

AssetError Missing(const Rig& rig, std::string_view kind, std::string_view name) {
    return {rig.file, fmt::format("there is no {} \"{}\"", kind, name)};
}

template <class Part>
size_t IndexIn(const Rig& rig, const std::vector<Part>& parts, std::string_view kind, std::string_view name) {
    // When two parts share a name, the first in the list wins.
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) throw Missing(rig, kind, name);
    return found - parts.begin();
}

template <class Map>
const auto& EntryOf(const Rig& rig, const Map& entries, std::string_view kind, std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) throw Missing(rig, kind, name);
    return found->second;
}

}  // namespace

// Answers false for an unknown name, where the other lookups throw.
bool Rig::HasBone(std::string_view name) const {
    return std::ranges::find(bones, name, &Bone::name) != bones.end();
}

size_t Rig::BoneIndex(std::string_view name) const {
    return IndexIn(*this, bones, "bone", name);
}

size_t Rig::SlotIndex(std::string_view name) const {
    return IndexIn(*this, slots, "slot", name);
}

const Rig::Skin& Rig::SkinNamed(std::string_view name) const {
    return EntryOf(*this, skins, "skin", name);
}

const Rig::Animation& Rig::AnimationNamed(std::string_view name) const {
    return EntryOf(*this, animations, "animation", name);
}

}  // namespace pup
