#include <gtest/gtest.h>

#include "data/data_param.h"
#include "engine/render/screen.h"
#include "frame/check_resolution.h"
#include "frame/end_delivery_panel.h"
#include "frame/photo.h"

namespace pup {
namespace {

TEST(ScreenFit, EachShapeFallsInItsBand) {
    const struct {
        int width, height;
        ScreenFit fit;
    } cases[] = {
        {1536, 2048, {1, std::nullopt, 1228.8f}},
        {600, 1000, {1, std::nullopt, 525}},
        {1080, 1920, {0.5f, std::nullopt, 1080}},
        {1080, 2160, {0.3f, 7, 1080}},
        {1080, 2220, {0.2f, 7.2f, 1080}},
        {1080, 2280, {0.1f, 7.2f, 1080}},
        {1080, 2310, {0, 7, 1080}},
        {1080, 2400, {0.14f, 7.6f, 1080}},
        {720, 1680, {0, 8.4f, 720}},
    };
    for (const auto& [width, height, expected] : cases) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ScreenFit fit = ScreenFit::Of(width, height);
        EXPECT_EQ(fit.canvasMatch, expected.canvasMatch);
        EXPECT_EQ(fit.cameraSize, expected.cameraSize);
        EXPECT_FLOAT_EQ(fit.photoWidth, expected.photoWidth);
    }
}

TEST(PhotoFrame, RoundsHalvesToEvenAndStaysOnTheScreen) {
    const struct {
        int screenWidth, screenHeight;
        float photoWidth;
        int divisor;
        PhotoFrame frame;
    } cases[] = {
        {1080, 1920, 1080, 2, {0, 120, 1080, 1620}},
        {1080, 1920, 866.5f, 2, {107, 248, 866, 1299}},
        {1080, 1920, 541.5f, 10, {269, 529, 542, 596}},
        {1000, 1000, 800, 2, {100, 0, 800, 1000}},
    };
    for (const auto& tried : cases) {
        const Screen screen(tried.screenWidth, tried.screenHeight);
        DataParam params;
        params.percentTakePicture = tried.photoWidth;
        params.percentDown = 2.5f;
        EXPECT_EQ(PhotoFrame::Fit(tried.divisor), tried.frame) << tried.photoWidth;
    }
}

TEST(EndPanel, TheArrowsBandsIncludeTheirLowerEdge) {
    const std::pair<float, int> cases[] = {{-130, 2}, {-120, 3}, {-40, 5}, {0, 5}, {40, 3}, {119, 3}, {120, 2}};
    for (const auto& [x, multiplier] : cases) EXPECT_EQ(EndDeliveryPanel::MultiplierAt(x), multiplier) << x;
}

}  // namespace
}  // namespace pup
