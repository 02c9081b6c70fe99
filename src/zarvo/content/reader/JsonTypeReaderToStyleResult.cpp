#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"

#include <string>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/LoadingOption.h"

namespace zarvo::content::reader {
namespace {

constexpr std::uint32_t kMinimumLength = 10;

/// Drops what a document that breaks off was cutting short: a category, a font, an icon's place,
/// or one style of a collection. The collection itself stays with its whole styles.
void dropUnfinished(PartialJson& document) {
    Json::Value& root = document.root();
    const auto section = [&root](const char* name) {
        return root.isMember(name) ? &root[name] : nullptr;
    };
    for (const char* list : {"category_list", "font_set"}) {
        if (Json::Value* members = section(list)) document.dropUnfinished(*members);
    }
    if (Json::Value* icons = section("icon_set");
        icons && icons->isObject() && icons->isMember("selector")) {
        document.dropUnfinished((*icons)["selector"]);
    }
    Json::Value* styleSet = section("style_set");
    if (!styleSet || !styleSet->isArray()) return;
    for (Json::Value& entry : *styleSet) {
        if (entry.isObject() && entry.isMember("styles")) document.dropUnfinished(entry["styles"]);
    }
}

std::string counted(Json::ArrayIndex count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

/// What a document whose unfinished parts are dropped still holds, such as "2 fonts and
/// 1 category"; empty when it holds nothing.
std::string describeKept(const Json::Value& root) {
    const auto sizeOf = [&root](const char* name) {
        const Json::Value& section = root[name];
        return section.isObject() || section.isArray() ? section.size() : Json::ArrayIndex{0};
    };
    Json::ArrayIndex styles = 0;
    if (const Json::Value& styleSet = root["style_set"]; styleSet.isArray()) {
        for (const Json::Value& entry : styleSet) {
            if (entry.isObject() && (entry["styles"].isObject() || entry["styles"].isArray())) {
                styles += entry["styles"].size();
            }
        }
    }
    std::vector<std::string> parts;
    if (const auto fonts = sizeOf("font_set")) parts.push_back(counted(fonts, "font", "fonts"));
    if (const auto categories = sizeOf("category_list")) {
        parts.push_back(counted(categories, "category", "categories"));
    }
    if (styles) parts.push_back(counted(styles, "style", "styles"));
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) text += index + 1 == parts.size() ? " and " : ", ";
        text += parts[index];
    }
    return text;
}

}  // namespace

JsonTypeReaderToStyleResult::JsonTypeReaderToStyleResult(const view::IRenderView& view,
                                                         ContentType contentType,
                                                         const StyleResultMakers& makers)
    : TypeReaderBase(std::move(contentType)),
      _view(view),
      _makers(makers),
      _nullData(makers.makeNullData()) {}

void JsonTypeReaderToStyleResult::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                                       const std::shared_ptr<base::command::ICommand>&,
                                       ReadCompletion completion) {
    completion(bytes->getLength() < kMinimumLength ? _nullData : _parse(bytes->text()));
}

std::shared_ptr<base::object::IObject> JsonTypeReaderToStyleResult::_parse(std::string_view text) {
    static const base::io::Uri kNoAddress;
    const base::io::Uri& address = _getOption() ? _getOption()->uri : kNoAddress;

    PartialJson document(text);
    const std::string breakOff = "the style file breaks off " + document.error();
    // A document that is no object has no sections to read, nor any part of one.
    if (!document.root().isObject()) {
        FailedLoadLog::Report(address,
                              document.complete() ? "the style file is no JSON object" : breakOff);
        return _nullData;
    }
    dropUnfinished(document);
    {
        // Style, font and icon names are drawn, looked up and logged.
        common::ContentTexts texts(_nameOfDocument("the style file"));
        LeaveOutTextsNotUtf8(document.root(), texts);
    }
    bool whole = document.complete();
    // A file cut short whose entries before the break are drawn is no failed load.
    if (!whole) {
        const std::string kept = describeKept(document.root());
        if (kept.empty()) {
            FailedLoadLog::Report(address, breakOff);
        } else {
            FailedLoadLog::ReportPartial(address, breakOff, kept);
        }
    }
    auto result = _makers.makeResult(_view, document.root(), address, whole);
    if (!whole) _damaged.mark(result);
    return result;
}

std::uint32_t JsonTypeReaderToStyleResult::getMinimumContentLength() const {
    return kMinimumLength;
}

bool JsonTypeReaderToStyleResult::isCacheable(
    const std::shared_ptr<base::object::IObject>& result) const {
    return TypeReaderBase::isCacheable(result) && !_damaged.contains(result);
}

}  // namespace zarvo::content::reader
