/*
 * Runs the equipped spirit's daily coins and its wandering. The seconds left are kept in the save,
 * an entry for each spirit, and decide between the claim button and the countdown. While the
 * countdown runs, each tick rewrites them from the wall clock and brings up the claim button at
 * zero; claiming pays and counts to the next midnight. Reward and SecondsLeft go by indexDecor, so
 * ClickOnSpiritShop sets it before SpiritMoving uses them.
 */
#include "menu/spirit_property.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/text/text.h"
#include "frame/popup_property.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

constexpr char kCountdown[] = "DisplayTime";
constexpr double kSecondsInHour = 3600;
constexpr float kTrickSeconds = 15;
constexpr float kLegSeconds = 5;
constexpr Rect kWanderBounds{{-2.5f, 0}, {3.5f, 3}};

const content::ElementDecorType& SpiritAt(int index) {
    return Content().shopDecorData.at(decor::kSpirit).decorTypes.at(index);
}

}  // namespace

// Paired with Disabled, so that the shared signal reaches this component only while it is enabled.
void SpiritProperty::Enabled() {
    DataParam::Get().actionCountDownTimeSpirit.Connect(*this, &SpiritProperty::ClickOnSpiritShop);
}

void SpiritProperty::Disabled() {
    DataParam::Get().actionCountDownTimeSpirit.Disconnect(*this);
}

void SpiritProperty::Started() {
    spirit->completed.Connect(*this, &SpiritProperty::CompleteFunc);
    const auto* equipped = Equipped(decor::kSpirit);
    if (!equipped) return;
    Dress(equipped->indexDecor);
    ClickOnSpiritShop();
}

// Changes the look alone: the reward and the trick follow indexDecor, which ClickOnSpiritShop
// sets.
void SpiritProperty::Dress(int index) {
    spirit->SetSkin(SpiritAt(index).nameDefaultSkin);
    spirit->Loop(SpiritAt(index).nameIdleAnim);
    spiritBody->Show();
}

void SpiritProperty::ClickOnSpiritShop() {
    indexDecor = Save().shopDataDecor.at(decor::kSpirit).elementSelect;
    SpiritMoving();
}

void SpiritProperty::SpiritMoving() {
    if (!Equipped(decor::kSpirit)) return;
    // Written into the save, or the day's coins would be lost by leaving the menu before claiming them.
    if (std::exchange(DataParam::Get().resetDay, false)) SecondsLeft() = 0;
    if (SecondsLeft() <= 0) {
        OfferCoins();
    } else {
        ActiveCountDown();
    }

    // Later calls refresh the coins only; a second routine would pull the body towards two
    // destinations at once.
    if (std::exchange(isMoving, true)) return;
    Start(ChangeDestination());
    CallEvery("ActiveSpecialMovement", kTrickSeconds, kTrickSeconds, [this] { ActiveSpecialMovement(); });
}

void SpiritProperty::ClaimRewardSpirit() {
    PopupProperty::popup->PopupMoney(Reward());
    MyAnalytics::SUM_CLAIM_SPIRIT_REWARD(std::to_string(indexDecor));
    ActiveCountDown();
}

void SpiritProperty::OfferCoins() {
    // Without this the tick would go on, writing negative seconds and coming back here each time.
    CancelCall(kCountdown);
    coinText->text = std::to_string(Reward());
    countTimeBtn->Hide();
    claimBTn->Show();
}

void SpiritProperty::ActiveCountDown() {
    CancelCall(kCountdown);
    countTimeBtn->Show();
    // A claim at 23:59:50 waits ten seconds, one at exactly 00:00:00 a full 86400.
    tomorrow = Now().Date().AddDays(1);
    claimBTn->Hide();
    coinGrayText->text = std::to_string(Reward());
    CallEvery(kCountdown, 1, 1, [this] { DisplayTime(); });
    // Fills in the time without waiting for a tick. It comes after CallEvery so that, if midnight
    // has just passed, OfferCoins cancels the new timer.
    DisplayTime();
}

void SpiritProperty::DisplayTime() {
    using enum DataParam::TimeFormat;
    // By the wall clock: a count that ended early would start again towards the same midnight, and pay twice.
    const double left = SecondsLeft() = tomorrow.SecondsSince(Now());
    // 3599 seconds show as minutes and seconds, 3600 as hours and minutes.
    timeText->text = DataParam::ConvertTime(left, left < kSecondsInHour ? MinutesSeconds : HoursMinutes);
    if (left <= 0) OfferCoins();
}

// Each leg takes the same time, so a far destination means a faster flight.
Routine SpiritProperty::ChangeDestination() {
    while (spirit->node.IsActive()) {
        const Vec2 destination = GetDestination();
        const bool toTheRight = destination.x >= spiritBody->position.x;
        Vec2& scale = spirit->node.scale;
        // The size is taken from y, whose sign never changes here; x carries the direction,
        // negative when heading right.
        scale.x = toTheRight ? -scale.y : scale.y;
        co_await Animate(*this, *spiritBody).SlideTo(destination, kLegSeconds);
    }
}

Vec2 SpiritProperty::GetDestination() const {
    const float x = RandomFloat(kWanderBounds.min.x, kWanderBounds.max.x);
    const float y = RandomFloat(kWanderBounds.min.y, kWanderBounds.max.y);
    // Takes the point from the frame's own space to that of its parent, where the body's position
    // is measured.
    return wanderFrame->LocalTransform() * Vec2{x, y};
}

void SpiritProperty::ActiveSpecialMovement() {
    spirit->Play(SpiritAt(indexDecor).nameSpecialAnim);
}

// Ends the trick that ActiveSpecialMovement began; the end of another animation changes nothing.
void SpiritProperty::CompleteFunc(const std::string& animation) {
    if (animation == SpiritAt(indexDecor).nameSpecialAnim) spirit->Loop(SpiritAt(indexDecor).nameIdleAnim);
}

int SpiritProperty::Reward() const {
    return SpiritAt(indexDecor).elementReward;
}

// A reference into the save, so that assigning to it in SpiritMoving and DisplayTime changes the
// saved count.
double& SpiritProperty::SecondsLeft() const {
    return Save().spiritRewardTimeCounts.at(indexDecor).timCount;
}

}  // namespace pup
