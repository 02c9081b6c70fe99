#pragma once

#include <string>
#include <string_view>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo {

/// The id that means "no panorama".
inline const std::string INVALID_PANOID = "0";

}  // namespace zarvo

namespace zarvo::scene::panorama {

/// One panorama as it is placed on the sphere. Positions are EPSG:3857 metres.
class PanoramaInfo {
public:
    [[nodiscard]] const std::string& getPanoId() const { return _panoId; }
    void setPanoId(std::string id) { _panoId = std::move(id); }

    /// Where the panorama was taken.
    [[nodiscard]] const Vector3d& getPanoCoord() const { return _panoCoord; }
    void setPanoCoord(const Vector3d& position) { _panoCoord = position; }
    /// Where its tiles stand: around the previous panorama's position, until the move has ended.
    [[nodiscard]] const Vector3d& getNodeCoord() const { return _nodeCoord; }
    void setNodeCoord(const Vector3d& position) { _nodeCoord = position; }

    [[nodiscard]] const std::string& getImagePath() const { return _imagePath; }
    void setImagePath(std::string path) { _imagePath = std::move(path); }

    [[nodiscard]] const std::string& getVersion() const { return _version; }
    void setVersion(std::string version) { _version = std::move(version); }

    /// Whether it was taken with a tool that calls for the masking images.
    [[nodiscard]] bool getShotTool() const { return _shotTool; }
    void setShotTool(std::string_view code) {
        _shotTool = code == "102" || code == "200" || code == "202";
    }

private:
    std::string _panoId = INVALID_PANOID;
    std::string _imagePath;
    std::string _version;
    Vector3d _panoCoord;
    Vector3d _nodeCoord;
    bool _shotTool = false;
};

}  // namespace zarvo::scene::panorama
