#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pup {
namespace {

constexpr float kFar = 1e7f;

// The exact squared distance transform of one row or column: the lower envelope of a parabola on every pixel.
class LineTransform {
public:
    explicit LineTransform(int length) : length(length), heights(length), apexes(length), starts(length) {}

    void Apply(float* line, ptrdiff_t stride) {
        for (int at = 0; at < length; ++at) heights[at] = line[at * stride];
        int last = 0;
        apexes[0] = 0;
        for (int at = 1; at < length; ++at) {
            while (last > 0 && Crossing(apexes[last], at) <= starts[last]) --last;
            starts[last + 1] = Crossing(apexes[last], at);
            apexes[++last] = at;
        }
        for (int at = 0, lowest = 0; at < length; ++at) {
            while (lowest < last && starts[lowest + 1] < at) ++lowest;
            const int apex = apexes[lowest];
            line[at * stride] = heights[apex] + (at - apex) * (at - apex);
        }
    }

private:
    float Crossing(int left, int right) const {
        return (heights[right] - heights[left] + (right * right - left * left)) / (2 * (right - left));
    }

    int length;
    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> starts;
};

// Squared distances to the covered (or uncovered) part. A partly covered pixel tells how far off the edge lies.
std::vector<float> SquaredDistances(std::vector<float> field, int width, int height, bool toCovered) {
    for (float& value : field) {
        const float share = toCovered ? value : 1 - value;
        const float gap = std::max(0.0f, 0.5f - share);
        value = share <= 0 ? kFar : gap * gap;
    }
    LineTransform column(height);
    for (int x = 0; x < width; ++x) column.Apply(&field[x], width);
    LineTransform row(width);
    for (int y = 0; y < height; ++y) row.Apply(&field[static_cast<size_t>(y) * width], 1);
    return field;
}

// From a whole pixel the transform measures to the middle of one beyond the edge, which lies a little nearer.
float ToEdge(float squared) {
    constexpr float kMeanOvershoot = 0.35f;
    return std::sqrt(squared) - (squared >= 1 ? kMeanOvershoot : 0);
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<float> distances = SquaredDistances(coverage, width, height, false);
    const std::vector<float> outside = SquaredDistances(coverage, width, height, true);
    for (size_t at = 0; at < distances.size(); ++at) distances[at] = ToEdge(distances[at]) - ToEdge(outside[at]);
    return distances;
}

}  // namespace pup
