// The open sound device: one streamed tune and a set of channels for effects, each marked with who started it.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the sound library's own name for a tune

namespace pup {

class Mixer {
public:
    // Only compared, never followed.
    using Owner = const void*;

    // Empty where there is no sound device.
    static std::unique_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Both throw AssetError for a file that cannot be decoded.
    void PlayTune(Owner owner, const std::filesystem::path& file, bool loop, float loudness);
    void PlayEffect(Owner owner, const std::filesystem::path& file, float loudness);
    void Stop(Owner owner);
    void SetLoudness(Owner owner, float loudness);
    void PauseTune(bool pause);

private:
    static constexpr int kChannels = 32;

    Mixer() = default;

    Mix_Chunk* Effect(const std::filesystem::path& file);
    void StopTune();

    std::map<std::filesystem::path, Mix_Chunk*> effects;
    std::array<Owner, kChannels> channelOwners{};
    _Mix_Music* tune = nullptr;
    Owner tuneOwner = nullptr;
    bool tunePaused = false;
};

}  // namespace pup
