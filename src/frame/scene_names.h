// The names that scenes are loaded and told apart by.
#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace pup {

namespace scene {
inline constexpr char kStart[] = "Start";
inline constexpr char kLogo[] = "Logo";
inline constexpr char kMenu[] = "Menu";
inline constexpr char kGameplay[] = "Gameplay";
inline constexpr char kDogmart[] = "Dogmart";
inline constexpr char kDogmartNoel[] = "DogmartNoel";
inline constexpr char kDelivery[] = "Delivery";
}  // namespace scene

inline bool InScene(std::string_view name) {
    return Scenes::Get().ActiveName() == name;
}

}  // namespace pup
