#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace pup {
namespace {

std::atomic<bool> showDiagnostics = false;
std::string programName = "pupcast";

}  // namespace

void SetVerbose(bool verbose) {
    showDiagnostics = verbose;
}

bool IsVerbose() {
    return showDiagnostics;
}

void SetProgramName(std::string_view name) {
    programName = name;
}

void WriteLogLine(std::string_view line) {
    // Unlike fmt::print, this does not throw when standard error is closed or its disk is full.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void WriteErrorLine(std::string_view message) {
    WriteLogLine(programName + ": " + std::string(message));
}

}  // namespace pup
