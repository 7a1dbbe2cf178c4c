// The clip indices that code plays. Each constant is the clip of that name in assets/sound/clips.yaml.
#pragma once

namespace pup {

// Stands for no clip: in a content table, or when a source is only stopped.
inline constexpr int kNoClip = 0;

namespace music {
inline constexpr int kHome = 1;
inline constexpr int kStream = 3;
inline constexpr int kDelivery = 4;
inline constexpr int kMarts = 5;
inline constexpr int kChristmasHome = 6;
}  // namespace music

namespace button {
inline constexpr int kClose = 0;  // also back, cancel and plain taps
inline constexpr int kConfirm = 1;
inline constexpr int kOrderCard = 2;  // a viewer order or the mission card appears
inline constexpr int kChooseOption = 3;
inline constexpr int kPickUp = 4;  // a draggable option; the lucky wheel's button
inline constexpr int kChooseDish = 5;
inline constexpr int kClaim = 6;
inline constexpr int kPhoto = 7;
inline constexpr int kStartEating = 9;  // also a mission's reward
inline constexpr int kWheelPopup = 10;
inline constexpr int kBirdCall = 11;  // the tutorial bird; the donation countdown
inline constexpr int kMartBuy = 12;
inline constexpr int kTakeBack = 13;     // out of the mart cart
inline constexpr int kCoinArrives = 14;  // a flying coin reaches the counter
inline constexpr int kOrderSent = 15;
}  // namespace button

namespace effect {
inline constexpr int kWheelPrize = 1;
inline constexpr int kStreamStart = 2;
inline constexpr int kPurchase = 3;
inline constexpr int kTeaPour = 8;
inline constexpr int kTeaShake = 9;
inline constexpr int kShakeDone = 10;
inline constexpr int kFoodReveal = 11;
inline constexpr int kStrawSip = 14;
inline constexpr int kStrawSlurp = 15;
inline constexpr int kWheelSpin = 17;
inline constexpr int kBite = 19;
inline constexpr int kCrunch = 20;
inline constexpr int kSoftChew = 21;
inline constexpr int kCoinLands = 23;  // a claimed coin
inline constexpr int kToppingPlop = 24;
inline constexpr int kLevelBoxBursts = 25;
inline constexpr int kLevelFanfare = 26;
inline constexpr int kCakeReady = 34;
inline constexpr int kDogPetted = 36;
inline constexpr int kOvenAppears = 48;
inline constexpr int kOvenButton = 49;
inline constexpr int kOvenBake = 50;
inline constexpr int kPizzaReady = 51;
inline constexpr int kDogContent = 56;  // at home, when fed
inline constexpr int kLevelBoxAppears = 59;
inline constexpr int kCartDrop = 60;
inline constexpr int kReceiptPrinter = 61;
inline constexpr int kCashRegister = 62;
inline constexpr int kMartDoor = 63;
inline constexpr int kBoxOpens = 73;  // the delivery box and the Christmas gift box
inline constexpr int kMicrowave = 71;
inline constexpr int kPopcorn = 72;
inline constexpr int kSleighBells = 74;
inline constexpr int kScooter = 75;
inline constexpr int kDoorbell = 76;
inline constexpr int kStoryOpening = 110;
inline constexpr int kStoryLonging = 111;
inline constexpr int kStoryIdea = 112;
inline constexpr int kStoryFirstViewers = 113;
inline constexpr int kStoryHappyEnding = 114;
}  // namespace effect

}  // namespace pup
