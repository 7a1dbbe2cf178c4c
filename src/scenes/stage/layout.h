// Where things stand on the stage, in world units, and in which order they are drawn.
#pragma once

#include <array>

#include "engine/scene/geometry.h"
#include "scenes/kit/layers.h"
#include "stage/places.h"

namespace pup::stage {

namespace order {
constexpr int kWall = kit::layer::kBackground;
constexpr int kTable = -50;  // and the kitchen's counter
constexpr int kDog = -20;
constexpr int kUnderFood = -10;  // shadows and mats, which no lift reaches
// Every picture of a food lies in this range, so that one lift takes all of it over the overlays.
constexpr int kFoodBack = 1;
constexpr int kFoodFront = 6;
// What lifted foods are shown against: the finished tea's and dish's backdrop, and the photo's layout.
constexpr int kOverlay = 7;
static_assert(kFoodFront < kOverlay && kFoodBack + kLift > kOverlay);
}  // namespace order

// The layers of colliders. Mouths and foods stay on the first, where the tea's insides do not disturb them.
namespace contact {
constexpr int kEating = 0;
constexpr int kCup = 1;  // its walls, and the zone over it
constexpr int kPearl = 2;
constexpr int kTopping = 3;
constexpr int kRaft = 4;  // lifts the topping alone
constexpr int kDragged = 5;
constexpr int kList = 6;
}  // namespace contact

// The kitchen. Things are made around the origin, between the step bar and the tray of options.
constexpr float kCounterFarEdge = -1.9f;
constexpr float kCounterStand = -2.7f;  // where a thing's foot is
constexpr float kWorkTop = 4.3f;

// The stream. The dog, the table and its cloth share the middle of the table's far edge.
constexpr Vec2 kDogAt{0, -1.5f};
constexpr float kDogScale = 1.05f;
constexpr Vec2 kMouthAt{0, kDogAt.y + 1.68f * kDogScale};

// See `place` for which entries go together. The cup is 3.9 wide and reaches from -2.7 to its straw's tip at 4.2.
constexpr std::array<Vec2, 13> kNewPosOb{{
    {-0.1f, -0.3f},    // the tea on display
    {0, 0.9f},         // the pizza on display
    {-2.45f, -2.45f},  // on the stream: the tea,
    {-0.15f, -2.1f},   // the dish,
    {2.27f, -3.0f},    // the bonus dish,
    {-0.2f, -2.1f},    // the pizza
    {},
    {},
    {},
    {-2.35f, -1.25f},  // around the photo: the tea,
    {-0.2f, -1.55f},   // the dish,
    {2.1f, -2.25f},    // the bonus dish,
    {-0.3f, -1.7f},    // the pizza
}};
constexpr std::array<float, 7> kNewScale{
    0.95f,  // the tea on display
    1.15f,  // the dish on display
    0.37f,  // the tea on the stream, the pizza in the photo
    0.5f,   // the dish on the stream
    0.5f,   // the bonus dish on the stream
    0.5f,   // the pizza on the stream, the bonus dish in the photo
    0.42f,  // the tea and the dish in the photo
};

// The UI, in pixels. The top row holds the header, the purse and the gear; the step bar lies under it.
constexpr float kStepBarY = -166;  // from the top
constexpr float kTrayHeight = 296;
constexpr Vec2 kMainButtonAt{0, 68};  // from the bottom: Next, and whatever takes its place

}  // namespace pup::stage
