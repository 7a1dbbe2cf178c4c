// What all content must meet, whichever mode it is for.
#include <set>

#include "content/content_check.h"
#include "data/local_notices.h"
#include "data/viewer_orders.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "scenes/frame/cover.h"

namespace pup {
namespace {

TEST_F(ContentCheck, EveryNamedSpriteAndTermExists) {
    // Mentions of a kind other than these two are passed over.
    for (const auto& [kind, name, where] : mentions) {
        if (kind == content::Mention::Kind::Sprite) ExpectSprite(name, where);
        if (kind == content::Mention::Kind::Term) ExpectTerm(name, where);
    }
}

// The cover leaves the curtain out within this circle, which would show a hole there if the paw were not solid.
TEST_F(ContentCheck, TheIrisIsSolidThroughoutTheCircleThatTheCoverCountsOn) {
    const Sprite& iris = *sprites.Find("cover/iris");
    const Picture page = Picture::Load(iris.texture->file);
    const Vec2 pageSize(page.width, page.height);
    // Counted and compared once at the end, so that a bad picture gives one failure and not one
    // for each texel.
    int outside = 0;
    for (float y = -kIrisSolidRadius; y <= kIrisSolidRadius; ++y) {
        for (float x = -kIrisSolidRadius; x <= kIrisSolidRadius; ++x) {
            // The loops cover the square around the circle in steps of one unit; its corners do
            // not have to be solid.
            if (std::hypot(x, y) > kIrisSolidRadius) continue;
            // Turns the point into its share of the sprite's bounds and applies that to the
            // sprite's part of the page. A point a quarter of the way across the bounds lands a
            // quarter of the way across the uv rectangle.
            const Vec2 uv =
                iris.uv.min + (kIrisSolidCentre + Vec2(x, y) - iris.bounds.min) / iris.Size() * iris.uv.Size();
            const glm::ivec2 texel(uv * pageSize);
            constexpr int kHalf = 128;  // where the stencil cuts
            outside += page.At(texel.x, texel.y).a < kHalf;
        }
    }
    EXPECT_EQ(outside, 0);
}

TEST_F(ContentCheck, EveryLevelHasOrdersOfBothKinds) {
    const content::ScriptObject& main = tables.inputData;
    EXPECT_FALSE(main.viewerNames.empty()) << "orders.yaml: viewerNames";
    EXPECT_GE(main.questStrings.size(), 2u) << "orders.yaml: questStrings";
    for (const auto& kind : main.questStrings) EXPECT_FALSE(kind.gameplayQuest.empty()) << kind.where;

    EXPECT_FALSE(tables.levelExpRequire.empty()) << "levels.yaml: levelExpRequire";
    // The loop reads one entry past its own level: with 10 requirements the last round reads
    // levels[10], so there must be at least 11 entries.
    ASSERT_GT(main.levels.size(), tables.levelExpRequire.size()) << "levels.yaml: levels needs one entry more";
    for (int level = 0; level < std::ssize(tables.levelExpRequire); ++level) {
        // Made anew for each level, so that orders gathered for an earlier level cannot hide an
        // empty pool.
        ViewerOrders orders;
        // FillPools gets the level counted from 0, while the messages below name the entry one
        // further on.
        orders.FillPools(main, level);
        EXPECT_FALSE(orders.nameTea.empty()) << main.levels[level + 1].where << ": no tea to order";
        EXPECT_FALSE(orders.nameBurger.empty()) << main.levels[level + 1].where << ": no second food to order";
    }
}

TEST_F(ContentCheck, DecorHasItsCategoriesAndTheSpiritsThatInvitationsGive) {
    const auto& categories = tables.inputData.shopDecorData;
    // Has to stop the test, since the categories are indexed by their constants from here on.
    ASSERT_GE(std::ssize(categories), decor::kCategoryCount) << "decor.yaml: shopDecorData";
    for (const int alwaysInUse : {decor::kDogSkin, decor::kBackground, decor::kTable, decor::kPlate}) {
        EXPECT_FALSE(categories[alwaysInUse].decorTypes.empty()) << categories[alwaysInUse].where;
    }
    for (const auto& tier : tables.inputData.friendRecommends) {
        // The checks below concern the spirit that a tier gives, so a tier of coins has nothing to
        // look up.
        if (tier.typeReward == Reward::coin) continue;
        EXPECT_EQ(tier.typeReward, Reward::spirit) << tier.where;
        // The cast turns a negative index into a huge number, so one comparison refuses both ends.
        EXPECT_LT(size_t(tier.elementSelectSpiritDecor), categories[decor::kSpirit].decorTypes.size()) << tier.where;
    }
}

TEST_F(ContentCheck, TimedShopsHaveTwoStockLists) {
    // The marts mark their timed shops with different states: money in the one and free in the
    // other.
    for (const auto& [mart, timed] :
         {std::pair{&tables.martData, State::money}, std::pair{&tables.martNoelData, State::free}}) {
        for (const auto& shop : mart->timeFoods) {
            EXPECT_GE(shop.foodMarts.size(), shop.foodType == timed ? 2u : 1u) << shop.where;
        }
    }
}

TEST_F(ContentCheck, StoresOpenOnRealWeekdaysAndOfferNoMoreThanTheyHave) {
    // Compared letter by letter, so "monday" or "Mon" would fail. A store without any days passes.
    const std::set<std::string> weekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (const auto& store : tables.dataDelivery.storeDelivery) {
        for (const auto& day : store.openDay) EXPECT_TRUE(weekdays.contains(day)) << store.where << ": " << day;
        EXPECT_LE(store.maxLoad, std::ssize(store.menuDelivery)) << store.where;
    }
}

TEST_F(ContentCheck, NoticesHaveTextsRealHoursAndIdentifiersOfTheirOwn) {
    const content::NoticeTable& notices = tables.notices;
    EXPECT_FALSE(notices.noticeStr.empty()) << "notices.yaml: noticeStr";
    std::set<int> ids;
    for (const int hour : notices.timePushNotification) {
        EXPECT_TRUE(hour >= 0 && hour < 24) << "notices.yaml: timePushNotification: " << hour;
        // Takes the next number for each hour, whatever the hour is: three hours take 0, 1 and 2.
        // The weekly identifiers below must then keep clear of these.
        ids.insert(ids.size());
    }
    for (int index = 0; index < std::ssize(notices.infoNoticeDL); ++index) {
        const content::InfoNoticeDL& entry = notices.infoNoticeDL[index];
        ExpectTerm(entry.noticeStr, entry.where);
        for (const int hour : entry.timePushNotice) {
            // Here 24 passes too, unlike in the list above.
            EXPECT_TRUE(hour >= 0 && hour <= 24) << entry.where << ": " << hour;
            for (const int weekday : entry.validDaysSt) {
                // The insertion fails if the identifier is taken, be it by another weekly notice,
                // by the same hour listed twice in one entry, or by a number reserved above.
                EXPECT_TRUE(ids.insert(LocalNotices::WeeklyId(index, weekday, hour)).second) << entry.where;
            }
        }
    }
}

}  // namespace
}  // namespace pup
