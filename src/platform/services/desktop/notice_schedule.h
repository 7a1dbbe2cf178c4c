// Notices on a desktop, which has no tray to show them in: the schedule is kept in a file, one notice to a line.
#pragma once

#include <filesystem>
#include <map>

#include "platform/services/notices.h"

namespace pup::desktop {

class NoticeSchedule final : public Notices {
public:
    explicit NoticeSchedule(std::filesystem::path file);

    bool HasPermission(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    void RegisterChannel(const Channel&) override {}
    void ClearDisplayed() override {}

    Status GetStatus(int id) const override { return lines.contains(id) ? Status::Scheduled : Status::NotFound; }
    void Schedule(const Notice& notice) override;
    void Update(const Notice& notice) override { Schedule(notice); }
    void Cancel(int id) override;

private:
    void Store() const;

    std::filesystem::path file;
    std::map<int, std::string> lines;  // by the identifier that each begins with
};

}  // namespace pup::desktop
