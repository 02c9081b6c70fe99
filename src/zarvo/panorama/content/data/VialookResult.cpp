/*
 * Fills the panorama records from parsed JSON. Spots, shots and full results read the fields they
 * share through _readPlace and then add their own, while recordsOf builds the nested lists. An
 * entry whose photo coordinates do not fit a request is kept out of its list and leaves a line of
 * text in _offTheMap instead. A record does not judge its own place: whoever holds it has to ask
 * isOnTheMap.
 */
#include "zarvo/panorama/content/data/VialookResult.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "zarvo/common/Log.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/panorama/content/data/JsonMembers.h"

namespace zarvo::content::data {
namespace {

using common::StringUtils;

double numberOf(const Json::Value& object, const char* key) {
    // Infinity and NaN become 0 here, so the range check and the projection get finite numbers
    // only.
    const double number = StringUtils::ToDouble(textOf(object, key));
    return std::isfinite(number) ? number : 0;
}

/// The largest photo coordinate that a request can carry, as a whole number of 32 bits.
constexpr double kFarthestPhotoCoordinate = 2147483647.0;

/// The records of a list, but for those whose place no request can name, which `offTheMap` gets.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsOf(const Json::Value& object, const char* key,
                                               std::vector<std::string>& offTheMap) {
    std::vector<std::shared_ptr<Record>> records;
    if (const auto& list = memberOf(object, key); list.isArray()) {
        for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
            auto record = std::make_shared<Record>();
            record->updateWithJsonValue(list[index]);
            if (record->isOnTheMap()) {
                records.push_back(std::move(record));
            } else {
                // The index is the one in the JSON list, not in the returned vector. If entry 1 of
                // three is left out, it is told as "spot[1], ...", and entry 2 moves up to
                // position 1 of the result.
                offTheMap.push_back(std::string(key) + "[" + std::to_string(index) + "], " +
                                    record->describe());
            }
        }
    }
    return records;
}

}  // namespace

void VialookPlace::_readPlace(const Json::Value& value, const char* angleKey) {
    _panoId = textOf(value, "id");
    _photo = {numberOf(value, "wtmx"), numberOf(value, "wtmy")};
    // Derived from _photo, so the photo coordinates have to be read first.
    _position = photoXYto3857(_photo.x, _photo.y);
    _angle = numberOf(value, angleKey);
}

bool VialookPlace::isOnTheMap() const {
    // The limit is the same on both sides of zero: 2147483647 passes, 2147483648 does not, and
    // neither does -2147483648.
    return std::abs(_photo.x) <= kFarthestPhotoCoordinate &&
           std::abs(_photo.y) <= kFarthestPhotoCoordinate;
}

std::string VialookPlace::describe() const {
    return "panorama " + _panoId + " at (" + StringUtils::ToString(_photo.x) + ", " +
           StringUtils::ToString(_photo.y) + ")";
}

void VialookSpot::updateWithJsonValue(const Json::Value& value) {
    _readPlace(value, "pan");
    _streetName = textOf(value, "st_name");
}

void VialookShot::updateWithJsonValue(const Json::Value& value) {
    _readPlace(value, "angle");
    _date = textOf(value, "shot_date");
    _shotTool = textOf(value, "shot_tool");
    _imagePath = textOf(value, "img_path");
    // Only a member that is not null and yet gives no text is logged. The record is kept either
    // way, with an empty path.
    if (_imagePath.empty() && !memberOf(value, "img_path").isNull()) {
        common::log2Error(common::kCoreTag, "%s error imagePath is null", __FILE_NAME__);
    }
}

void VialookShot::changeDataStringFormat() {
    std::vector<std::string> pieces;
    StringUtils::Tokenize(&pieces, _date, " -.");
    // "2019-05-12" splits into 2019, 05 and 12 and becomes "2019.05". A second call changes
    // nothing, because the dot is a separator too.
    if (pieces.size() >= 2) _date = pieces[0] + '.' + pieces[1];
}

void VialookResult::updateWithJsonValue(const Json::Value& value) {
    VialookShot::updateWithJsonValue(value);
    changeDataStringFormat();
    _address = textOf(value, "addr");
    _streetName = textOf(value, "st_name");
    _areaType = textOf(value, "area_type");
    _offTheMap.clear();
    _spots = recordsOf<VialookSpot>(value, "spot", _offTheMap);

    // Sorted while the dates still have their days.
    _pasts = recordsOf<VialookPast>(value, "past", _offTheMap);
    // The dates are compared as text, so the order is one of time only where they put the year
    // first and pad with zeros. "2019-05-20" comes before "2019-05-03" here, but both read
    // "2019.05" afterwards. Equal dates keep the order of the document.
    std::ranges::stable_sort(_pasts, std::greater(), &VialookPast::getDate);
    for (const auto& past : _pasts) {
        past->changeDataStringFormat();
    }
}

void VialookRangeSearchResult::updateWithJsonValue(const Json::Value& value) {
    _offTheMap.clear();
    // _offTheMap names entries of streetList only. What a result leaves out of its own spots and
    // history stays in that result's list.
    _results = recordsOf<VialookResult>(value, "streetList", _offTheMap);
}

}  // namespace zarvo::content::data
