/*
 * Passes content through uncopied, or substitutes one shared empty array when it is shorter than
 * the reader's minimum.
 */
#include "zarvo/content/reader/ByteArrayReaders.h"

namespace zarvo::content::reader {

using base::container::ByteArray;

TypeReaderToByteArray::TypeReaderToByteArray(ContentType contentType, std::uint32_t minimumLength)
    : TypeReaderBase(std::move(contentType)),
      _minimumLength(minimumLength),
      _nullData(std::make_shared<ByteArray>()) {}

void TypeReaderToByteArray::read(const std::shared_ptr<ByteArray>& bytes,
                                 const std::shared_ptr<base::command::ICommand>&,
                                 ReadCompletion completion) {
    // Completes before returning and ignores the token. For fonts, 1000 bytes give the null data
    // and 1001 pass.
    completion(bytes->getLength() >= _minimumLength ? bytes : _nullData);
}

// The same object that read substitutes, so it can be recognised by pointer.
std::shared_ptr<base::object::IObject> TypeReaderToByteArray::getNullData() const {
    return _nullData;
}

}  // namespace zarvo::content::reader
