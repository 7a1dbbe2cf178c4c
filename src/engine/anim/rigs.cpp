/*
 * Loads rigs from JSON files on first request and keeps them for later ones. Rigs::Named looks in
 * its map, and on a miss parses the file and hands the JSON to a RigReader, which builds one Rig
 * and is then used up. The reader checks each bone and slot index against the lists read so far,
 * so bones must come before slots, and both before skins and animations. Failures reach the caller
 * as an AssetError that names the file.
 */
#include "engine/anim/rigs.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/sprites.h"
#include "engine/scene/asset_error.h"

namespace pup {
namespace {

using Json = nlohmann::json;

// Turns one rig's JSON into a Rig in which every index is in range.
class RigReader {
public:
    Rig Read(const Json& json, std::string file) {
        rig.file = std::move(file);
        for (const Json& bone : json.at("bones")) ReadBone(bone);
        for (const Json& slot : json.at("slots")) ReadSlot(slot);
        for (const auto& [name, skin] : json.at("skins").items()) rig.skins[name] = ReadSkin(skin);
        for (const auto& [name, keyed] : json.at("animations").items())
            rig.animations[name] = ReadAnimation(name, keyed);
        // A member is not moved by a plain return, so without the move the whole rig would be
        // copied.
        return std::move(rig);
    }

private:
    // The empty list is static because a reference to it is returned and must outlive the call.
    static const Json& ListOrNone(const Json& json, const char* member) {
        static const Json none = Json::array();
        return json.contains(member) ? json[member] : none;
    }

    // The five numbers are x, y, rotation, scale x and scale y; a shorter list makes the JSON
    // library throw.
    static Rig::Pose ReadPose(const Json& json) {
        const auto values = json.get<std::array<float, 5>>();
        return {{values[0], values[1]}, values[2], {values[3], values[4]}};
    }

    int IndexBelow(const Json& json, size_t count) const {
        const int index = json;
        if (index < 0 || static_cast<size_t>(index) >= count) {
            throw AssetError(rig.file, "there is no bone or slot " + json.dump());
        }
        return index;
    }

    // Gives each distinct key name the next free number, shared by slots, pieces and switches so
    // that they can be compared as ints. If "open" comes first it gets 0, then "shut" gets 1, and
    // a later "open" gets 0 again. A null means that nothing is shown.
    int KeyNumber(const Json& json) {
        if (json.is_null()) return Rig::kNoKey;
        return keyNumbers.try_emplace(json.get<std::string>(), static_cast<int>(keyNumbers.size())).first->second;
    }

    void ReadBone(const Json& json) {
        const Json& parent = json.at("parent");
        // Only bones already read are accepted as a parent, so a parent's index is below its
        // child's: bone 2 may hang on 0 or 1. Skeleton::UpdatePose relies on this to place all
        // bones in one pass.
        const int parentIndex = parent == Rig::kNoParent ? Rig::kNoParent : IndexBelow(parent, rig.bones.size());
        rig.bones.push_back({json.at("name"), parentIndex, ReadPose(json.at("pose"))});
    }

    void ReadSlot(const Json& json) {
        const auto color = json.at("color").get<std::array<float, 4>>();
        rig.slots.push_back({json.at("name"),
                             IndexBelow(json.at("bone"), rig.bones.size()),
                             {color[0], color[1], color[2], color[3]},
                             KeyNumber(json.at("shows"))});
    }

    Rig::Skin ReadSkin(const Json& json) {
        Rig::Skin skin{ListOrNone(json, "includes").get<std::vector<std::string>>()};
        for (const Json& piece : ListOrNone(json, "pieces")) {
            skin.pieces.push_back({IndexBelow(piece.at("slot"), rig.slots.size()), KeyNumber(piece.at("key")),
                                   FindSprite(piece.at("sprite").get<std::string>()),
                                   ReadPose(piece.at("pose")).Transform()});
        }
        return skin;
    }

    Rig::Track ReadTrack(const Json& json) const {
        using enum Rig::Property;
        static const std::map<std::string, Rig::Property> properties{
            {"x", X}, {"y", Y}, {"rotation", Rotation}, {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha}};
        const auto property = properties.find(json.at("property"));
        if (property == properties.end()) throw AssetError(rig.file, "there is no property " + json["property"].dump());
        // The property decides which list the target counts in, so the same number may be valid
        // for one track and out of range for another.
        const size_t targets = property->second == Alpha ? rig.slots.size() : rig.bones.size();
        Rig::Track track{IndexBelow(json.at("target"), targets), property->second};
        for (const Json& key : json.at("keys")) {
            const std::optional<Ease> ease = EaseNamed(key.at(2).get<std::string>());
            if (!ease) throw AssetError(rig.file, "there is no ease " + key[2].dump());
            track.keys.push_back({key[0], key[1], *ease});
        }
        if (track.keys.empty()) throw AssetError(rig.file, "a track has no keys");
        return track;
    }

    Rig::Animation ReadAnimation(const std::string& name, const Json& json) {
        Rig::Animation animation{name, json.at("duration")};
        for (const Json& track : ListOrNone(json, "tracks")) animation.tracks.push_back(ReadTrack(track));
        for (const Json& change : ListOrNone(json, "switches")) {
            auto& added = animation.switches.emplace_back(Rig::Switch{IndexBelow(change.at("slot"), rig.slots.size())});
            // Keys stay in file order, and Skeleton::ApplyAnimation lets the last one whose time
            // has come win, so they should be written in rising time.
            for (const Json& key : change.at("keys")) added.keys.emplace_back(key.at(0), KeyNumber(key.at(1)));
        }
        for (const Json& event : ListOrNone(json, "events")) animation.events.push_back({event.at(0), event.at(1)});
        // Playhead stops its walk at the first event that is still ahead, so an unsorted list
        // would delay events. The stable sort keeps file order among events at the same time.
        std::ranges::stable_sort(animation.events, {}, &Rig::Event::time);
        return animation;
    }

    Rig rig;
    std::map<std::string, int> keyNumbers;
};

}  // namespace

// A rig enters the map only after it was read in full, so a failed read leaves nothing behind and
// the next call tries again. Map entries do not move, so references handed out earlier stay valid
// as more rigs load.
const Rig& Rigs::Named(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string file = "rigs/" + std::string(name) + ".json";
    std::ifstream stream(assetFolder / file);
    if (!stream) throw AssetError(file, "the rig cannot be read");
    try {
        return loaded.emplace(name, RigReader().Read(Json::parse(stream), file)).first->second;
    } catch (const Json::exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace pup
