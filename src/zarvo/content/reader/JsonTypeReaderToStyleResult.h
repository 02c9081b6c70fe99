#pragma once

#include <functional>
#include <string>

#include "zarvo/content/reader/DamagedResults.h"
#include "zarvo/content/reader/TypeReaderBase.h"

namespace Json {
class Value;
}
namespace zarvo::base::io {
class Uri;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// What the app's maker found in a style file: why it cannot be read whole, empty when it can,
/// and what it gave, such as "2 fonts and 1 category", empty when it gave nothing.
struct StyleReading {
    std::string damage;
    std::string kept;
    /// Whether the record made holds the icon of that name; null when it holds no icons.
    std::function<bool(const std::string& name)> holdsIcon{};
};

/// How the app that uses a style file makes its record of it.
struct StyleResultMakers {
    /// The result of a file without styles.
    std::shared_ptr<base::object::IObject> (*makeNullData)() = nullptr;
    /// The result of a document whose unfinished parts are dropped already, keeping each part
    /// up to a value that cannot be read.
    std::shared_ptr<base::object::IObject> (*makeResult)(const view::IRenderView& view,
                                                         const Json::Value& root,
                                                         StyleReading& reading) = nullptr;
};

/// Turns a style file into the record of the app's makers, within `read`. A file that breaks off
/// or holds a value that cannot be read keeps what came before the damage, and its result is not
/// cached; it is a failed load only when it kept nothing, and otherwise one warning that says
/// what it kept. Texts that are not UTF-8 are left out, as if they were missing.
class JsonTypeReaderToStyleResult final : public TypeReaderBase {
public:
    JsonTypeReaderToStyleResult(const view::IRenderView& view, ContentType contentType,
                                const StyleResultMakers& makers);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    /// A shorter body is a style file without styles.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override {
        return _nullData;
    }
    [[nodiscard]] bool isCacheable(
        const std::shared_ptr<base::object::IObject>& result) const override;

private:
    [[nodiscard]] std::shared_ptr<base::object::IObject> _parse(std::string_view text);

    const view::IRenderView& _view;
    const StyleResultMakers _makers;
    const std::shared_ptr<base::object::IObject> _nullData;
    DamagedResults _damaged;
};

}  // namespace zarvo::content::reader
