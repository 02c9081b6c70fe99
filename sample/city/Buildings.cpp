/*
 * Turns one block of the city into its buildings. The lot is cut into rows along its longest side
 * and the rows into plots; a routine chosen by the block's fabric then shrinks each plot it uses
 * to an outline and stores it if it is wide enough. One generator, seeded from the block, feeds
 * all the random choices, so the result depends on the order of the draws: adding, dropping or
 * moving one changes what follows in that block.
 */
#include "sample/city/Buildings.h"

#include <algorithm>
#include <cmath>

#include "sample/city/Random.h"

namespace zarvo::sample {
namespace {

constexpr double kStorey = 3.2;

/// Cuts a convex ring across `axis` into strips of about `width`.
std::vector<Path> stripsOf(Path ring, const Point& axis, double width, Random& random) {
    constexpr double kUnevenness = 0.2;

    const auto [low, high] = extentAlong(ring, axis);
    // Rounding fits whole strips into the ring: an extent of 100 at width 27 gives round(3.7) = 4.
    // An empty ring, whose extent is minus infinity, ends up with one empty strip, which is erased
    // below.
    const double count = std::max(std::round((high - low) / width), 1.0);
    std::vector<Path> strips;
    for (int i = 1; i < count; ++i) {
        // A cut strays by at most a fifth of a strip, so cuts stay in order: with 4 strips over
        // 100, the first falls between 20 and 30, the second between 45 and 55.
        const double share = (i + random.between(-kUnevenness, kUnevenness)) / count;
        const HalfPlane beyond{axis * std::lerp(low, high, share), axis};
        strips.push_back(clipRing(ring, beyond.opposite()));
        ring = clipRing(ring, beyond);
    }
    strips.push_back(std::move(ring));
    std::erase_if(strips, [](const Path& strip) { return strip.empty(); });
    return strips;
}

/// Builds on one block, with everything squared to the block's longest side.
class Builder {
public:
    // Keeps a reference, so the block must outlive the builder. The lot needs a side longer than
    // zero to give a direction.
    explicit Builder(const Block& block)
        : _block(block), _random(block.seed), _along(longestSideDirection(block.lot)) {}

    // Moves the result out, so a builder serves for one call.
    std::vector<Building> build() && {
        switch (_block.fabric) {
            case Fabric::Towers: _buildTowers(); break;
            case Fabric::Courtyards: _buildCourtyards(); break;
            case Fabric::Houses: _buildHouses(); break;
            case Fabric::Slabs: _buildSlabs(); break;
            case Fabric::Sheds: _buildDetached({80, 55}, 4, 2, 4); break;
            case Fabric::Halls: _buildDetached({85, 60}, 13, 3, 7); break;
        }
        return std::move(_buildings);
    }

private:
    /// `size` is a plot's frontage and depth.
    std::vector<Path> _plots(const Point& size) {
        std::vector<Path> plots;
        for (const Path& row : stripsOf(_block.lot, turnedLeft(_along), size.y, _random)) {
            for (Path& plot : stripsOf(row, _along, size.x, _random)) {
                plots.push_back(std::move(plot));
            }
        }
        return plots;
    }

    double _storeys(double fewest, double most) {
        return std::round(_random.between(fewest, most)) * kStorey;
    }

    /// Draws each side back by a margin of its own, so that neighbours do not line up.
    Path _setBack(Path plot, double most) {
        for (const Point& axis : {_along, -_along, turnedLeft(_along), -turnedLeft(_along)}) {
            // The extent of an empty plot starts at infinity, which would give no usable edge.
            if (plot.empty()) break;
            const double edge = extentAlong(plot, axis).first + _random.between(0, most);
            plot = clipRing(plot, HalfPlane{axis * edge, axis});
        }
        return plot;
    }

    /// False for a sliver that nobody would build.
    bool _add(Path outline, double bottom, double top, Path courtyard = {}) {
        constexpr double kLeastHalfWidth = 4;
        // An outline less than 8 m across has nothing left after losing 4 m on both sides.
        if (inset(outline, kLeastHalfWidth).empty()) return false;
        _buildings.push_back(
            {_block.fabric, std::move(outline), std::move(courtyard), bottom, top});
        return true;
    }

    void _buildTowers() {
        constexpr double kSkylineRadius = 1100;
        const double distance = centerOf(_block.lot).distance(City::kCenter) / kSkylineRadius;
        // In storeys: 32 at the centre, 12 + 20 / 2 = 22 at 1100 m, and close to 12 far out.
        const double tallest = 12 + 20 / (1 + distance * distance);

        for (const Path& plot : _plots({50, 44})) {
            const Path podium = _setBack(inset(plot, 2), 3);
            const bool hasTower = _random.chance(0.33);
            const double roof = hasTower ? _storeys(2, 4) : _storeys(3, 7);
            // A tower must directly follow its podium, because City::buildingsIn judges it by the
            // last building that starts at 0.
            if (!_add(podium, 0, roof) || !hasTower) continue;
            // Drawn before the call below, since C++ does not fix the order in which arguments are
            // evaluated and _setBack draws too.
            const double top = _storeys(10, tallest);
            _add(_setBack(inset(podium, 3), 5), roof, top);
        }
    }

    void _buildCourtyards() {
        constexpr double kWingDepth = 13;
        constexpr double kSmallestCourtyard = 150;

        if (_random.chance(0.35)) return _buildDetached({36, 36}, 1.5, 2, 5);
        for (const Path& plot : _plots({75, 70})) {
            const Path outline = inset(plot, 1.5);
            Path courtyard = inset(outline, kWingDepth);
            // A 40 m square plot has a 37 m outline and an 11 m courtyard; 121 is under 150, so it
            // becomes solid.
            if (areaOf(courtyard) < kSmallestCourtyard) courtyard.clear();
            _add(outline, 0, _storeys(3, 5), std::move(courtyard));
        }
    }

    void _buildHouses() {
        constexpr double kFrontageDepth = 22;
        const Path street = closed(_block.lot);
        for (const Path& plot : _plots({27, 27})) {
            // Leaves the middle of a large block free, as only plots near the lot's edge qualify.
            if (distanceToLine(centerOf(plot), street) > kFrontageDepth) continue;
            if (_random.chance(0.07)) continue;
            // 1.6 rounds to 2, so houses have 2 to 4 storeys, 6.4 to 12.8 m.
            const double top = _storeys(1.6, 4);
            _add(_setBack(inset(plot, 1.5), 4), 0, top);
        }
    }

    void _buildSlabs() {
        constexpr double kHalfDepth = 8;
        const Point across = turnedLeft(_along);
        const double usual = _random.between(8, 15);
        for (const Path& plot : _plots({76, 50})) {
            const HalfPlane spine{centerOf(plot), across};
            // A negative margin moves the edge outwards, so the two cuts keep 8 m on either side
            // of the spine.
            const Path front = clipRing(inset(plot, 7), spine.shrunkBy(-kHalfDepth));
            _add(clipRing(front, spine.opposite().shrunkBy(-kHalfDepth)), 0,
                 _storeys(usual - 1, usual + 2));
        }
    }

    void _buildDetached(const Point& plotSize, double gap, double fewestStoreys,
                        double mostStoreys) {
        for (const Path& plot : _plots(plotSize)) {
            const double top = _storeys(fewestStoreys, mostStoreys);
            _add(_setBack(inset(plot, gap), std::min(2 * gap, 8.0)), 0, top);
        }
    }

    const Block& _block;
    Random _random;
    Point _along;
    std::vector<Building> _buildings;
};

}  // namespace

std::vector<Building> buildOn(const Block& block) {
    return Builder(block).build();
}

}  // namespace zarvo::sample
