#include "zarvo/content/factory/ReaderFactory.h"

#include "zarvo/content/reader/ByteArrayReaders.h"

namespace zarvo::content::factory {

using reader::ITypeReader;

std::shared_ptr<ITypeReader> ReaderFactory::CreateReaderToByteArray() {
    return std::make_shared<reader::TypeReaderToByteArray>();
}

std::shared_ptr<ITypeReader> ReaderFactory::CreateFontTypeReader(const ContentType& contentType) {
    return std::make_shared<reader::FontTypeReader>(contentType);
}

}  // namespace zarvo::content::factory
