#pragma once

#include <string>

#include <json/value.h>

// The panorama service writes numbers and texts interchangeably. These never throw: a value of the
// wrong kind reads as a missing one.
namespace zarvo::content::data {

[[nodiscard]] inline const Json::Value& memberOf(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

[[nodiscard]] inline bool isScalar(const Json::Value& value) {
    return !value.isNull() && !value.isArray() && !value.isObject();
}

[[nodiscard]] inline std::string textOf(const Json::Value& object, const char* key) {
    const auto& value = memberOf(object, key);
    return isScalar(value) ? value.asString() : std::string();
}

}  // namespace zarvo::content::data
