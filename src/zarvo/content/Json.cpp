#include "zarvo/content/Json.h"

#include <json/reader.h>

namespace zarvo::content {

std::optional<Json::Value> ParseJson(std::string_view text) {
    try {
        Json::Value root;
        if (Json::Reader().parse(text.data(), text.data() + text.size(), root,
                                 /*collectComments=*/false)) {
            return root;
        }
    } catch (const Json::Exception&) {
        // The reader throws, instead of failing, at its nesting limit.
    }
    return std::nullopt;
}

}  // namespace zarvo::content
