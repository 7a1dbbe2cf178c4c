/*
 * Measures the curve once by sampling it, then turns a share of its length into a place on it by
 * searching those lengths.
 */
#include "engine/anim/path.h"

namespace pup {
namespace {

constexpr int kSamplesPerSegment = 10;

}  // namespace

Path::Path(std::vector<Vec2> through) : points(std::move(through)), lengths{0} {
    // Neighbouring repeats would give segments without length. If one point remains, no samples
    // are taken and At returns it without calling OnCurve, which needs two.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Vec2 previous = points.front();
    for (size_t sample = 1; sample <= (points.size() - 1) * kSamplesPerSegment; ++sample) {
        const Vec2 point = OnCurve(static_cast<float>(sample) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Path::At(float fraction) const {
    const float length = fraction * lengths.back();
    const auto next = std::ranges::upper_bound(lengths, length);
    if (next == lengths.begin()) return points.front();
    if (next == lengths.end()) return points.back();
    const auto last = next - 1;
    // With lengths 0, 2, 6 and a length of 3, the sample is 1 + (3 - 2) / 4 = 1.25, hence place
    // 0.125.
    const float sample = static_cast<float>(last - lengths.begin()) + (length - *last) / (*next - *last);
    return OnCurve(sample / kSamplesPerSegment);
}

Vec2 Path::OnCurve(float place) const {
    // The curve's end belongs to the last segment: with 3 points, place 2 gives segment 1 and t =
    // 1.
    const size_t segment = std::min(static_cast<size_t>(place), points.size() - 2);
    const float t = place - static_cast<float>(segment);
    const Vec2 from = points[segment];
    const Vec2 to = points[segment + 1];
    // Past either end the curve carries straight on.
    const Vec2 before = segment > 0 ? points[segment - 1] : 2.0f * from - to;
    const Vec2 after = segment + 2 < points.size() ? points[segment + 2] : 2.0f * to - from;
    const Vec2 linear = to - before;
    const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec2 cube = 3.0f * (from - to) + after - before;
    // Yields `from` at t = 0 and `to` at t = 1, so neighbouring segments meet at the points.
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

}  // namespace pup
