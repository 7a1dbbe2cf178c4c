/*
 * Holds the stored form of the save record to exact text, both ways. WriteSaveText must produce
 * this order, these names and this style of numbers, and ReadSaveText must take them back or throw
 * SaveTextError. Members absent from the text keep the values of a new record, made with the time
 * passed in, and unknown members are skipped. Renaming a member would therefore quietly lose its
 * value from the saves already stored.
 */
#include "data/save_text.h"

#include <gmock/gmock.h>

namespace pup {
namespace {

using testing::HasSubstr;

// A fixed time, so that dates absent from a text come out with a known value.
const DateTime kNow(2025, 12, 3, 9, 5, 7);

TEST(SaveText, ANewRecordIsWrittenWithItsFirstValues) {
    EXPECT_EQ(
        WriteSaveText(SaveData(kNow.AddSeconds(0.75))),
        R"({"session":0,"questCount":1,"currentStrNotice":0,"dogStarveIndexAnim":0,"timeDeep":"12/03/2025 09:05:07",)"
        R"("oldDay":"12/03/2025 09:05:07","steps":[],"level":{"playerMoney":0,"dayCount":0,"streamProcessing":0,)"
        R"("scale":0},"friendRecommend":{"friendCount":0,"gainRewardSharing":[]},"boolValue":{"musicPlay":false,)"
        R"("SFXPlay":false,"luckySpinDaily":true,"pushedNotice":false,"rated":false,"siginGG":false,)"
        R"("activHintDelivery":false,"pushedNotceDL":false},"buttonMenu":{"openDecorInt":0,"registedYtb":0,)"
        R"("registerFB":0,"openSpiritType":0,"openDogmart":1,"openDelivery":1,"openNoelDogmart":0},)"
        R"("name":{"playerName":"Doggo"},"quest":{"quests":[]},"mission":{"missions":[]},"foodType":[],"timePlay":[],)"
        R"("shopDataDecor":[],"spiritRewardTimeCounts":[],"startCountBonusTime":"12/03/2025 09:05:07",)"
        R"("dogMart":{"indexShop":[],"notifiaction":[],"timeCountShop":[]},)"
        R"("dogMartNoel":{"indexShop":[],"notifiaction":[],"timeCountShop":[]}})");
}

TEST(SaveText, MembersReadBackAndAreWrittenInTheStoredForm) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("steps":[{"mats":[{"ingredientState":3},{"isOwned":true}]},{}])",
         R"("steps":[{"mats":[{"ingredientState":3,"isOwned":false},{"ingredientState":0,"isOwned":true}]},{"mats":[]}])"},
        {R"("quest":{"quests":[{}]})", R"("quest":{"quests":[{"questDone":false}]})"},
        {R"("mission":{"missions":[{"name":null},{"finishMission":2,"name":"","step":4}]})",
         R"([{"name":null,"step":0,"finishMission":0},{"name":"","step":4,"finishMission":2}])"},
        {R"("foodType":[{"name":"A","foods":[{"foodInfos":[{}]}]}])",
         R"([{"name":"A","foods":[{"name":null,"unLock":false,"foodState":0,"foodInfos":[{"mats":[]}]}]}])"},
        {R"("shopDataDecor":[{"eLementDataDecorSaves":[{}]}])",
         R"([{"eLementDataDecorSaves":[{"elementState":0}],"elementSelect":-1}])"},
        {R"("timePlay" : [ true, false ])", R"("timePlay":[true,false])"},
        {R"("spiritRewardTimeCounts":[{"timCount":7}])", R"([{"timCount":7.0}])"},
        {R"("dogMart":{"timeCountShop":[21600,0,-0.0,13452.25,0.0001,1E-05,1e15,-2.5e-7,0.12345678901234567]})",
         "[21600.0,0.0,0.0,13452.25,0.0001,1E-05,1E+15,-2.5E-07,0.123456789012346]"},
        {R"("oldDay":"02/29/2024 23:59:59")", R"("timeDeep":"12/03/2025 09:05:07","oldDay":"02/29/2024 23:59:59")"},
        {R"("session":-2147483648)", R"("session":-2147483648,)"},
        {R"("name":{"playerName":"é🐶/\"\\uabcd\b\f\n\r\t\u000b\u007f"})",
         R"("playerName":"\u00E9\uD83D\uDC36/\"\\uabcd\b\f\n\r\t\u000B\u007F")"},
        {R"("future":{"a":[null]},"level":{"later":1,"scale":2})", R"("streamProcessing":0,"scale":2})"},
        {"\"deep\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"session\":4", R"({"session":4,)"},
    };
    for (const auto& [given, written] : cases) {
        const std::string text = WriteSaveText(ReadSaveText("{" + given + "}", kNow));
        EXPECT_THAT(text, HasSubstr(written));
        // The written text holds every member, dates included, so reading it with another time
        // must change nothing.
        EXPECT_EQ(WriteSaveText(ReadSaveText(text, {})), text);
    }
}

TEST(SaveText, WhatDoesNotFitIsUnreadable) {
    // The numbers sit just outside what fits: 2147483648 is one more than an int holds, and
    // 18446744073709551615 would turn into -1 if cut to 32 bits. The text with a zero byte needs
    // its length given, or it would end there as a plain {}. The last one is a valid object with a
    // mebibyte of blanks behind it, so only its length is wrong.
    const std::string cases[] = {
        "null",
        "[1]",
        "{",
        "{}x",
        std::string("{}\0x", 4),
        "\xFF",
        R"({"session":1.0})",
        R"({"session":"1"})",
        R"({"session":2147483648})",
        R"({"session":18446744073709551615})",
        R"({"level":null})",
        R"({"steps":null})",
        R"({"steps":{}})",
        R"({"steps":[null]})",
        R"({"timePlay":[1]})",
        R"({"name":{"playerName":3}})",
        R"({"oldDay":null})",
        R"({"oldDay":"02/30/2025 00:00:00"})",
        R"({"oldDay":"2025-12-03 00:00:00"})",
        R"({"dogMart":{"timeCountShop":[1e999]}})",
        std::string(300'000, '['),
        "{}" + std::string(1 << 20, ' '),
    };
    // Some of these texts are huge, so a failure prints only their beginning.
    for (const std::string& text : cases) EXPECT_THROW(ReadSaveText(text, kNow), SaveTextError) << text.substr(0, 60);
}

TEST(SaveText, ANameWithBrokenBytesDoesNotStopTheSave) {
    SaveData save(kNow);
    // The byte C3 opens a two-byte UTF-8 character whose second byte is not there. It is written
    // as the replacement character, and the save goes through.
    save.name.playerName = "Rex\xC3";
    EXPECT_THAT(WriteSaveText(save), HasSubstr(R"("Rex\uFFFD")"));
}

}  // namespace
}  // namespace pup
