#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <json/json.h>

// Lets a JSON document be written down in the shape that it has.
namespace zarvo::sample::json {

using Json::Value;

[[nodiscard]] Value object(std::initializer_list<std::pair<const char*, Value>> members);
[[nodiscard]] Value array(std::initializer_list<Value> elements = {});
/// On one line, in UTF-8.
[[nodiscard]] std::string toText(const Value& document);

}  // namespace zarvo::sample::json
