/*
 * Counts a shelf's seconds down in the saved record and swaps its stock list when they run out.
 * `restocked` is emitted last, so its listeners find the new list and the new time in place.
 */
#include "marts/restock_timer.h"

#include "data/data_param.h"
#include "engine/text/text.h"

namespace pup {
namespace {

constexpr char kTick[] = "CountTimeShop";

}  // namespace

void RestockTimer::Run() {
    if (!IsCallPending(kTick)) CallEvery(kTick, 0, 1, [this] { CountTimeShop(); });
}

void RestockTimer::ResetCart() {
    saved.timeCountShop.at(index) = SaveData::DogMart::kRestockSeconds;
    // Swaps list 0 for 1 and 1 for 0, so the saved value must be one of these.
    saved.indexShop.at(index) = 1 - StockList();
    restocked.Emit();
}

void RestockTimer::CheckNotificationTime() {
    notificationTimeObject->SetActive(saved.notifiaction.at(index) == SaveData::DogMart::kNewStock);
}

void RestockTimer::MarkSeen() {
    int& notification = saved.notifiaction.at(index);
    // Any other state is left as it is.
    if (notification == SaveData::DogMart::kNewStock) notification = SaveData::DogMart::kStockSeen;
    CheckNotificationTime();
}

void RestockTimer::CountTimeShop() {
    double& secondsLeft = saved.timeCountShop.at(index);
    timeCount->text = DataParam::ConvertTime(secondsLeft, DataParam::TimeFormat::HoursMinutesSeconds);
    secondsLeft -= 1;
    // With 1 second left, the tick shows 1, subtracts and restocks at once; the label shows the
    // new time at the next tick.
    if (secondsLeft <= 0) ResetCart();
}

}  // namespace pup
