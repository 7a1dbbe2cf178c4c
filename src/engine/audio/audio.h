// Plays the baked clips by name. Without a sound device it still checks the names and announces them, and is silent.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/signal.h"
#include "engine/scene/sole.h"

namespace pup {

class AudioSource;
class Mixer;

class Audio : public Sole<Audio> {
public:
    enum class Output { Device, Silent };

    Audio(std::filesystem::path clipFolder, Output output);
    ~Audio();

    // A source started that clip, muted or not.
    Signal<const std::string&, const AudioSource&> played;

    bool HasClip(const std::string& clip) const { return files.contains(clip); }
    // Holds the tune where it is, as during a video. Effects ring out: held, their tails would come back out of
    // nowhere.
    void PauseTune(bool paused);
    bool IsTunePaused() const { return tunePaused; }

private:
    friend class AudioSource;

    // Throws AssetError when there is no such clip.
    const std::filesystem::path& FileOf(const std::string& clip) const;

    std::filesystem::path folder;
    std::map<std::string, std::filesystem::path> files;
    std::unique_ptr<Mixer> mixer;  // Empty when silent.
    bool tunePaused = false;
};

}  // namespace pup
