// The device's local notices, which repeat by themselves once scheduled.
#pragma once

#include <chrono>
#include <string>

#include "platform/date_time.h"

namespace pup {

class Notices {
public:
    enum class Status { NotFound, Scheduled, Delivered, Unknown };

    struct Channel {
        std::string id;
        std::string name;
        int importance = 0;  // 0 to 4
        std::string description;
    };

    struct Notice {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        DateTime fireTime;
        std::chrono::hours repeatInterval{};
    };

    virtual ~Notices() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;

    virtual Status GetStatus(int id) const = 0;
    virtual void Schedule(const Notice& notice) = 0;
    virtual void Update(const Notice& notice) = 0;
    virtual void Cancel(int id) = 0;
    // Takes the notices already shown out of the tray.
    virtual void ClearDisplayed() = 0;
};

}  // namespace pup
