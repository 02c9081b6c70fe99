#pragma once

#include <memory>
#include <string>

#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/image/Color.h"

namespace zarvo::content::reader {
struct MapViewResultMakers;
struct StyleResultMakers;
}  // namespace zarvo::content::reader

namespace zarvo::image {
class ImageData;
}
namespace zarvo::scene::layer {
class ILayer;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::factory {

/// Makes the readers of a map view, on the engine thread. The view must have its terrain, and must
/// outlive the reader's `release`.
class MapReaderFactory {
public:
    using ITypeReader = reader::ITypeReader;

    MapReaderFactory() = delete;

    /// Reads the view's configuration, which is what gives the view its terrain, into the record
    /// of the makers.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateJsonTypeReaderToViewResult(
        view::IRenderView& view, const ContentType& contentType,
        const reader::MapViewResultMakers& makers);
    /// The same for a view on the Metal device, whose technique is a Metal one.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateJsonTypeReaderToMetalMapViewResult(
        view::IRenderView& view, const ContentType& contentType,
        const reader::MapViewResultMakers& makers);

    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateJsonTypeReaderToStyleResult(
        view::IRenderView& view, const ContentType& contentType,
        const reader::StyleResultMakers& makers);

    /// A layer of `layerType` "vector" shows `emptyColor` where a tile has no data.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateXgmTypeReaderToShape(
        view::IRenderView& view, const std::shared_ptr<scene::layer::ILayer>& layer,
        const ContentType& contentType, const std::string& layerType, image::Color emptyColor);

    /// `fallbackImage` covers a tile that has no image; `packing` keeps tiles at 16 bits a pixel.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateImageTypeReaderToTerrainTileShape(
        view::IRenderView& view, const std::shared_ptr<image::ImageData>& fallbackImage,
        const ContentType& contentType, bool packing);

    /// Fallback tiles are transparent whatever `fallbackImage` holds.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateImageTypeReaderToOverlayTileShape(
        view::IRenderView& view, const std::shared_ptr<image::ImageData>& fallbackImage,
        const std::shared_ptr<image::ImageData>& overlayImage, const ContentType& contentType);

    /// Without a `buildingImage` the models keep their own textures.
    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateWbnTypeReaderToShape(
        view::IRenderView& view, const std::shared_ptr<image::ImageData>& buildingImage,
        const ContentType& contentType);

    [[nodiscard]] static std::shared_ptr<ITypeReader> CreateFlatTileGridTypeReaderToShape(
        view::IRenderView& view, const ContentType& contentType, const std::string& lineStyleName,
        const std::string& labelStyleName);
};

}  // namespace zarvo::content::factory
