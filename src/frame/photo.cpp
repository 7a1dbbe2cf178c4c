/*
 * Works out which rectangle of the screen a photo covers, captures it and saves it in the data
 * folder.
 */
#include "frame/photo.h"

#include <algorithm>
#include <cmath>

#include "data/data_param.h"
#include "data/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/log.h"

namespace pup {

PhotoFrame PhotoFrame::Fit(int extraHeightDivisor) {
    const Screen& screen = Screen::Get();
    const DataParam& fit = DataParam::Get();
    // A half goes to the even neighbour.
    const int width = std::clamp(static_cast<int>(std::nearbyint(fit.percentTakePicture)), 1, screen.width);
    // The width is a count of pixels, despite the name of its setting. The division drops the
    // fraction: a width of 402 with divisor 4 gives 402 + 100 = 502. The divisor must not be zero.
    const int height = std::min(width + width / extraHeightDivisor, screen.height);
    // The spare height is divided, not multiplied: 600 spare pixels and a setting of 3 put the
    // lower edge at 200, and a larger setting puts it lower.
    const auto y = static_cast<int>(static_cast<float>(screen.height - height) / fit.percentDown);
    return {(screen.width - width) / 2, y, width, height};
}

std::filesystem::path PhotoPath(const std::string& fileName) {
    return Device::Get().dataFolder / fileName;
}

Picture TakePhoto(const PhotoFrame& frame, const std::string& fileName) {
    Picture photo = Renderer::Get().Capture(frame.x, frame.y, frame.width, frame.height);
    try {
        photo.Save(PhotoPath(fileName));
    } catch (const std::runtime_error& error) {
        LogError("the photo was not kept: {}", error.what());
    }
    return photo;
}

}  // namespace pup
