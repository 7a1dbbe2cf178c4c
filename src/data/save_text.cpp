/*
 * Converts the save to JSON text and back. The Members overloads list each record's fields once,
 * and both Writer and Reader walk them through a visitor, so the two directions cannot drift apart
 * in names. Values, lists and nested records are told apart by overload, and the recursion follows
 * the record types. Writer builds the text by hand, while Reader works on a parsed JSON tree and
 * reports the first value that does not fit by throwing.
 */
#include "data/save_text.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <regex>

#include <nlohmann/json.hpp>

namespace pup {
namespace {

using Json = nlohmann::json;

// A hundred times a real save. It bounds the memory that parsing can take, which a text of nothing but empty lists
// makes some thirty times its length; the parser itself does not recurse.
constexpr size_t kLongestText = 1 << 20;

// Each record's members in stored order, for the writer (which passes it const) and the reader alike.
template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

// The order here fixes the written order; the reader looks members up by name. A fresh record
// gives {"playerMoney":0,"dayCount":0,"streamProcessing":0,"scale":0}.
void Members(Is<SaveData::LevelSave> auto& record, auto visit) {
    visit("playerMoney", record.playerMoney);
    visit("dayCount", record.dayCount);
    visit("streamProcessing", record.streamProcessing);
    visit("scale", record.scale);
}

void Members(Is<SaveData::FriendRecommend> auto& record, auto visit) {
    visit("friendCount", record.friendCount);
    visit("gainRewardSharing", record.gainRewardSharing);
}

void Members(Is<SaveData::BoolValue> auto& record, auto visit) {
    visit("musicPlay", record.musicPlay);
    visit("SFXPlay", record.SFXPlay);
    visit("luckySpinDaily", record.luckySpinDaily);
    visit("pushedNotice", record.pushedNotice);
    visit("rated", record.rated);
    visit("siginGG", record.siginGG);
    visit("activHintDelivery", record.activHintDelivery);
    visit("pushedNotceDL", record.pushedNotceDL);
}

void Members(Is<SaveData::ButtonMenuCheckIndex> auto& record, auto visit) {
    visit("openDecorInt", record.openDecorInt);
    visit("registedYtb", record.registedYtb);
    visit("registerFB", record.registerFB);
    visit("openSpiritType", record.openSpiritType);
    visit("openDogmart", record.openDogmart);
    visit("openDelivery", record.openDelivery);
    visit("openNoelDogmart", record.openNoelDogmart);
}

void Members(Is<SaveData::PlayerNameSave> auto& record, auto visit) {
    visit("playerName", record.playerName);
}

void Members(Is<SaveData::GameplayQuest> auto& record, auto visit) {
    visit("questDone", record.questDone);
}

void Members(Is<SaveData::Questsave> auto& record, auto visit) {
    visit("quests", record.quests);
}

void Members(Is<SaveData::StepMission> auto& record, auto visit) {
    visit("name", record.name);
    visit("step", record.step);
    visit("finishMission", record.finishMission);
}

void Members(Is<SaveData::MissionSave> auto& record, auto visit) {
    visit("missions", record.missions);
}

void Members(Is<SaveData::Mat> auto& record, auto visit) {
    visit("ingredientState", record.ingredientState);
    visit("isOwned", record.isOwned);
}

// Serves both the steps of the tea and the foodInfos of each food.
void Members(Is<SaveData::Step> auto& record, auto visit) {
    visit("mats", record.mats);
}

void Members(Is<SaveData::Food> auto& record, auto visit) {
    visit("name", record.name);
    visit("unLock", record.unLock);
    visit("foodState", record.foodState);
    visit("foodInfos", record.foodInfos);
}

void Members(Is<SaveData::FoodType> auto& record, auto visit) {
    visit("name", record.name);
    visit("foods", record.foods);
}

void Members(Is<SaveData::ELementDataDecorSave> auto& record, auto visit) {
    visit("elementState", record.elementState);
}

void Members(Is<SaveData::ShopDataDecorSave> auto& record, auto visit) {
    visit("eLementDataDecorSaves", record.eLementDataDecorSaves);
    visit("elementSelect", record.elementSelect);
}

void Members(Is<SaveData::SpiritRewardTimeCount> auto& record, auto visit) {
    visit("timCount", record.timCount);
}

void Members(Is<SaveData::DogMart> auto& record, auto visit) {
    visit("indexShop", record.indexShop);
    visit("notifiaction", record.notifiaction);
    visit("timeCountShop", record.timeCountShop);
}

// The root of the walk. A field of SaveData that is not visited here is neither written nor read,
// so a new one needs its line.
void Members(Is<SaveData> auto& record, auto visit) {
    visit("session", record.session);
    visit("questCount", record.questCount);
    visit("currentStrNotice", record.currentStrNotice);
    visit("dogStarveIndexAnim", record.dogStarveIndexAnim);
    visit("timeDeep", record.timeDeep);
    visit("oldDay", record.oldDay);
    visit("steps", record.steps);
    visit("level", record.level);
    visit("friendRecommend", record.friendRecommend);
    visit("boolValue", record.boolValue);
    visit("buttonMenu", record.buttonMenu);
    visit("name", record.name);
    visit("quest", record.quest);
    visit("mission", record.mission);
    visit("foodType", record.foodType);
    visit("timePlay", record.timePlay);
    visit("shopDataDecor", record.shopDataDecor);
    visit("spiritRewardTimeCounts", record.spiritRewardTimeCounts);
    visit("startCountBonusTime", record.startCountBonusTime);
    visit("dogMart", record.dogMart);
    visit("dogMartNoel", record.dogMartNoel);
}

class Writer {
public:
    std::string text;

    void Write(int value) { text += std::to_string(value); }
    void Write(bool value) { text += value ? "true" : "false"; }

    void Write(double value) {
        // JSON has no form for infinity or NaN, so the whole conversion fails instead of leaving a
        // broken text.
        if (!std::isfinite(value)) throw SaveTextError(fmt::format("{} is not a JSON number", value));
        // The test for zero also turns negative zero into a plain 0.
        const std::string digits = value == 0 ? "0" : fmt::format("{:.15G}", value);
        text += digits;
        // Keeps a whole double recognisable as a fraction type: 21600 becomes 21600.0, while 1E+20
        // already has its exponent and stays as it is.
        if (digits.find_first_of(".E") == std::string::npos) text += ".0";
    }

    // Month first, padded with zeros, as in "03/09/2024 08:05:00". Parts of a second are dropped.
    void Write(const DateTime& date) {
        text += fmt::format("\"{:02}/{:02}/{:04} {:02}:{:02}:{:02}\"", date.Month(), date.Day(), date.Year(),
                            date.Hour(), date.Minute(), date.Second());
    }

    // The library escapes as we do, except that its hexadecimal digits are small letters.
    void Write(const std::string& value) {
        constexpr size_t kHexDigits = 4;
        // Bytes that are not valid UTF-8 are replaced by the replacement character, where the
        // library's default would throw.
        std::string quoted = Json(value).dump(-1, ' ', true, Json::error_handler_t::replace);
        // Each step skips the backslash and the character after it. An escaped backslash followed
        // by a plain u is thus not taken for a hexadecimal escape.
        for (size_t at = quoted.find('\\'); at != std::string::npos; at = quoted.find('\\', at + 2)) {
            if (quoted[at + 1] != 'u') continue;
            for (char& digit : std::span(quoted).subspan(at + 2, kHexDigits)) digit = std::toupper(digit);
        }
        text += quoted;
    }

    // A missing text is written as null and an empty one as "", so the two stay distinct when read
    // back into an optional.
    void Write(const std::optional<std::string>& value) {
        if (value) return Write(*value);
        text += "null";
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        text += '[';
        for (const Element& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }

    template <class Record>
    void Write(const Record& record) {
        text += '{';
        // The visitor calls Write again for each member, which picks the overload by the member's
        // type; a nested record comes back here.
        Members(record, [this](const char* name, const auto& member) {
            Separate();
            text += fmt::format("\"{}\":", name);
            Write(member);
        });
        text += '}';
    }

private:
    void Separate() {
        // The last character tells whether an item is the first of its list or record. A brace
        // inside a string cannot mislead it, since a written string ends with a quote. The text
        // must not be empty, which holds because callers have just opened a bracket or written an
        // item.
        if (text.back() != '[' && text.back() != '{') text += ',';
    }
};

// Descends only as deep as the records do, however deep the text is.
class Reader {
public:
    void Read(const Json& json, int& value) {
        // NaN fails both comparisons below, so a single check turns down texts, fractions and even
        // 3.0. A double holds every 32-bit number exactly, so the limits are compared without
        // rounding.
        const double number = json.is_number_integer() ? json.get<double>() : NAN;
        Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(),
               "a 32-bit whole number");
        value = static_cast<int>(number);
    }

    void Read(const Json& json, bool& value) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    void Read(const Json& json, double& value) {
        // Whole numbers are accepted too, so 21600 reads the same as 21600.0.
        Expect(json.is_number(), "a number");
        value = json.get<double>();
    }

    void Read(const Json& json, DateTime& date) {
        constexpr std::string_view kForm = "MM/DD/YYYY hh:mm:ss";
        const std::string text = json.is_string() ? json.get<std::string>() : "";
        // The length is tested first, which makes the two index accesses valid; anything but a
        // string arrives here as an empty text.
        Expect(text.size() == kForm.size() && text[2] == '/' && text[5] == '/', "a date");
        // Reorders "03/09/2024 08:05:00" to "2024-03-09 08:05:00"; the last piece brings its
        // leading space along. Parse then judges the digits.
        const auto parsed = DateTime::Parse(
            fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(10)));
        if (!parsed) Fail("a date");
        date = *parsed;
    }

    void Read(const Json& json, std::optional<std::string>& value) {
        Expect(json.is_string() || json.is_null(), "a text");
        value = json.is_null() ? std::nullopt : std::optional(json.get<std::string>());
    }

    void Read(const Json& json, std::string& value) {
        std::optional<std::string> text;
        Read(json, text);
        // A plain string has no null state, so null becomes an empty text.
        value = text.value_or("");
    }

    template <class Element>
    void Read(const Json& json, std::vector<Element>& list) {
        Expect(json.is_array(), "a list");
        for (const Json& item : json) {
            // Read into a local first, because a list of bool has no real bool elements to refer
            // to. Members missing from an item keep the element's first values. Items are
            // appended, so the list should be empty beforehand.
            Element element{};
            Read(item, element);
            list.push_back(std::move(element));
        }
    }

    template <class Record>
    void Read(const Json& json, Record& record) {
        Expect(json.is_object(), "a record");
        // Remembered and put back, so that an error names the right place: in a list of missions,
        // a number after a complete record is reported as "missions should hold a record".
        const char* const recordName = reading;
        Members(record, [&](const char* name, auto& member) {
            reading = name;
            // An absent member is left untouched, and members the record does not know are never
            // looked at.
            if (const auto found = json.find(name); found != json.end()) Read(*found, member);
        });
        reading = recordName;
    }

private:
    void Expect(bool fits, const char* kind) const {
        if (!fits) Fail(kind);
    }

    [[noreturn]] void Fail(const char* kind) const {
        throw SaveTextError(fmt::format("{} should hold {}", reading, kind));
    }

    const char* reading = "the text";
};

}  // namespace

std::string WriteSaveText(const SaveData& save) {
    Writer writer;
    writer.Write(save);
    // The move is explicit because a member of a local object would otherwise be copied on return.
    return std::move(writer.text);
}

SaveData ReadSaveText(std::string_view text, DateTime now) {
    // Checked before parsing, since the limit is there to bound what the parser allocates.
    if (text.size() > kLongestText) throw SaveTextError("it is far too long");
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // turns into a SaveTextError, the type that SaveStore catches.
    const Json json = Json::parse(text, nullptr, false);
    // The parser takes a zero byte for the end of the text.
    if (json.is_discarded() || text.find('\0') != std::string_view::npos) throw SaveTextError("it is not JSON");
    SaveData save(now);
    // A value that does not fit throws from here, so a half-filled record never reaches the
    // caller.
    Reader().Read(json, save);
    return save;
}

}  // namespace pup
