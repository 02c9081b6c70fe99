#pragma once

#include <memory>

#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::content::reader {
class VialookDocumentTypeReader;
class VialookRangeSearchDocumentTypeReader;
}  // namespace zarvo::content::reader

namespace zarvo::content::factory {

/// Makes the readers of a panorama view, on the engine thread. The view must outlive the reader's
/// `release`.
class PanoramaReaderFactory {
public:
    using ITypeReader = reader::ITypeReader;

    PanoramaReaderFactory() = delete;

    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateJsonTypeReaderToPanoramaViewResult(
        view::IRenderView& view, const ContentType& contentType);
    /// The same for a view on the Metal device, whose technique is a Metal one.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateJsonTypeReaderToMetalPanoramaViewResult(
        view::IRenderView& view, const ContentType& contentType);

    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateImageTypeReaderToPanoramaTileShape(
        view::IRenderView& view, const ContentType& contentType);

    /// The readers of the panorama service's documents, which need nothing of the view.
    [[nodiscard]] static std::shared_ptr<reader::VialookDocumentTypeReader>
    CreateVialookDocumentTypeReader(view::IRenderView& view);
    [[nodiscard]] static std::shared_ptr<reader::VialookRangeSearchDocumentTypeReader>
    CreateVialookRangeSearchDocumentTypeReader(view::IRenderView& view);
};

}  // namespace zarvo::content::factory
