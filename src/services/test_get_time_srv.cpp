/*
 * Logs a time and the same time a day later, once at start. The local clock is used when no
 * address is set, the web cannot be reached or the request fails.
 */
#include "services/test_get_time_srv.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/device.h"
#include "platform/log.h"
#include "platform/services/web.h"

namespace pup {
namespace {

constexpr char kQuery[] = "/api/Time/current/zone?timeZone=UTC";

std::string WithNextDay(DateTime time) {
    return fmt::format("{}, a day later {}", time.ToString(), time.AddDays(1).ToString());
}

// The body's "dateTime" reads like 2026-03-02T10:00:00.1234567.
std::optional<DateTime> ReadDateTime(const std::string& body) {
    // With exceptions turned off, malformed JSON gives a discarded value. Looking up a member in
    // it, or in anything but an object, yields end(), so bad input returns nullopt.
    const auto timeData = nlohmann::json::parse(body, nullptr, false);
    const auto member = timeData.find("dateTime");
    if (member == timeData.end() || !member->is_string()) return std::nullopt;
    std::string text = member->get<std::string>();
    std::ranges::replace(text, 'T', ' ');
    // Cuts off the fraction or the zone mark: the example above becomes "2026-03-02 10:00:00".
    // With neither present, the whole text is parsed.
    return DateTime::Parse(text.substr(0, text.find_first_of(".Z")));
}

void LogAnswer(const Web::Response& response) {
    if (!response.succeeded) {
        return LogDiagnostic("=================== Error GetTime:{}; local time {}", response.text, WithNextDay(Now()));
    }
    LogDiagnostic("================= success get time:{}", response.text);
    if (const auto time = ReadDateTime(response.text)) LogDiagnostic("Network time {}", WithNextDay(*time));
}

}  // namespace

void TestGetTimeSrv::Started() {
    const std::string& address = Device::Get().settings.timeService;
    if (address.empty() || !Outside().web.IsReachable()) return LogDiagnostic("Local time {}", WithNextDay(Now()));
    Outside().web.Get(address + kQuery, LogAnswer);
}

}  // namespace pup
