#include "zarvo/math/coords/GeoCoords2.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace zarvo::math::coords {
namespace {

/// coefficients[0] + coefficients[1] * x + coefficients[2] * x^2 + ...
constexpr double polynomial(double x, std::initializer_list<double> coefficients) {
    double sum = 0;
    for (auto c = std::rbegin(coefficients); c != std::rend(coefficients); ++c)
        sum = sum * x + *c;
    return sum;
}

// EPSG:5181 is a transverse Mercator projection with scale factor 1.
constexpr double kOriginLatitude = 38 * DegToRad;
constexpr double kCentralMeridian = 127 * DegToRad;
constexpr double kFalseEasting = 200000;
constexpr double kFalseNorthing = 500000;

// The ellipsoid has the flattening of WGS84, not that of GRS80.
constexpr double kMajor = EARTH_RADIUS;
constexpr double kMinor = kMajor * 297.257223563 / 298.257223563;
constexpr double kEccentricitySquared = (kMajor * kMajor - kMinor * kMinor) / (kMajor * kMajor);
constexpr double kSecondEccentricitySquared =
    (kMajor * kMajor - kMinor * kMinor) / (kMinor * kMinor);
constexpr double kMeridianRadiusAtEquator = kMajor * (1 - kEccentricitySquared);

/// The distance along a meridian from the equator to `latitude`.
double meridianArc(double latitude) {
    constexpr double n = (kMajor - kMinor) / (kMajor + kMinor);
    constexpr double a = polynomial(n, {1, -1, 5. / 4, -5. / 4, 81. / 64, -81. / 64});
    constexpr double b = 3. / 2 * polynomial(n, {0, 1, -1, 7. / 8, -7. / 8, 55. / 64});
    constexpr double c = 15. / 16 * polynomial(n, {0, 0, 1, -1, 3. / 4, -3. / 4});
    constexpr double d = 35. / 48 * polynomial(n, {0, 0, 0, 1, -1, 11. / 16});
    constexpr double e = 315. / 512 * polynomial(n, {0, 0, 0, 0, 1, -1});
    return kMajor * (a * latitude - b * std::sin(2 * latitude) + c * std::sin(4 * latitude) -
                     d * std::sin(6 * latitude) + e * std::sin(8 * latitude));
}

/// The shape of the ellipsoid at one latitude, in the terms that the projection's series use.
struct Parallel {
    double cosine;
    double t;     ///< The tangent of the latitude.
    double eta2;  ///< The second eccentricity times the cosine, squared.
    double nu;    ///< The radius of curvature from east to west.
    double rho;   ///< The radius of curvature from north to south.

    explicit Parallel(double latitude) : cosine(std::cos(latitude)) {
        const double sine = std::sin(latitude);
        const double w = std::sqrt(1 - kEccentricitySquared * sine * sine);
        t = sine / cosine;
        eta2 = kSecondEccentricitySquared * cosine * cosine;
        nu = kMajor / w;
        rho = kMeridianRadiusAtEquator / (w * w * w);
    }

    /// The polynomial in t^2 with these coefficients.
    double inT2(std::initializer_list<double> c) const { return polynomial(t * t, c); }
    /// The polynomial in eta^2 with these coefficients.
    double inEta2(std::initializer_list<double> c) const { return polynomial(eta2, c); }
};

/// The latitude whose meridian arc is `arc`, by Newton's method.
double footpointLatitude(double arc) {
    constexpr int kCorrections = 5;
    double latitude = arc / kMeridianRadiusAtEquator;
    for (int i = 0; i < kCorrections; ++i) {
        latitude += (arc - meridianArc(latitude)) / Parallel(latitude).rho;
    }
    return latitude;
}

}  // namespace

void GeoCoords2::from3857(const Vector2d& point) {
    longitude = point.x * INVERSE_EARTH_RADIUS;
    latitude = 2 * std::atan(std::exp(point.y * INVERSE_EARTH_RADIUS)) - PI_OVER_2;
}

Vector2d GeoCoords2::to3857() const {
    return {longitude * EARTH_RADIUS, EARTH_RADIUS * std::log(std::tan(PI_OVER_4 + latitude / 2))};
}

// Both directions are series in the distance from the central meridian, up to its eighth power;
// termN is the coefficient of the Nth.

Vector2d GeoCoords2::to5181() const {
    const Parallel p(latitude);
    const double term3 = p.inT2({1 + p.eta2, -1}) / 6;
    const double term4 = p.inT2({p.inEta2({5, 9, 4}), -1}) / 24;
    const double term5 = p.inT2({p.inEta2({5, 14, 13, 4}), -p.inEta2({18, 58, 64, 25}), 1}) / 120;
    const double term6 =
        p.inT2({p.inEta2({61, 270, 445, 324, 88}), -p.inEta2({58, 330, 680, 600, 192}), 1}) / 720;
    const double term7 = p.inT2({61, -479, 179, -1}) / 5040;
    const double term8 = p.inT2({1385, -3111, 543, -1}) / 40320;

    const double x = (longitude - kCentralMeridian) * p.cosine;
    const double east = p.nu * x * polynomial(x * x, {1, term3, term5, term7});
    const double north = p.nu * p.t * polynomial(x * x, {0, 0.5, term4, term6, term8});
    return {kFalseEasting + east,
            meridianArc(latitude) - meridianArc(kOriginLatitude) + kFalseNorthing + north};
}

void GeoCoords2::from5181(const Vector2d& point) {
    const double footpoint =
        footpointLatitude(point.y - kFalseNorthing + meridianArc(kOriginLatitude));
    const Parallel p(footpoint);
    const double term3 = p.inT2({1 + p.eta2, 2}) / 6;
    const double term4 = p.inT2({p.inEta2({5, 1, -4}), p.inEta2({3, -9})}) / 24;
    const double term5 = p.inT2({p.inEta2({5, 6, -3, -4}), p.inEta2({28, 8, 4, 24}), 24}) / 120;
    const double term6 = p.inT2({p.inEta2({61, 46, -3, 100, 88}),
                                 p.inEta2({90, -252, -66, 84, -192}), p.inEta2({45, -90, 225})}) /
                         720;
    const double term7 = p.inT2({61, 662, 1320, 720}) / 5040;
    const double term8 = p.inT2({1385, 3633, 4095, 1575}) / 40320;

    const double x = (point.x - kFalseEasting) / p.nu;
    longitude = kCentralMeridian + x / p.cosine * polynomial(x * x, {1, -term3, term5, -term7});
    latitude = footpoint + p.t * p.nu / p.rho * polynomial(x * x, {0, -0.5, term4, -term6, term8});
}

}  // namespace zarvo::math::coords
