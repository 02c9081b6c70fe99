#include "zarvo/openapi/view/ViewInfo.h"

#include "zarvo/openapi/geo/MapCoordConverter.h"

namespace zarvo::openapi {

MapPoint MapviewInfo::standardPosition() {
    constexpr CartesianCoordinate kWTM{198084.0, 451902.0};
    return MapPoint(MapCoordConverter::fromWTMToWGS84(kWTM));
}

}  // namespace zarvo::openapi
