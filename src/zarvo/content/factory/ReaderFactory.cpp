/*
 * Builds the readers that need no map-specific data such as a layer, a fallback image or result
 * makers. The first two work on bytes alone and take no view; the others receive the view by
 * reference and do not keep it alive.
 */
#include "zarvo/content/factory/ReaderFactory.h"

#include "zarvo/content/reader/ByteArrayReaders.h"
#include "zarvo/content/reader/JsonTypeReaderToLabelsShape.h"
#include "zarvo/content/reader/RasterTypeReaders.h"
#include "zarvo/content/reader/WgmTypeReaders.h"
#include "zarvo/content/reader/XgmTypeReaders.h"

namespace zarvo::content::factory {

using reader::ITypeReader;

// The default constructor supplies the content type "byteArray" and a minimum of one byte, so an
// empty body gives the null data.
std::shared_ptr<ITypeReader> ReaderFactory::CreateReaderToByteArray() {
    return std::make_shared<reader::TypeReaderToByteArray>();
}

// Just the content type is open here; the minimum length is fixed by FontTypeReader.
std::shared_ptr<ITypeReader> ReaderFactory::CreateFontTypeReader(const ContentType& contentType) {
    return std::make_shared<reader::FontTypeReader>(contentType);
}

std::shared_ptr<ITypeReader> ReaderFactory::CreateXgmTypeReaderToShape(
    view::IRenderView& view, const ContentType& contentType) {
    return std::make_shared<reader::XgmTypeReaderToShape>(view, contentType);
}

std::shared_ptr<ITypeReader> ReaderFactory::CreateWgmTypeReaderToShape(
    view::IRenderView& view, const ContentType& contentType) {
    return std::make_shared<reader::WgmTypeReaderToShape>(view, contentType);
}

std::shared_ptr<ITypeReader> ReaderFactory::CreateImageTypeReaderToTexture2d(
    view::IRenderView& view, bool packing) {
    return std::make_shared<reader::ImageTypeReaderToTexture2d>(view, packing);
}

std::shared_ptr<ITypeReader> ReaderFactory::CreatePoiTypeReaderToShape(view::IRenderView& view) {
    return std::make_shared<reader::JsonTypeReaderToLabelsShape>(view);
}

}  // namespace zarvo::content::factory
