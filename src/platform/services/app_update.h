// The store's in-app update service.
#pragma once

#include <functional>

namespace pup {

class AppUpdate {
public:
    enum class Availability { None, Available, CheckFailed };

    virtual ~AppUpdate() = default;

    virtual void Check(std::function<void(Availability)> answer) = 0;
    // `returned` comes when the update flow ends without restarting the game.
    virtual void StartImmediateUpdate(bool allowAssetPackDeletion, std::function<void()> returned) = 0;
};

}  // namespace pup
