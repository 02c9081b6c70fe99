/*
 * Builds the readers of a map view, each with a single make_shared call that forwards the
 * arguments and returns the result as an ITypeReader. The functions keep no state of their own and
 * do not check what they are given, so the preconditions of the readers fall on the caller. The
 * view is handed on by reference, which gives a reader no share in its lifetime.
 */
#include "zarvo/content/factory/MapReaderFactory.h"

#include "zarvo/content/reader/FlatTileGridTypeReaderToShape.h"
#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"
#include "zarvo/content/reader/JsonTypeReaderToViewResult.h"
#include "zarvo/content/reader/RasterTypeReaders.h"
#include "zarvo/content/reader/WgmTypeReaders.h"
#include "zarvo/content/reader/XgmTypeReaders.h"
#include "zarvo/scene/layer/IXgmLayer.h"

namespace zarvo::content::factory {

using reader::ITypeReader;

// The technique maker goes in as an argument of its own, beside the full set it comes from, so
// that one reader class serves both kinds of device.
std::shared_ptr<ITypeReader> MapReaderFactory::CreateJsonTypeReaderToViewResult(
    view::IRenderView& view, const ContentType& contentType,
    const reader::MapViewResultMakers& makers) {
    return std::make_shared<reader::JsonTypeReaderToViewResult>(view, contentType,
                                                                makers.makeTechnique, makers);
}

// Differs from the function above just in passing makeMetalTechnique, so a new reader argument has
// to be added in both places.
std::shared_ptr<ITypeReader> MapReaderFactory::CreateJsonTypeReaderToMetalMapViewResult(
    view::IRenderView& view, const ContentType& contentType,
    const reader::MapViewResultMakers& makers) {
    return std::make_shared<reader::JsonTypeReaderToViewResult>(view, contentType,
                                                                makers.makeMetalTechnique, makers);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateJsonTypeReaderToStyleResult(
    view::IRenderView& view, const ContentType& contentType,
    const reader::StyleResultMakers& makers) {
    return std::make_shared<reader::JsonTypeReaderToStyleResult>(view, contentType, makers);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateXgmTypeReaderToShape(
    view::IRenderView& view, const std::shared_ptr<scene::layer::ILayer>& layer,
    const ContentType& contentType, const std::string& layerType, image::Color emptyColor) {
    // The cast shares ownership with the caller's pointer. A layer that is not an IXgmLayer turns
    // into a null pointer here without an error, so the caller must pass the right kind.
    return std::make_shared<reader::XgmTypeReaderToTileShape>(
        view, std::dynamic_pointer_cast<scene::layer::IXgmLayer>(layer), contentType, layerType,
        emptyColor);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateImageTypeReaderToTerrainTileShape(
    view::IRenderView& view, const std::shared_ptr<image::ImageData>& fallbackImage,
    const ContentType& contentType, bool packing) {
    // The constructor takes packing before the content type, the reverse of this function's own
    // order.
    return std::make_shared<reader::ImageTypeReaderToTileShape>(view, fallbackImage, packing,
                                                                contentType);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateImageTypeReaderToOverlayTileShape(
    view::IRenderView& view, const std::shared_ptr<image::ImageData>& fallbackImage,
    const std::shared_ptr<image::ImageData>& overlayImage, const ContentType& contentType) {
    // Both images have the same type, so the compiler would accept them swapped: the fallback goes
    // first, the overlay second.
    return std::make_shared<reader::ImageTypeReaderToOverlayTileShape>(view, fallbackImage,
                                                                       overlayImage, contentType);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateWbnTypeReaderToShape(
    view::IRenderView& view, const std::shared_ptr<image::ImageData>& buildingImage,
    const ContentType& contentType) {
    // A null buildingImage is a valid choice and is passed on as it is.
    return std::make_shared<reader::WbnTypeReaderToShape>(view, buildingImage, contentType);
}

std::shared_ptr<ITypeReader> MapReaderFactory::CreateFlatTileGridTypeReaderToShape(
    view::IRenderView& view, const ContentType& contentType, const std::string& lineStyleName,
    const std::string& labelStyleName) {
    // Two strings again: the line style comes before the label style.
    return std::make_shared<reader::FlatTileGridTypeReaderToShape>(view, contentType, lineStyleName,
                                                                   labelStyleName);
}

}  // namespace zarvo::content::factory
