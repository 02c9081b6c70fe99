/*
 * Keeps the host's images in a map by name and answers unknown names with a placeholder. The map
 * and the placeholder are only touched under one lock, while the slow work of decoding stays
 * outside it.
 */
#include "zarvo/app/api/ExternalResourceManager.h"

#include <mutex>
#include <utility>

#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"

namespace zarvo::app::api {

using image::ImageData;

void ExternalResourceManager::_doInitialize() {
    // Prepared before the lock is taken, so that other threads do not spin meanwhile.
    auto placeholder = std::make_shared<ImageData>(1, 1, image::PixelFormat::RGBA);
    placeholder->clear();
    const std::lock_guard guard(_lock);
    _placeholder = std::move(placeholder);
}

void ExternalResourceManager::_doRelease() {
    const std::lock_guard guard(_lock);
    _images.clear();
    _placeholder.reset();
}

bool ExternalResourceManager::addImage(const std::string& name, std::shared_ptr<ImageData> image) {
    const std::lock_guard guard(_lock);
    // Lookup and insertion are one step under the lock, so of two threads that add the same name
    // only one gets true.
    return _images.try_emplace(name, std::move(image)).second;
}

bool ExternalResourceManager::addImage(const std::string& name,
                                       const base::container::ByteArray& file) {
    // Spares the decoding when the name is taken. Another thread may still add the name during the
    // decoding, which the call below then settles.
    if (hasImage(name)) return false;
    auto image = image::ImageDecoder::decodeFile(file);
    return image && addImage(name, std::move(image));
}

bool ExternalResourceManager::hasImage(const std::string& name) const {
    const std::lock_guard guard(_lock);
    return _images.contains(name);
}

std::shared_ptr<ImageData> ExternalResourceManager::getImage(const std::string& name) const {
    const std::lock_guard guard(_lock);
    const auto entry = _images.find(name);
    // Null for an unknown name before initialisation and after release, when there is no
    // placeholder.
    return entry == _images.end() ? _placeholder : entry->second;
}

std::shared_ptr<ImageData> ExternalResourceManager::getPlaceholderImage() const {
    const std::lock_guard guard(_lock);
    return _placeholder;
}

}  // namespace zarvo::app::api
