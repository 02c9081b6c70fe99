#pragma once

#include <memory>

#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::factory {

/// Makes the readers that belong to no particular kind of view.
class ReaderFactory {
public:
    ReaderFactory() = delete;

    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateReaderToByteArray();
    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateFontTypeReader(
        const ContentType& contentType);

    // These draw on a view, which must outlive the reader's `release`.

    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateXgmTypeReaderToShape(
        view::IRenderView& view, const ContentType& contentType);
    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateWgmTypeReaderToShape(
        view::IRenderView& view, const ContentType& contentType);
    /// Serves the content type "imageTexture2d".
    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateImageTypeReaderToTexture2d(
        view::IRenderView& view, bool packing);
    /// Serves the content type "label", for all label layers of the view.
    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreatePoiTypeReaderToShape(
        view::IRenderView& view);
};

}  // namespace zarvo::content::factory
