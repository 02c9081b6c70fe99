/*
 * Fetches the depth map of one panorama at a time for a view and keeps it under that panorama's
 * id. Initialising registers an image reader and setUri supplies the addresses; downloadDepthMap
 * needs both before it starts a load, whose result arrives in _onLoaded. There the image becomes a
 * DepthMap, with a texture if one can be made, and the lookups answer for that id alone.
 */
#include "zarvo/panorama/app/api/DepthMapManager.h"

#include <utility>

#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ImageTypeReaderToImageData.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/panorama/content/data/DepthMap.h"
#include "zarvo/panorama/scene/terrain/PanoramaAddresses.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

using content::data::DepthMap;

void DepthMapManager::_doInitialize() {
    _reader = std::make_shared<content::reader::ImageTypeReaderToImageData>(/*packing=*/false);
    _view->getContentManager()->addTypeReader(_reader);
}

// The download is cancelled first because its callback holds a bare this. The reader is still
// needed after that, to name the content type to unregister.
void DepthMapManager::_doRelease() {
    cancelDownload();
    _view->getContentManager()->removeTypeReader(_reader->getContentType());
    _reader.reset();
    _depthMap.reset();
}

void DepthMapManager::setUri(const config::uri::ITileUri& uri) {
    _addresses = uri.getTileUriFuncData();
}

void DepthMapManager::downloadDepthMap(const std::string& imagePath,
                                       const std::string& panoramaId) {
    // The reader is null before initialisation and after release, so a call at either time ends
    // here too.
    if (!_addresses || !_reader) {
        common::log2Info(common::kCoreTag, "Depthmap uri not set.");
        return;
    }
    // This touches the pending load alone: the map already held stays available until the next
    // result replaces it.
    cancelDownload();
    const content::LoadingOption option{
        .uri = scene::terrain::MakeDepthMapAddress(_addresses->uris, imagePath),
        .contentType = _reader->getContentType(),
        .priority = base::invoke::Priority::High,
        .useMemoryCache = true,
    };
    // The download is cancelled before the manager goes.
    _download = _view->getContentManager()->load(
        option, [this, panoramaId, address = option.uri.getTextForLog()](const auto& result) {
            _onLoaded(result, panoramaId, address);
        });
}

void DepthMapManager::cancelDownload() {
    // The member is emptied before cancel is called, so it never refers to a download that has
    // already been cancelled.
    if (const auto download = std::exchange(_download, nullptr)) download->cancel();
}

void DepthMapManager::_onLoaded(const std::shared_ptr<IObject>& result,
                                const std::string& panoramaId, const std::string& address) {
    _download.reset();
    const auto image = std::dynamic_pointer_cast<image::ImageData>(result);
    if (!image) {
        common::log2Error(common::kCoreTag, "invalid casting: depth map.");
        return;
    }
    _panoramaId = panoramaId;
    _depthMap = std::make_shared<DepthMap>();
    _depthMap->initialize(image, panoramaId);
    // An invalid map is kept without a texture: getDepthMap still returns it, while hasDepthmap
    // says false.
    if (!_depthMap->isValid()) return;
    _depthMap->setDepthTexture(DepthMap::MakeTexture(*_view->getGraphicsDevice(), *image));
    if (!_depthMap->getDepthTexture()) {
        // Nothing draws with it: the distances, which taps are led by, are read at any size.
        common::log2Warn(common::kCoreTag,
                         "the depth map of panorama %s from %s is %u x %u pixels, where %u x %u "
                         "belong: its distances are read as they are, and the panorama is drawn "
                         "as ever",
                         common::LogText(panoramaId).c_str(), common::LogText(address).c_str(),
                         image->getWidth(), image->getHeight(), DepthMap::kTextureWidth,
                         DepthMap::kImageHeight);
    }
}

std::shared_ptr<DepthMap> DepthMapManager::getDepthMap(const std::string& panoramaId) const {
    return panoramaId == _panoramaId ? _depthMap : nullptr;
}

bool DepthMapManager::hasDepthmap(const std::string& panoramaId) const {
    const auto map = getDepthMap(panoramaId);
    return map && map->isValid();
}

void DepthMapManager::removeDepthMap(const std::string& panoramaId) {
    // The id check keeps a late removal for an earlier panorama from dropping the map of the
    // current one.
    if (panoramaId == _panoramaId) _depthMap.reset();
}

}  // namespace zarvo::app::api
