#pragma once

#include "zarvo/content/reader/TwoPhaseTypeReader.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Turns the label document of a tile into a `LabelsContainerShape` of point labels. One reader
/// serves all label layers of a view: the request's queue name chooses the label style set. Its
/// null data is such a shape without labels; one bad value makes a whole document unusable.
class JsonTypeReaderToLabelsShape final : public TwoPhaseTypeReader {
public:
    static constexpr const char* kContentType = "label";
    /// A shorter document has no room for a label.
    static constexpr std::uint32_t kMinimumLength = 50;

    explicit JsonTypeReaderToLabelsShape(view::IRenderView& view);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    /// Not the null data, nor a document that broke off or held a value that could not be read.
    [[nodiscard]] bool isCacheable(
        const std::shared_ptr<base::object::IObject>& result) const override;

private:
    view::IRenderView& _view;
};

}  // namespace zarvo::content::reader
