#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/panorama/content/data/PanoramaResult.h"

namespace zarvo::content::data {

/// What every mention of a panorama says about it.
class VialookPlace : public PanoramaResultBase {
public:
    [[nodiscard]] const std::string& getPanoId() const { return _panoId; }
    /// EPSG:5181 metres.
    [[nodiscard]] double getPhotoX() const { return _photo.x; }
    [[nodiscard]] double getPhotoY() const { return _photo.y; }
    /// EPSG:3857 metres.
    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    /// Degrees clockwise from north: the heading of a picture's left edge, or the way to a spot.
    [[nodiscard]] double getAngle() const { return _angle; }
    /// Whether a request can name the place: its photo coordinates go into it as whole numbers of
    /// 32 bits.
    [[nodiscard]] bool isOnTheMap() const;
    /// The id and photo coordinates, for a line about the place.
    [[nodiscard]] std::string describe() const;

protected:
    void _readPlace(const Json::Value& value, const char* angleKey);

private:
    std::string _panoId;
    Vector2d _photo;
    Vector3d _position;
    double _angle = 0;
};

/// A neighbouring panorama that can be reached from this one.
class VialookSpot final : public VialookPlace {
public:
    void updateWithJsonValue(const Json::Value& value) override;

    [[nodiscard]] const std::string& getStreetName() const { return _streetName; }

private:
    std::string _streetName;
};

/// A panorama that can be shown, because its pictures are known.
class VialookShot : public VialookPlace {
public:
    void updateWithJsonValue(const Json::Value& value) override;
    /// A date that has no two parts stays as it is.
    void changeDataStringFormat() override;

    [[nodiscard]] const std::string& getDate() const { return _date; }
    [[nodiscard]] const std::string& getImagePath() const { return _imagePath; }
    [[nodiscard]] const std::string& getShotTool() const { return _shotTool; }

private:
    std::string _date;
    std::string _imagePath;
    std::string _shotTool;
};

/// An earlier panorama of the same place.
class VialookPast final : public VialookShot {};

/// One panorama, with its neighbours and its history.
class VialookResult final : public VialookShot {
public:
    using Spots = std::vector<std::shared_ptr<VialookSpot>>;
    using Pasts = std::vector<std::shared_ptr<VialookPast>>;

    void updateWithJsonValue(const Json::Value& value) override;

    [[nodiscard]] const std::string& getAddress() const { return _address; }
    [[nodiscard]] const std::string& getStreetName() const { return _streetName; }
    [[nodiscard]] const std::string& getAreaType() const { return _areaType; }
    [[nodiscard]] const Spots& getSpots() const { return _spots; }
    /// Newest first.
    [[nodiscard]] const Pasts& getPastStreets() const { return _pasts; }
    /// The spots and earlier panoramas left out because no request can name their place.
    [[nodiscard]] const std::vector<std::string>& getPlacesOffTheMap() const { return _offTheMap; }

private:
    std::string _address;
    std::string _streetName;
    std::string _areaType;
    Spots _spots;
    Pasts _pasts;
    std::vector<std::string> _offTheMap;
};

/// The panoramas around a position, in the server's order.
class VialookRangeSearchResult final : public PanoramaResultBase {
public:
    using Results = std::vector<std::shared_ptr<VialookResult>>;

    void updateWithJsonValue(const Json::Value& value) override;

    [[nodiscard]] const Results& getResults() const { return _results; }
    /// Throws std::out_of_range unless the index is below the count.
    [[nodiscard]] const std::shared_ptr<VialookResult>& getResult(int index) const {
        return _results.at(index);
    }
    [[nodiscard]] int getCount() const { return static_cast<int>(_results.size()); }
    void addResult(std::shared_ptr<VialookResult> result) { _results.push_back(std::move(result)); }
    /// The panoramas left out because no request can name their place.
    [[nodiscard]] const std::vector<std::string>& getPlacesOffTheMap() const { return _offTheMap; }

private:
    Results _results;
    std::vector<std::string> _offTheMap;
};

}  // namespace zarvo::content::data
