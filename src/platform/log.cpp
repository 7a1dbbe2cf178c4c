#include "platform/log.h"

#include <atomic>
#include <cstdio>

namespace pup {
namespace {

std::atomic<bool> showDiagnostics = false;

}  // namespace

void SetVerbose(bool verbose) {
    showDiagnostics = verbose;
}

bool IsVerbose() {
    return showDiagnostics;
}

void WriteLogLine(std::string_view line) {
    // Unlike fmt::print, this does not throw when standard error is closed or its disk is full.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace pup
