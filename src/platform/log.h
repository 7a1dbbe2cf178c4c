// The program's two channels of text, both on standard error.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace pup {

void SetVerbose(bool verbose);
bool IsVerbose();
void WriteLogLine(std::string_view line);

// A line for developers, shown only with --verbose.
template <typename... Args>
void LogDiagnostic(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose()) WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

// Something went wrong that the player should know of; always shown.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogLine("pupcast: " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pup
