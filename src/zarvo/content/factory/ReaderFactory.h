#pragma once

#include <memory>

#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::content::factory {

/// Makes the readers that belong to no particular kind of view.
class ReaderFactory {
public:
    ReaderFactory() = delete;

    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateReaderToByteArray();
    [[nodiscard]] static std::shared_ptr<reader::ITypeReader> CreateFontTypeReader(
        const ContentType& contentType);
};

}  // namespace zarvo::content::factory
