#pragma once

#include <cstdint>

#include "zarvo/content/reader/TypeReaderBase.h"

namespace zarvo::content::reader {

/// Hands over the bytes themselves, within `read`. Its null data is an empty ByteArray.
class TypeReaderToByteArray : public TypeReaderBase {
public:
    static constexpr const char* kContentType = "byteArray";

    TypeReaderToByteArray() : TypeReaderToByteArray(kContentType, 1) {}

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override;
    /// A shorter body is an empty answer, whose download failed rather than its reading.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override { return _minimumLength; }

protected:
    TypeReaderToByteArray(ContentType contentType, std::uint32_t minimumLength);

private:
    std::uint32_t _minimumLength;
    std::shared_ptr<base::container::ByteArray> _nullData;
};

/// Hands over a font file, unless it is so short that it can only be an error page or a fragment.
class FontTypeReader final : public TypeReaderToByteArray {
public:
    static constexpr std::uint32_t kMinimumLength = 1001;

    explicit FontTypeReader(ContentType contentType)
        : TypeReaderToByteArray(std::move(contentType), kMinimumLength) {}
};

}  // namespace zarvo::content::reader
