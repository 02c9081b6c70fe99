#include "sample/panorama/Street.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample/city/City.h"
#include "sample/map/JsonText.h"
#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::sample {
namespace {

using json::array;
using json::object;
using json::Value;

constexpr int kFirstId = 1001;
constexpr const char* kPastId = "901";
constexpr const char* kShotDate = "2024-05-14 10:20:00";
constexpr const char* kPastShotDate = "2019-10-02 15:40:00";
/// What the service calls a car-mounted camera whose picture needs no mask.
constexpr const char* kShotTool = "1";
constexpr const char* kArea = "Jung-gu, Nuri";
/// What the documents call the street when the city has left its lane unnamed.
constexpr const char* kLaneName = "누리길";
/// From the centre line, in metres.
constexpr double kLaneOffset = 2;

/// Clockwise from north, in degrees.
double headingOf(const Point& from, const Point& to) {
    const double degrees = std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

/// The nearest local street to City Hall that is long enough, where the houses stand close.
const Road& mainRoad() {
    constexpr double kReach = 400;
    const City& city = City::Get();
    const Road* best = nullptr;
    double bestDistance = kReach;
    for (const Road* road : city.roadsIn(Bounds::Around(City::kCenter, kReach))) {
        if (road->roadClass != RoadClass::Local) continue;
        if (lengthOf(road->line) < Street::kCount * Street::kSpacing * 2) continue;
        const double distance = distanceToLine(City::kCenter, road->line);
        if (distance < bestDistance) {
            best = road;
            bestDistance = distance;
        }
    }
    return *best;
}

/// How far along the line its point nearest to `point` lies.
double distanceAlong(const Path& line, const Point& point) {
    double best = 0;
    double bestDistance = Bounds::kFar;
    double along = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point segment = line[i] - line[i - 1];
        const double length = segment.length();
        const double share =
            length > 0
                ? std::clamp((point - line[i - 1]).dot(segment) / (length * length), 0.0, 1.0)
                : 0.0;
        const double distance = (line[i - 1] + segment * share - point).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = along + share * length;
        }
        along += length;
    }
    return best;
}

Value numberText(double value) {
    // The service writes its coordinates as texts.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

Value describePlace(const StreetPanorama& panorama) {
    const Point place = to5181(panorama.position);
    return object({{"id", panorama.id},
                   {"wtmx", numberText(place.x)},
                   {"wtmy", numberText(place.y)},
                   {"angle", panorama.angle},
                   {"img_path", "/" + panorama.imagePath},
                   {"shot_date", panorama.shotDate},
                   {"shot_tool", kShotTool}});
}

}  // namespace

Point to5181(const Point& position3857) {
    math::coords::GeoCoords2 place;
    place.from3857(position3857);
    return place.to5181();
}

Point from5181(const Point& position5181) {
    math::coords::GeoCoords2 place;
    place.from5181(position5181);
    return place.to3857();
}

const Street& Street::Get() {
    static const Street street;
    return street;
}

Street::Street() {
    const Road& road = mainRoad();
    _name = road.name.korean.empty() ? kLaneName : road.name.korean;
    const double middle = std::clamp(distanceAlong(road.line, City::kCenter), kSpacing * kCount,
                                     lengthOf(road.line) - kSpacing * kCount);
    for (int index = 0; index < kCount; ++index) {
        const double along = middle + (index - kCount / 2) * kSpacing;
        const Point onLine = pointAlong(road.line, along);
        const Point forwards = (pointAlong(road.line, along + 1) - onLine).normalizedCopy();
        // In the right-hand lane, as the camera car drove.
        const Point position = onLine + Point{forwards.y, -forwards.x} * kLaneOffset;
        const Point ahead = position + forwards;
        const std::string id = std::to_string(kFirstId + index);
        _panoramas.push_back({.id = id,
                              .position = position,
                              .angle = headingOf(position, ahead),
                              .shotDate = kShotDate,
                              .imagePath = "street/" + id + "/" + id});
    }
    for (int index = 0; index < kCount; ++index) {
        auto& neighbours = _panoramas[index].neighbours;
        if (index > 0) neighbours.push_back(_panoramas[index - 1].id);
        if (index + 1 < kCount) neighbours.push_back(_panoramas[index + 1].id);
    }

    StreetPanorama& shown = _panoramas[kCount / 2];
    shown.pasts.push_back(kPastId);
    StreetPanorama past = shown;
    past.id = kPastId;
    past.shotDate = kPastShotDate;
    past.imagePath = std::string("street/") + kPastId + "/" + kPastId;
    past.neighbours.clear();
    past.pasts.clear();
    past.isPast = true;
    _panoramas.push_back(std::move(past));
}

const StreetPanorama* Street::find(std::string_view id) const {
    for (const auto& panorama : _panoramas) {
        if (panorama.id == id) return &panorama;
    }
    return nullptr;
}

const StreetPanorama* Street::findByPath(std::string_view imagePath) const {
    if (imagePath.starts_with('/')) imagePath.remove_prefix(1);
    for (const auto& panorama : _panoramas) {
        if (panorama.imagePath == imagePath) return &panorama;
    }
    return nullptr;
}

namespace {

Value describe(const Street& street, const StreetPanorama& panorama) {
    Value result = describePlace(panorama);
    result["addr"] = kArea;
    result["st_name"] = street.name();
    result["area_type"] = "street";
    Value spots = array();
    for (const auto& id : panorama.neighbours) {
        const StreetPanorama& next = *street.find(id);
        const Point place = to5181(next.position);
        spots.append(object({{"id", next.id},
                             {"st_name", street.name()},
                             {"wtmx", numberText(place.x)},
                             {"wtmy", numberText(place.y)},
                             {"pan", headingOf(panorama.position, next.position)}}));
    }
    result["spot"] = spots;
    Value pasts = array();
    for (const auto& id : panorama.pasts) {
        pasts.append(describePlace(*street.find(id)));
    }
    result["past"] = pasts;
    return result;
}

}  // namespace

std::string Street::requestDocument(std::string_view id) const {
    const StreetPanorama* panorama = find(id);
    if (!panorama) return json::toText(object({{"street_view", object({{"cnt", "0"}})}}));
    return json::toText(
        object({{"street_view", object({{"cnt", "1"}, {"street", describe(*this, *panorama)}})}}));
}

std::string Street::searchDocument(const Point& position5181, double radius, int pageSize) const {
    std::vector<std::pair<double, const StreetPanorama*>> found;
    for (const auto& panorama : _panoramas) {
        if (panorama.isPast) continue;
        const double distance = (to5181(panorama.position) - position5181).length();
        if (distance <= radius) found.emplace_back(distance, &panorama);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (pageSize >= 0 && found.size() > static_cast<std::size_t>(pageSize)) found.resize(pageSize);

    Value list = array();
    for (const auto& [distance, panorama] : found) {
        list.append(describe(*this, *panorama));
    }
    return json::toText(object(
        {{"street_view", object({{"cnt", std::to_string(found.size())}, {"streetList", list}})}}));
}

}  // namespace zarvo::sample
