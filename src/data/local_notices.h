// Schedules the reminders to come back: the daily ones and, once delivery is open, the weekly ones. Each kind is
// scheduled once a day; the device repeats them by itself.
#pragma once

#include "data/content.h"
#include "data/save_data.h"
#include "platform/services/notices.h"

namespace pup {

class LocalNotices {
public:
    // Asks for the permission and registers the channel.
    static void Prepare(Notices& device);

    // Not always unique: the content check sees to it that no two notices of the table share one.
    static int WeeklyId(int entry, int weekday, int hour) { return entry * 100 + weekday * 10 + hour; }

    LocalNotices(Notices& device, const content::NoticeTable& table, SaveData& save, DateTime now)
        : device(device), table(table), save(save), now(now) {}

    // Clears the tray, and schedules each kind that has not been scheduled today.
    void ScheduleDue();

private:
    void SendNotificationAndroid(int index);
    void PusNoticeDL();
    void SendNotificationAndroidDL(int index);
    DateTime NextWeekly(int weekday, int hour) const;
    void Submit(const Notices::Notice& notice);

    Notices& device;
    const content::NoticeTable& table;
    SaveData& save;
    const DateTime now;
};

}  // namespace pup
