// The program's two channels of text, both on standard error.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace pup {

void SetVerbose(bool verbose);
bool IsVerbose();
// The name that errors begin with, so that the bot's are not taken for the game's. At first "pupcast".
void SetProgramName(std::string_view name);
void WriteLogLine(std::string_view line);
void WriteErrorLine(std::string_view message);

// A line for developers, shown only with --verbose.
template <typename... Args>
void LogDiagnostic(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose()) WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

// Something went wrong that the player should know of; always shown.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pup
