#pragma once

#include "zarvo/content/reader/DamagedResults.h"
#include "zarvo/content/reader/TypeReaderBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Turns a style file into an `app::config::builder::StyleResult`, within `read`. Its null data is
/// a result with two empty sets. A file that breaks off or holds a value that cannot be read keeps
/// what came before the damage, and its result is not cached.
class JsonTypeReaderToStyleResult final : public TypeReaderBase {
public:
    JsonTypeReaderToStyleResult(const view::IRenderView& view, ContentType contentType);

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
    const std::shared_ptr<base::object::IObject> _nullData;
    DamagedResults _damaged;
};

}  // namespace zarvo::content::reader
