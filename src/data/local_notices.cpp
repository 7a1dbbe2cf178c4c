/*
 * Turns the notice table into device notices with translated texts: daily ones at fixed hours,
 * weekly ones at set weekdays and hours. A flag in the save for each kind blocks another round
 * while it is set. Both kinds end in Submit, which looks at what the device already holds under
 * the notice's id.
 */
#include "data/local_notices.h"

#include "engine/text/localisation.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
constexpr char kChannel[] = "default_channel";
constexpr int kDefaultImportance = 3;
constexpr int kDeliveryLevelIndex = 3;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;

}  // namespace

void LocalNotices::Prepare(Notices& device) {
    if (!device.HasPermission(kPermission)) device.RequestPermission(kPermission);
    device.RegisterChannel({kChannel, "Default Channel", kDefaultImportance, "Generic Notifications_"});
}

void LocalNotices::ScheduleDue() {
    device.ClearDisplayed();
    if (!save.boolValue.pushedNotice) {
        for (int index = 0; index < std::ssize(table.timePushNotification); ++index) SendNotificationAndroid(index);
        save.boolValue.pushedNotice = true;
    }
    PusNoticeDL();
}

void LocalNotices::SendNotificationAndroid(int index) {
    DateTime fireTime = now.Date().AddHours(table.timePushNotification[index]);
    // With an hour of 9, a run at 10:15 gets 9:00 tomorrow; one at 8:00 gets 9:00 today.
    if (fireTime < now) fireTime = fireTime.AddDays(1);
    const int texts = static_cast<int>(table.noticeStr.size());
    // Brings any saved number into range, even a negative one: with 5 texts, -1 becomes 4 and 7
    // becomes 2. The table must hold at least one text.
    const int text = (save.currentStrNotice % texts + texts) % texts;
    Submit({index, kChannel, "Welcome", Translate(table.noticeStr[text]), fireTime, std::chrono::days(1)});
    save.currentStrNotice = (text + 1) % texts;
}

void LocalNotices::PusNoticeDL() {
    // Below the level index 3 the flag stays unset, so the first call after that level is reached
    // still schedules.
    if (save.boolValue.pushedNotceDL || save.level.dayCount < kDeliveryLevelIndex) return;
    for (int index = 0; index < std::ssize(table.infoNoticeDL); ++index) SendNotificationAndroidDL(index);
    save.boolValue.pushedNotceDL = true;
}

void LocalNotices::SendNotificationAndroidDL(int index) {
    const content::InfoNoticeDL& entry = table.infoNoticeDL[index];
    for (const int weekday : entry.validDaysSt) {
        for (const int hour : entry.timePushNotice) {
            Submit({WeeklyId(index, weekday, hour), kChannel, "Welcome Delivery", Translate(entry.noticeStr),
                    NextWeekly(weekday, hour), std::chrono::weeks(1)});
        }
    }
}

DateTime LocalNotices::NextWeekly(int weekday, int hour) const {
    // Adding a week keeps the difference from going negative: from weekday 5 to weekday 1 is (1 +
    // 7 - 5) % 7 = 3 days.
    const int daysAhead = (weekday + kDaysPerWeek - static_cast<int>(now.DayOfWeek())) % kDaysPerWeek;
    const DateTime thisWeek = now.Date().AddDays(daysAhead).AddHours(hour % kHoursPerDay);
    return thisWeek > now ? thisWeek : thisWeek.AddDays(kDaysPerWeek);
}

void LocalNotices::Submit(const Notices::Notice& notice) {
    const Notices::Status status = device.GetStatus(notice.id);
    const bool waiting = status == Notices::Status::Scheduled;
    const bool known = status != Notices::Status::NotFound;
    const char* action = "scheduled";
    if (known) action = waiting ? "updated" : "replaced";
    LogDiagnostic("Notice {} {} for {}", notice.id, action, notice.fireTime.ToString());
    if (waiting) return device.Update(notice);
    // A known notice that no longer waits is cancelled first, then scheduled anew under the same
    // id.
    if (known) device.Cancel(notice.id);
    device.Schedule(notice);
}

}  // namespace pup
