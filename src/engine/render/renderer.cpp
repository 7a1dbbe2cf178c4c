/*
 * Has the batcher gather the world into draw calls and the device play them. Draw and Capture each
 * build the batches anew, and the device is made by whichever of them first needs it.
 */
#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/device.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"

namespace pup {
namespace {

// Batches the world as the main camera sees it, and gives the colour behind it.
Color BatchWorld(Batcher& batcher) {
    if (Font::Exists()) Font::Get().Recycle();
    const View view = View::Main();
    batcher.Build(World::Get().Root(), view);
    return view.background;
}

}  // namespace

Renderer::Renderer() : batcher(std::make_unique<Batcher>()) {}

// Batcher and Device are complete types here, as their unique_ptrs need in order to delete them.
Renderer::~Renderer() = default;

void Renderer::Draw(const Viewport& viewport) {
    // Lets Preload use the device, which this same call opens. A capture leaves the flag alone.
    drawsFrames = true;
    const Color background = BatchWorld(*batcher);
    OpenDevice().Play(*batcher, background, {{0, 0}, Screen::Get().Size()}, viewport);
}

Picture Renderer::Capture(int x, int y, int width, int height) {
    // An empty rectangle returns before the device is opened.
    if (width <= 0 || height <= 0) return {};
    const Color background = BatchWorld(*batcher);
    return OpenDevice().Photograph(*batcher, background, {Vec2(x, y), Vec2(x + width, y + height)});
}

Picture Renderer::CaptureScreen() {
    return Capture(0, 0, Screen::Get().width, Screen::Get().height);
}

void Renderer::Preload(Node& root) {
    if (drawsFrames) device->textures.Expect(batcher->TexturesOf(root));
}

Renderer::Counters Renderer::Count() const {
    // Until something is drawn or captured there is no device, and both counts are 0.
    return device ? Counters{device->drawCalls, device->textures.Bytes()} : Counters{};
}

Device& Renderer::OpenDevice() {
    if (!device) device = std::make_unique<Device>();
    return *device;
}

}  // namespace pup
