/*
 * Gives the standard position in WGS84, converted on each call from a WTM constant.
 */
#include "zarvo/openapi/view/ViewInfo.h"

#include "interface/records/Places.h"
#include "zarvo/openapi/geo/MapCoordConverter.h"

namespace zarvo::openapi {

MapPoint MapviewInfo::standardPosition() {
    return MapPoint(MapCoordConverter::fromWTMToWGS84(places::kStandardPositionWTM));
}

}  // namespace zarvo::openapi
