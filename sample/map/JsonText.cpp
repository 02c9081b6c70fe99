/*
 * Wraps JsonCpp so that nested objects and arrays can be written as expressions and turned into
 * compact text.
 */
#include "sample/map/JsonText.h"

namespace zarvo::sample::json {

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    // Starting from a typed value makes an empty list give {} instead of null. If a name is
    // repeated, the last value wins.
    Value result(Json::objectValue);
    for (const auto& [name, value] : members) {
        result[name] = value;
    }
    return result;
}

Value array(std::initializer_list<Value> elements) {
    Value result(Json::arrayValue);
    for (const Value& element : elements) {
        result.append(element);
    }
    return result;
}

std::string toText(const Value& document) {
    // Enough for a centimetre of longitude.
    constexpr int kSignificantDigits = 10;

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // Keeps Korean names as plain characters instead of escapes.
    writer["emitUTF8"] = true;
    writer["precision"] = kSignificantDigits;
    return Json::writeString(writer, document);
}

}  // namespace zarvo::sample::json
