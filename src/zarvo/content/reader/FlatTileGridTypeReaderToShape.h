#pragma once

#include <string>

#include "zarvo/content/reader/TypeReaderBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Shows a developer the tiling. It ignores the bytes and, within `read`, makes a shape of the
/// requested tile's west and north edges and a label with its key; the neighbours draw the rest.
class FlatTileGridTypeReaderToShape final : public TypeReaderBase {
public:
    /// Both styles are those of id 1 in the named collections of the requesting layer's sets.
    FlatTileGridTypeReaderToShape(view::IRenderView& view, ContentType contentType,
                                  std::string lineStyleName, std::string labelStyleName);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override {
        return _nullData;
    }

private:
    view::IRenderView& _view;
    const std::string _lineStyleName;
    const std::string _labelStyleName;
    const std::shared_ptr<base::object::IObject> _nullData;
};

}  // namespace zarvo::content::reader
