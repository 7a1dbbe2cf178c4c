// The sorting orders that every scene shares, back to front. A layer owns the orders up to the next one, and the world
// everything below the first.
#pragma once

namespace pup::kit::layer {

constexpr int kBackground = -100;
constexpr int kSceneUi = 1000;
// For what passes over the scene's buttons but stays under its popups: a food in flight, the tutorial's hand.
constexpr int kOverSceneUi = 1500;
constexpr int kPopups = 2000;
constexpr int kGainOverlay = 3000;
constexpr int kFlyingCoins = 4000;
constexpr int kToast = 5000;
constexpr int kCover = 6000;
constexpr int kServiceScreens = 7000;
constexpr int kTapMark = 8000;

}  // namespace pup::kit::layer
