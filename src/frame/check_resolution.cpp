/*
 * Picks a row of `kBands` by the screen's width over its height and hands its values to the
 * camera, the canvas and `DataParam`. `Created` does that, and `Started` then measures the view to
 * scale the backgrounds, so the camera's size must be settled by then.
 */
#include "frame/check_resolution.h"

#include "data/data_param.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace pup {
namespace {

struct Band {
    float lowestAspect;
    float canvasMatch;
    std::optional<float> cameraSize;
    float photoMargin = 0;  // the part of the screen's width that a photo leaves out
};

// The first row whose aspect the screen reaches wins, so the rows must go from wide to narrow, and
// the last one's 0 takes the rest. 1080 by 1920 is 0.5625 and gets the third row: match 0.5,
// camera untouched.
constexpr Band kBands[] = {
    {0.74963397f, 1, std::nullopt, 1.0f / 5},
    {0.6f, 1, std::nullopt, 1.0f / 8},
    {0.5622189f, 0.5f, std::nullopt},
    {0.5f, 0.3f, 7},
    {0.4864865f, 0.2f, 7.2f},
    {0.47368422f, 0.1f, 7.2f},
    {0.46182266f, 0, 7},
    {0.45f, 0.14f, 7.6f},
    {0, 0, 8.4f},
};

constexpr float kPhotoDrop = 2.5f;  // divides the height that a photo leaves free, to give what lies below it
constexpr float kBackgroundSpare = 1.05f;

}  // namespace

ScreenFit ScreenFit::Of(int screenWidth, int screenHeight) {
    const auto width = static_cast<float>(screenWidth);
    const float aspect = width / static_cast<float>(screenHeight);
    const Band& band = *std::ranges::find_if(kBands, [&](const Band& tried) { return aspect >= tried.lowestAspect; });
    return {band.canvasMatch, band.cameraSize, width - width * band.photoMargin};
}

void CheckResolution::Resolution() {
    const ScreenFit fit = ScreenFit::Of(Screen::Get().width, Screen::Get().height);
    if (fit.cameraSize) Camera::Main()->orthographicSize = *fit.cameraSize;
    if (canvasScaler) canvasScaler->SetMatch(fit.canvasMatch);
    DataParam::Get().percentTakePicture = fit.photoWidth;
    DataParam::Get().percentDown = kPhotoDrop;
}

void CheckResolution::Started() {
    const Vec2 drawnFor = Vec2(Screen::kReferenceWidth, Screen::kReferenceHeight) / kPixelsPerUnit;
    // Width and height are scaled separately, each to 5% more than the view.
    ChangeScale(2.0f * View::Main().HalfSize() / drawnFor * kBackgroundSpare);
}

void CheckResolution::ChangeScale(Vec2 scale) {
    for (const auto& background : panelSpr) background->scale = scale;
}

}  // namespace pup
