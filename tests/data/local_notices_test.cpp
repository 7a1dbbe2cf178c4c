/*
 * Runs LocalNotices at chosen moments and compares the calls it makes, recorded as lines of text.
 * The notice tables say what is due and the save record says what was already pushed and which
 * text comes next. The record carries over from one Schedule to the next, so a test that wants a
 * notice again resets it first.
 */
#include "data/local_notices.h"

#include "fakes/small_game.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class LocalNoticesTest : public SmallGame {
protected:
    Calls Schedule(DateTime now = {2026, 3, 6, 10, 30}) {
        LocalNotices(Outside().notices, tables.notices, save, now).ScheduleDue();
        return outside.Take();
    }

    SaveData save;
};

TEST_F(LocalNoticesTest, ADailyNoticeFiresAtItsNextHourWhichMayBeNow) {
    // At 20:00 sharp the notice still fires the same day; a second later it waits for tomorrow.
    const std::tuple<DateTime, int, std::string> cases[] = {
        {{2026, 3, 6, 10, 30}, 9, "2026-03-07 09:00:00"}, {{2026, 3, 6, 10, 30}, 20, "2026-03-06 20:00:00"},
        {{2026, 3, 6, 20}, 20, "2026-03-06 20:00:00"},    {{2026, 3, 6, 20, 0, 1}, 20, "2026-03-07 20:00:00"},
        {{2026, 12, 31, 23}, 0, "2027-01-01 00:00:00"},
    };
    for (const auto& [now, hour, fires] : cases) {
        save = SaveData();
        tables.notices.timePushNotification = {hour};
        EXPECT_THAT(Schedule(now), ElementsAre("notice clear", "notice schedule 0 " + fires +
                                                                   " every 24 h, default_channel: Welcome: A"));
    }
}

TEST_F(LocalNoticesTest, AWeeklyNoticeFiresAtItsNextHourAfterNow) {
    const DateTime fridayEvening(2026, 3, 6, 20);
    // The id is 100 times the row, plus 10 times the weekday, plus the hour: row 1, Saturday 6 and
    // hour 24 make 184. Hour 24 means the midnight at which that weekday begins. Unlike a daily
    // notice, one due right now waits a full week.
    const std::tuple<int, int, std::string> cases[] = {
        {6, 24, "184 2026-03-07 00:00:00"}, {5, 24, "174 2026-03-13 00:00:00"}, {5, 21, "171 2026-03-06 21:00:00"},
        {5, 20, "170 2026-03-13 20:00:00"}, {0, 9, "109 2026-03-08 09:00:00"},  {4, 23, "163 2026-03-12 23:00:00"},
    };
    save.level.dayCount = 3;
    for (const auto& [weekday, hour, idAndTime] : cases) {
        // Marking the daily notice as pushed leaves just the weekly one to be scheduled.
        save.boolValue = {.pushedNotice = true};
        tables.notices.infoNoticeDL = {{}, {{weekday}, "c", {hour}}};
        EXPECT_THAT(Schedule(fridayEvening),
                    ElementsAre("notice clear",
                                "notice schedule " + idAndTime + " every 168 h, default_channel: Welcome Delivery: C"));
    }
}

TEST_F(LocalNoticesTest, EachKindIsScheduledOnceADayAndDeliveryWaitsForItsLevel) {
    tables.notices.infoNoticeDL = {{{1}, "c", {12}}};
    save.level.dayCount = 2;
    EXPECT_THAT(Schedule(), ElementsAre("notice clear", StartsWith("notice schedule 0 ")));
    save.level.dayCount = 3;
    // The daily notice went out in the first run, so only the delivery one follows now that level
    // 3 is reached.
    EXPECT_THAT(Schedule(), ElementsAre("notice clear", StartsWith("notice schedule 22 ")));
    EXPECT_THAT(Schedule(), ElementsAre("notice clear"));
}

TEST_F(LocalNoticesTest, TextsRotateFromWhateverWasSaved) {
    tables.notices.timePushNotification = {9, 20};
    // There are three texts. Index 2 gives C, the next wraps round to A, and 1 is left for next
    // time. Both 5 and -1 wrap to 2 as well.
    for (const int saved : {2, 5, -1}) {
        save = SaveData();
        save.currentStrNotice = saved;
        EXPECT_THAT(Schedule(), ElementsAre("notice clear", EndsWith("C"), EndsWith("A")));
        EXPECT_EQ(save.currentStrNotice, 1);
    }
}

TEST_F(LocalNoticesTest, AKnownNoticeIsUpdatedOrReplaced) {
    tables.notices.timePushNotification = {9, 20};
    // A notice still waiting is updated under its id; one already delivered is cancelled and
    // scheduled afresh.
    outside.noticeStatus = {{0, Notices::Status::Scheduled}, {1, Notices::Status::Delivered}};
    EXPECT_THAT(Schedule(), ElementsAre("notice clear", StartsWith("notice update 0"), "notice cancel 1",
                                        StartsWith("notice schedule 1")));
}

}  // namespace
}  // namespace pup
