/*
 * Chooses the class and the settings of each reader that a panorama view needs. Both configuration
 * readers are the same class and differ only in the function that makes the technique. The two
 * document readers take nothing from the view, nor a content type, because each brings its own.
 */
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"

#include "zarvo/app/config/builder/MetalRenderingInfoMaker.h"
#include "zarvo/app/config/builder/RenderingInfoMaker.h"
#include "zarvo/panorama/content/reader/ImageTypeReaderToPanoramaTileShape.h"
#include "zarvo/panorama/content/reader/JsonTypeReaderToPanoramaViewResult.h"
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"

namespace zarvo::content::factory {

using reader::ITypeReader;

std::shared_ptr<ITypeReader> PanoramaReaderFactory::CreateJsonTypeReaderToPanoramaViewResult(
    view::IRenderView& view, const ContentType& contentType) {
    // The technique maker is passed as a function, not called: the reader calls it for each
    // configuration, with the technique's name from the JSON.
    return std::make_shared<reader::JsonTypeReaderToPanoramaViewResult>(
        view, contentType, app::config::builder::RenderingInfoMaker::MakeTechnique);
}

std::shared_ptr<ITypeReader> PanoramaReaderFactory::CreateJsonTypeReaderToMetalPanoramaViewResult(
    view::IRenderView& view, const ContentType& contentType) {
    // Nothing here checks the view's device, so the caller has to choose between this method and
    // the one above.
    return std::make_shared<reader::JsonTypeReaderToPanoramaViewResult>(
        view, contentType, app::config::builder::MetalRenderingInfoMaker::MakeTechnique);
}

std::shared_ptr<ITypeReader> PanoramaReaderFactory::CreateImageTypeReaderToPanoramaTileShape(
    view::IRenderView& view, const ContentType& contentType) {
    // At 16 bits a pixel, an image of 512 by 512 takes 512 KiB, against 1 MiB at 32 bits.
    return std::make_shared<reader::ImageTypeReaderToPanoramaTileShape>(view, contentType,
                                                                        /*packing=*/true);
}

std::shared_ptr<reader::VialookDocumentTypeReader>
PanoramaReaderFactory::CreateVialookDocumentTypeReader(view::IRenderView&) {
    return std::make_shared<reader::VialookDocumentTypeReader>();
}

std::shared_ptr<reader::VialookRangeSearchDocumentTypeReader>
PanoramaReaderFactory::CreateVialookRangeSearchDocumentTypeReader(view::IRenderView&) {
    return std::make_shared<reader::VialookRangeSearchDocumentTypeReader>();
}

}  // namespace zarvo::content::factory
