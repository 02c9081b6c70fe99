#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/concurrency/Spinlock.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::image {
class ImageData;
}

namespace zarvo::app::api {

/// The images that the host has handed to one view, by name, kept until the view is released.
/// Any thread may add and get.
class ExternalResourceManager final : public ApiManager<ExternalResourceManager> {
public:
    static constexpr char _Name[] = "external_resource_manager";

    ExternalResourceManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// False, keeping the earlier image, when the name is taken.
    bool addImage(const std::string& name, std::shared_ptr<image::ImageData> image);

    /// Also false when the bytes are no image file that can be decoded.
    bool addImage(const std::string& name, const base::container::ByteArray& file);

    [[nodiscard]] bool hasImage(const std::string& name) const;

    /// The placeholder for an unknown name.
    [[nodiscard]] std::shared_ptr<image::ImageData> getImage(const std::string& name) const;

    /// One transparent pixel; null unless the manager is initialised.
    [[nodiscard]] std::shared_ptr<image::ImageData> getPlaceholderImage() const;

private:
    void _doInitialize() override;
    void _doRelease() override;

    mutable base::concurrency::Spinlock _lock;
    std::shared_ptr<image::ImageData> _placeholder;
    std::map<std::string, std::shared_ptr<image::ImageData>> _images;
};

}  // namespace zarvo::app::api
