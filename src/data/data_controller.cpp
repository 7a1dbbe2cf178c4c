/*
 * Loads the save into one shared object at creation, then at start brings it into line with the
 * day, the content and the settings. After that, a minute timer, the sign-in callbacks and other
 * scenes work on the same live save, and signals tell listeners about orders, milestones and
 * sign-in changes. Losing the focus writes a copy that listeners have topped up, not the live save
 * itself. The free functions that read the live save go through `ins`, so they need the controller
 * to exist first.
 */
#include "data/data_controller.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/data_param.h"
#include "data/device.h"
#include "data/local_notices.h"
#include "data/save_fitting.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "platform/log.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/web.h"

namespace pup {
namespace {

struct Milestone {
    int minutes;
    const char* event;
};

// Ascending by minutes, since CheckPlayTime stops at the first one not yet reached. An entry's
// position is also its slot in the saved `timePlay`, so reordering entries would mix up what
// existing saves have recorded.
constexpr std::array<Milestone, 5> kMilestones{{{3, "threeminuteplay"},
                                                {5, "fiveminuteplay"},
                                                {7, "sevenminuteplay"},
                                                {10, "tenminuteplay"},
                                                {15, "fifteenminuteplay"}}};
constexpr char kPlayTimeCheck[] = "CheckPlayTime";
constexpr float kSecondsPerMinute = 60;
constexpr int kTestBuildCoins = 10'000'000;

}  // namespace

DataController::DataController(content::Tables tables) : Tables(std::move(tables)), store(Device::Get().preferences) {}

void DataController::Created() {
    // A controller that does not become the one leaves the save unread.
    if (!BecomeTheOne(ins, *this)) return;
    saveData = store.Load(Now());
}

void DataController::Started() {
    const Settings& settings = Device::Get().settings;
    InitReview();
    LocalNotices::Prepare(Outside().notices);
    // Set before OnStart, whose timer measures play time from here.
    startTimePLay = Now();
    ResetDay();
    const int highestLevel = static_cast<int>(levelExpRequire.size()) - 1;
    // Must come before LoadMissionGamePLay, which fills the order pools from this level. With 30
    // levels in the table, a saved 35 becomes 29.
    saveData.level.dayCount = std::clamp(saveData.level.dayCount, 0, highestLevel);
    LoadMissionGamePLay();
    if (settings.resetMission) {
        ResetMissions();
        for (auto& quest : saveData.quest.quests) quest.questDone = false;
    }
    OnStart();
    CountSession();
    if (settings.testAPK) ApplyTestBuild();
    if (saveData.name.playerName == "Doggy") saveData.name.playerName = "Doggo";
    configuration = {.webClientId = settings.webClientId, .requestIdToken = true};
    Outside().signIn.Configure(configuration);
    shopDecoreSauKhiSX = inputData.shopDecorData;
}

void DataController::InitReview() {
    Outside().review.RequestReviewFlow([self = Ref(*this)](AppReview::Prepared prepared) {
        // The answer may come after this object is gone, hence the Ref check. An empty answer
        // leaves `playReviewInfo` as it was.
        if (!self || !prepared) return;
        LogDiagnostic("Review request prepared: {}", *prepared);
        self->playReviewInfo = std::move(prepared);
    });
}

void DataController::ResetDay() {
    const DateTime today = Now().Date();
    // Compares dates without the time, so a second launch on the same day changes nothing.
    if (saveData.oldDay == today) return;
    saveData.oldDay = today;
    saveData.dogStarveIndexAnim = SaveData::kNotFed;
    saveData.boolValue.pushedNotice = false;
    saveData.boolValue.pushedNotceDL = false;
    saveData.boolValue.luckySpinDaily = true;
    DataParam::Get().resetDay = true;
    ResetMissions();
}

void DataController::ResetMissions() {
    // Everything except the name returns to its default.
    for (auto& mission : saveData.mission.missions) mission = {.name = mission.name};
}

void DataController::OnStart() {
    if (!Outside().web.IsReachable()) LogDiagnostic("Error. Check internet connection!");
    auto& reached = saveData.timePlay;
    // CheckPlayTime indexes `timePlay` by milestone, so a shorter list from the save is lengthened
    // first. Slots already there keep their values.
    if (reached.size() < kMilestones.size()) reached.resize(kMilestones.size(), Device::Get().settings.time);
    FitSaveToContent(saveData, *this);
    if (std::count(reached.begin(), reached.begin() + kMilestones.size(), false) > 0) {
        CallEvery(kPlayTimeCheck, 0, kSecondsPerMinute, [this] { CheckPlayTime(); });
    }
}

void DataController::CountSession() {
    // Tested before the count goes up, so the hints start only in the first session. The count
    // stops at the largest int, as wrapping round would break this test.
    if (saveData.session == 0) {
        DataParam::Get().activeShowHint = DataParam::kFirstHint;
        DataParam::Get().activeShowHintMenu = DataParam::kFirstHint;
    }
    if (saveData.session < std::numeric_limits<int>::max()) ++saveData.session;
}

void DataController::ApplyTestBuild() {
    saveData.level.playerMoney = kTestBuildCoins;
    std::ranges::fill(levelExpRequire, 1);
}

void DataController::CheckPlayTime() {
    const double minutes = Now().SecondsSince(startTimePLay) / kSecondsPerMinute;
    for (size_t index = 0; index < kMilestones.size(); ++index) {
        // At 6 minutes the entries for 3 and 5 are passed, and 7 returns here, leaving the timer
        // running. Only when all are reached does the loop end and the timer get cancelled.
        if (minutes < kMilestones[index].minutes) return;
        if (saveData.timePlay[index]) continue;
        saveData.timePlay[index] = true;
        milestoneReached.Emit(kMilestones[index].event);
    }
    CancelCall(kPlayTimeCheck);
}

void DataController::LoadMissionGamePLay() {
    orders.FillPools(inputData, saveData.level.dayCount);
}

void DataController::CheckingQuest() {
    orders.Draw(inputData, saveData, DataParam::Get());
    // Emitted after the draw, because listeners are told the kind of order just drawn.
    orderDrawn.Emit(saveData.questCount == SaveData::kAdvanceOrder);
}

void DataController::CallGDPR() {
    if (GDPR) GDPR->Show();
    SXListDecoreShop();
}

// The spirits become the second tab, and in the Christmas look its elements lead every tab.
void DataController::SXListDecoreShop() {
    auto& rows = shopDecoreSauKhiSX;
    const auto spirits = std::ranges::find(rows, decor::kSpirit, &ShopDecoreAfterSX::indexDecoreData);
    // Moves one row and keeps the order of the others: A, B, C, spirits becomes A, spirits, B, C.
    if (spirits != rows.end()) std::rotate(rows.begin() + 1, spirits, spirits + 1);
    if (!DataParam::Get().remote.xmas) return;
    for (auto& row : rows) std::ranges::stable_partition(row.decorTypes, &content::ElementDecorType::isNoel);
}

void DataController::OnSignIn() {
    if (saveData.boolValue.siginGG) return OnSignOut();
    LogDiagnostic("Signing in");
    configuration.requestEmail = true;
    Outside().signIn.Configure(configuration);
    Outside().signIn.Start([self = Ref(*this)](SignIn::Result result) {
        if (self) self->OnAuthenticationFinished(result);
    });
}

void DataController::OnSignOut() {
    LogDiagnostic("Signing out");
    Outside().signIn.SignOut();
    saveData.boolValue.siginGG = false;
    signInChanged.Emit(false);
}

void DataController::OnAuthenticationFinished(SignIn::Result result) {
    // A failed or abandoned attempt clears the service's state but emits nothing, as the saved
    // flag has not changed.
    if (result != SignIn::Result::SignedIn) return Outside().signIn.SignOut();
    LogDiagnostic("Sign-in: success");
    saveData.boolValue.siginGG = true;
    signInChanged.Emit(true);
}

int DataController::GetRandom(std::span<const int> values) {
    if (values.empty()) throw std::logic_error("GetRandom needs at least one value");
    // The cursor moves before the read, so a first call with three values gives the second, then
    // the third, then the first. A cursor left too high by a longer list goes back to 0.
    per = per + 1 < values.size() ? per + 1 : 0;
    return values[per];
}

void DataController::MoveObject(Node& object) {
    object.SetWorldPosition(Pointer::Get().WorldPosition() + Vec2{0, 1});
}

SaveData DataController::SettledSave() const {
    // Listeners add to this copy, so pending winnings are not credited to the live save and a
    // later write cannot count them twice.
    SaveData settled = saveData;
    settling.Emit(settled);
    return settled;
}

void DataController::OnApplicationFocus(bool focused) {
    if (focused) return;
    LocalNotices(Outside().notices, notices, saveData, Now()).ScheduleDue();
    store.Write(SettledSave());
}

void DataController::OnApplicationPause(bool paused) {
    Outside().ads.OnApplicationPause(paused);
}

float LevelProgress() {
    const auto& required = DataController::ins->levelExpRequire;
    const size_t next = Save().level.dayCount + 1;
    // At `dayCount` 2 with 50 gained and `required[3]` at 200, this gives 0.25. The last level has
    // no next entry, so it gives 1.
    return next < required.size() ? static_cast<float>(Save().level.scale) / static_cast<float>(required[next]) : 1;
}

void AddCoins(SaveData& save, int amount) {
    int& coins = save.level.playerMoney;
    // Added in 64 bits so the sum cannot overflow before it is capped: 2,147,483,000 plus 1,000
    // becomes 2,147,483,647.
    coins = static_cast<int>(std::min<int64_t>(int64_t{coins} + amount, std::numeric_limits<int>::max()));
}

}  // namespace pup
