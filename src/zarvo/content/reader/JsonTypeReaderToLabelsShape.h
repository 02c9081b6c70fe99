#pragma once

#include "zarvo/content/reader/DamagedResults.h"
#include "zarvo/content/reader/TwoPhaseTypeReader.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Turns the label document of a tile into a `LabelsContainerShape` of point labels. One reader
/// serves all label layers of a view: the request's queue name chooses the label style set. Its
/// null data is such a shape without labels. A document that breaks off or holds a value that
/// cannot be read keeps the labels before the damage, and its shape is not cached. A label with a
/// display name that is not UTF-8 is drawn without its text, and other such texts are left out.
class JsonTypeReaderToLabelsShape final : public TwoPhaseTypeReader {
public:
    static constexpr const char* kContentType = "label";
    /// A shorter document has no room for a label.
    static constexpr std::uint32_t kMinimumLength = 50;

    /// A shorter body is a tile without labels.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override { return kMinimumLength; }

    explicit JsonTypeReaderToLabelsShape(view::IRenderView& view);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] bool isCacheable(
        const std::shared_ptr<base::object::IObject>& result) const override;

private:
    /// Gathers what the job needs of the view, and posts it.
    void _makePoies(const std::shared_ptr<base::container::ByteArray>& bytes,
                    const std::shared_ptr<base::command::ICommand>& token,
                    ReadCompletion completion);

    view::IRenderView& _view;
    /// Shared with the jobs, which may outlive the reader.
    const std::shared_ptr<DamagedResults> _damaged = std::make_shared<DamagedResults>();
};

}  // namespace zarvo::content::reader
