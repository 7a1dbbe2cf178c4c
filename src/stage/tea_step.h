// The steps of the bubble tea, as indices of the content's `steps`.
#pragma once

namespace pup::tea_step {

inline constexpr int kCup = 0;
inline constexpr int kPearls = 1;
inline constexpr int kTopping = 2;
inline constexpr int kFirstLiquid = 3;
inline constexpr int kSecondLiquid = 4;
inline constexpr int kLid = 5;
inline constexpr int kSleeve = 6;
inline constexpr int kShaking = 7;
inline constexpr int kStraw = 8;
inline constexpr int kFinished = 9;

}  // namespace pup::tea_step
