#pragma once

#include <span>
#include <vector>

#include "bridge/module/Registered.h"
#include "bridge/protocol/ZVCoordConverterProtocol.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::bridge {

/// Takes positions between the host's WGS84 degrees and the engine's planes: the class functions
/// for the bridge's own positions, the members for the public interface's conversions. Any thread.
class ZVCoordConverter final : public ZVCoordConverterProtocol {
public:
    /// Registers this converter with the public interface, in place of any earlier one.
    static void load();

    /// The converter of the public interface, which `load` fills.
    static Registered<ZVCoordConverterProtocol>& registered();

    static Vector2d to3857(openapi::GeoCoordinate wgs);
    static Vector2d to5181(openapi::GeoCoordinate wgs);
    static openapi::GeoCoordinate to4326(const Vector2d& epsg3857);

    static openapi::GeoCoordinate from5181To4326(const Vector2d& epsg5181);
    static Vector2d from5181To3857(const Vector2d& epsg5181);
    static Vector2d from3857To5181(const Vector2d& epsg3857);

    static Vector2d to3857(const openapi::MapPoint& point) { return to3857(point.wgsCoord()); }
    static std::vector<Vector2d> to3857(std::span<const openapi::MapPoint> points);

    /// The engine's position of a point at a height in metres.
    static Vector3d toWorld(const openapi::MapPoint& point, double height = 0) {
        return {to3857(point), height};
    }

    /// The point under an engine position.
    static openapi::MapPoint toMapPoint(const Vector3d& world) {
        return openapi::MapPoint(to4326(world.xy()));
    }

    [[nodiscard]] Cartesian fromQLimToWTM(Cartesian qlim) const override;
    [[nodiscard]] Cartesian fromWTMToQLim(Cartesian wtm) const override;
    [[nodiscard]] Geo fromWTMToWGS84(Cartesian wtm) const override;
    [[nodiscard]] Cartesian fromWTMToZarvo(Cartesian wtm) const override;
    [[nodiscard]] Cartesian fromZarvoToWTM(Cartesian zarvo) const override;
    [[nodiscard]] Geo fromZarvoToWGS84(Cartesian zarvo) const override;
    [[nodiscard]] Cartesian fromWGS84ToZarvo(Geo wgs) const override;
    [[nodiscard]] Cartesian fromWGS84ToWTM(Geo wgs) const override;
    [[nodiscard]] Geo fromQLimToWGS84(Cartesian qlim) const override;
    [[nodiscard]] Cartesian fromQLimToZarvo(Cartesian qlim) const override;
    [[nodiscard]] Cartesian fromWGS84ToQLim(Geo wgs) const override;
    /// Through WGS84, so that it agrees with the two steps done one after the other.
    [[nodiscard]] Cartesian fromZarvoToQLim(Cartesian zarvo) const override;
};

}  // namespace zarvo::bridge
