#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pup {

// What the frames since the last report cost.
class FrameStats {
public:
    struct Frame {
        double updateMilliseconds = 0;
        double drawMilliseconds = 0;
        int drawCalls = 0;
        size_t textureBytes = 0;
    };

    void Add(Frame frame) { frames.push_back(frame); }
    // One line of JSON; its textures are the most held in any of those frames, or now. Counting starts afresh.
    std::string TakeReport(size_t textureBytes, size_t nodes);

private:
    std::vector<Frame> frames;
};

}  // namespace pup
