/*
 * Supplies bridge operations with engine images and display scales, looking an image up by its
 * asset ID and decoding it only on a miss.
 */
#include "bridge/module/ViewContext.h"

#include <utility>

#include "bridge/convert/ImageConverter.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ExternalResourceManager.h"
#include "zarvo/common/Log.h"

namespace zarvo::bridge {

std::shared_ptr<image::ImageData> ViewContext::getImageData(
    const std::optional<platform::UIImage>& image) const {
    const auto resources = manager<app::api::ExternalResourceManager>();
    if (!resources) return nullptr;
    if (!image) {
        common::log2Error(common::kApiTag, "Image is nil");
        return resources->getPlaceholderImage();
    }

    const std::string id = getAssetId(*image);
    // Getting the placeholder back counts as a miss, hence the comparison with it instead of null.
    if (auto known = resources->getImage(id); known != resources->getPlaceholderImage())
        return known;

    auto decoded = convertBitmapObjectToImageData(image, /*pack=*/false);
    // A failed decode is not stored, so the next request tries again.
    if (!decoded) return nullptr;
    resources->addImage(id, std::move(decoded));
    // Fetched from the manager because `decoded` has been moved from.
    return resources->getImage(id);
}

float ViewContext::screenScale() const {
    return engine.getAppInfo().graphicsDeviceInfo.screenScale;
}

float ViewContext::referenceScale() const {
    return engine.getAppInfo().graphicsDeviceInfo.referenceScale;
}

}  // namespace zarvo::bridge
