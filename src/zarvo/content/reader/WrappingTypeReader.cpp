/*
 * Applies each setting, and the release, to the wrapping reader first and then to the inner one,
 * so that the two never run with different settings.
 */
#include "zarvo/content/reader/WrappingTypeReader.h"

namespace zarvo::content::reader {

void WrappingTypeReader::setContentManager(IContentManager* manager) {
    TypeReaderBase::setContentManager(manager);
    _inner->setContentManager(manager);
}

void WrappingTypeReader::setPriority(base::invoke::Priority priority) {
    TypeReaderBase::setPriority(priority);
    _inner->setPriority(priority);
}

void WrappingTypeReader::release() {
    TypeReaderBase::release();
    _inner->release();
}

}  // namespace zarvo::content::reader
