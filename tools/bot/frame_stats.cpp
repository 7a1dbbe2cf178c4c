/*
 * Boils the collected frames down to one line of JSON, with the 99th percentile of the times and
 * the maximum of the draw calls and texture bytes.
 */
#include "bot/frame_stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace pup {
namespace {

constexpr double kMebibyte = 1024 * 1024;

// The least value that 99 in 100 do not exceed.
double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    // Counted from the end: of 200 values it skips the 2 largest and takes the third largest.
    // Below 100 values it is the largest.
    const auto rank = values.end() - 1 - values.size() / 100;
    std::ranges::nth_element(values, rank);
    return *rank;
}

}  // namespace

std::string FrameStats::TakeReport(size_t textureBytes, size_t nodes) {
    std::vector<double> updates;
    std::vector<double> wholes;
    int drawCalls = 0;
    // The exchange leaves frames empty for the next report.
    for (const Frame& frame : std::exchange(frames, {})) {
        updates.push_back(frame.updateMilliseconds);
        wholes.push_back(frame.updateMilliseconds + frame.drawMilliseconds);
        drawCalls = std::max(drawCalls, frame.drawCalls);
        textureBytes = std::max(textureBytes, frame.textureBytes);
    }
    return fmt::format(R"({{"frames": {}, "update_ms_p99": {:.3f}, "frame_ms_p99": {:.3f}, "draw_calls_max": {}, )"
                       R"("texture_mb": {:.1f}, "nodes": {}}})",
                       updates.size(), Percentile99(updates), Percentile99(wholes), drawCalls, textureBytes / kMebibyte,
                       nodes);
}

}  // namespace pup
