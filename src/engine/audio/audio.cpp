/*
 * Indexes the sound files of a folder by name, and passes pausing on to the mixer if there is one.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/scene/asset_error.h"

namespace pup {

Audio::Audio(std::filesystem::path clipFolder, Output output) : folder(std::move(clipFolder)) {
    std::error_code unreadable;  // Then every clip is reported as missing when it is asked for.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::filesystem::path& file = entry.path();
        // The name is the file name without its extension, so door.wav and door.ogg would share
        // one entry.
        if (file.extension() == ".wav" || file.extension() == ".ogg") files[file.stem()] = file;
    }
    if (output == Output::Device) mixer = Mixer::Open();
}

Audio::~Audio() = default;

void Audio::PauseTune(bool paused) {
    // Kept apart from the mixer, so IsTunePaused also answers when silent.
    tunePaused = paused;
    if (mixer) mixer->PauseTune(paused);
}

const std::filesystem::path& Audio::FileOf(const std::string& clip) const {
    const auto found = files.find(clip);
    if (found == files.end()) throw AssetError(folder, "no clip named '" + clip + "'");
    return found->second;
}

}  // namespace pup
