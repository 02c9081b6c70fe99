#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"

#include <set>
#include <string>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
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

/// Adds the names that the styles below `value` give as "icon_image".
void collectIconNames(const Json::Value& value, std::set<std::string>& names) {
    if (!value.isArray() && !value.isObject()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isObject() && member.name() == "icon_image" && member->isString()) {
            if (!member->asString().empty()) names.insert(member->asString());
        } else {
            collectIconNames(*member, names);
        }
    }
}

/// The icons that the label styles name and the file's icon set does not hold: their labels are
/// drawn, without an icon, and a server that meant to send them should hear of it.
void tellMissingIcons(const Json::Value& root, const StyleReading& reading,
                      const std::string& document) {
    constexpr std::size_t kMostNamesShown = 10;
    std::set<std::string> named;
    collectIconNames(root["style_set"], named);
    std::string missing;
    std::size_t count = 0;
    for (const std::string& name : named) {
        if (reading.holdsIcon && reading.holdsIcon(name)) continue;
        if (++count <= kMostNamesShown) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (count == 0) return;
    if (count > kMostNamesShown) {
        missing += " and " + std::to_string(count - kMostNamesShown) + " more";
    }
    common::log2Warn(common::kCoreTag,
                     "%s names %zu icons that its icon set does not hold (%s): their labels are "
                     "drawn without them",
                     common::LogText(document).c_str(), count, common::LogText(missing).c_str());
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
    StyleReading reading;
    auto result = _makers.makeResult(_view, document.root(), reading);
    tellMissingIcons(document.root(), reading, _nameOfDocument("the style file"));
    std::string damage = document.complete() ? std::string() : breakOff;
    if (!reading.damage.empty()) damage += (damage.empty() ? "" : "; ") + reading.damage;
    if (damage.empty()) return result;

    // A file whose entries before the damage are drawn is no failed load.
    if (reading.kept.empty()) {
        FailedLoadLog::Report(address, damage);
    } else {
        FailedLoadLog::ReportPartial(address, damage, reading.kept);
    }
    _damaged.mark(result);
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
