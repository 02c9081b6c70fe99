#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sample/city/Geometry.h"

namespace zarvo::sample {

/// One panorama of the sample street.
struct StreetPanorama {
    std::string id{};
    /// EPSG:3857 metres, on the ground.
    Point position{};
    /// In degrees, clockwise from north: the heading of the picture's left edge.
    double angle = 0;
    /// Such as "2024-05-14 10:20:00".
    std::string shotDate{};
    /// The path of its images, such as "street/1003/1003".
    std::string imagePath{};
    /// The ids of the panoramas next to it along the street.
    std::vector<std::string> neighbours{};
    /// The earlier panoramas of the same place.
    std::vector<std::string> pasts{};
    bool isPast = false;
};

/// A short street of panoramas in the sample city, a few paces apart along the road nearest City
/// Hall, and one earlier panorama of its middle one. The same in every process; any thread may read
/// it.
class Street {
public:
    /// How many panoramas stand along the street, and how far apart they are, in metres.
    static constexpr int kCount = 5;
    static constexpr double kSpacing = 12;
    /// How high the camera was, in metres.
    static constexpr double kCameraHeight = 2.5;

    [[nodiscard]] static const Street& Get();

    /// Along the street, then the earlier one.
    [[nodiscard]] const std::vector<StreetPanorama>& panoramas() const { return _panoramas; }
    [[nodiscard]] const StreetPanorama* find(std::string_view id) const;
    /// The one whose path that is.
    [[nodiscard]] const StreetPanorama* findByPath(std::string_view imagePath) const;
    /// The name of the street, as the documents give it.
    [[nodiscard]] const std::string& name() const { return _name; }

    /// The answer to a request by id: a document without a street for an unknown id.
    [[nodiscard]] std::string requestDocument(std::string_view id) const;
    /// The current panoramas within `radius` of the EPSG:5181 point, nearest first, at most
    /// `pageSize` of them.
    [[nodiscard]] std::string searchDocument(const Point& position5181, double radius,
                                             int pageSize) const;

private:
    Street();

    std::vector<StreetPanorama> _panoramas;
    std::string _name;
};

/// EPSG:3857 to EPSG:5181 and back.
[[nodiscard]] Point to5181(const Point& position3857);
[[nodiscard]] Point from5181(const Point& position5181);

}  // namespace zarvo::sample
