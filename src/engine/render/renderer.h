#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/picture.h"
#include "engine/scene/sole.h"

namespace pup {

class Batcher;
class Device;
class Node;
struct Viewport;

// Draws the world through the main camera. It touches OpenGL only when asked to draw or capture, and must be
// destroyed before the context.
class Renderer : public Sole<Renderer> {
public:
    struct Counters {
        int drawCalls = 0;  // Of the last drawing.
        size_t textureBytes = 0;
    };

    Renderer();
    ~Renderer();

    // Draws a frame into that part of the window, and blanks the rest.
    void Draw(const Viewport& viewport);

    // Draws the world as it is now and returns a rectangle of it, in screen pixels from the lower left corner.
    Picture Capture(int x, int y, int width, int height);
    Picture CaptureScreen();

    // Starts decoding, on other threads, the pages that a tree shows or holds hidden, so that their first use does
    // not stall a frame, and releases the others. Does nothing in a run that draws no frames.
    void Preload(Node& root);

    Counters Count() const;

private:
    Device& OpenDevice();

    std::unique_ptr<Batcher> batcher;
    std::unique_ptr<Device> device;
    bool drawsFrames = false;
};

}  // namespace pup
