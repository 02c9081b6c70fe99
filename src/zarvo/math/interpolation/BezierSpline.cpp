/*
 * Serves ready-made weights for sampling a quadratic Bezier curve at up to 20 inner points. The
 * first request for a scalar type converts the whole parameter table into weights, and each later
 * one only picks a row. Rows are returned by reference to static storage, so they stay valid
 * between calls.
 */
#include "zarvo/math/interpolation/BezierSpline.h"

#include <algorithm>
#include <array>

namespace zarvo::math::interpolation {
namespace {

// Raising this needs a new parameter row for each added count: an entry left out is zero, which
// would put a sample on the curve's start point.
constexpr int kMaxCount = 20;

/// In thousandths: row n holds n parameters close to k / (n + 1). Rounded corners are tessellated
/// from exactly these, which no single rounding rule gives.
// clang-format off
constexpr short kParameters[kMaxCount + 1][kMaxCount] = {
    {},
    {500},
    {334, 667},
    {250, 500, 750},
    {200, 400, 600, 800},
    {167, 334, 500, 667, 833},
    {143, 286, 429, 571, 714, 857},
    {125, 250, 375, 500, 625, 750, 875},
    {111, 222, 333, 444, 556, 667, 778, 889},
    {100, 200, 300, 400, 500, 600, 700, 800, 900},
    {90, 181, 273, 364, 455, 545, 636, 727, 818, 909},
    {83, 167, 250, 333, 417, 500, 583, 667, 750, 833, 916},
    {77, 154, 230, 308, 385, 462, 538, 615, 692, 769, 846, 923},
    {71, 143, 214, 286, 357, 429, 500, 571, 643, 714, 786, 857, 929},
    {67, 133, 200, 267, 333, 400, 467, 533, 600, 667, 733, 800, 867, 933},
    {63, 125, 188, 250, 313, 375, 438, 500, 563, 625, 688, 750, 813, 875, 938},
    {59, 118, 176, 235, 294, 353, 412, 471, 529, 588, 647, 706, 765, 824, 882, 941},
    {56, 111, 167, 222, 278, 333, 389, 444, 500, 556, 611, 667, 722, 778, 833, 889,
     944},
    {52, 105, 158, 210, 263, 316, 368, 421, 474, 526, 579, 632, 684, 737, 789, 842,
     895, 947},
    {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800,
     850, 900, 950},
    {48, 95, 143, 190, 238, 286, 333, 380, 429, 476, 524, 571, 619, 667, 714, 762,
     810, 857, 905, 952},
};
// clang-format on

}  // namespace

template <class T, class V>
auto BezierCoefficients2T<T, V>::GetCoefficients(int count)
    -> const std::vector<BezierCoefficients2T>& {
    static const auto table = [] {
        std::array<std::vector<BezierCoefficients2T>, kMaxCount + 1> rows;
        for (int n = 1; n <= kMaxCount; ++n) {
            // For n = 3 the first parameter is 0.25, with the weights 0.0625, 0.375 and 0.5625.
            for (int k = 0; k < n; ++k)
                rows[n].push_back(C(kParameters[n][k] / 1000.0));
        }
        return rows;
    }();
    // A count above 20 gets row 20, zero gets the empty row, and a negative one turns into a huge
    // index that `at` rejects.
    return table.at(static_cast<std::size_t>(std::min(count, kMaxCount)));
}

template struct BezierCoefficients2T<double, double>;
template struct BezierCoefficients2T<float, float>;

}  // namespace zarvo::math::interpolation
