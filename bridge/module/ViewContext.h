#pragma once

#include <memory>
#include <optional>

#include "zarvo/platform/UIImage.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::image {
class ImageData;
}

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::bridge {

/// The engine view that a bridge operation acts on, valid while that operation runs.
struct ViewContext {
    app::IAppEngine& engine;
    view::IRenderView& view;

    /// The view's engine manager of that class, or null.
    template <class Manager>
    [[nodiscard]] std::shared_ptr<Manager> manager() const {
        return Manager::Get(&engine, &view);
    }

    /// The engine's form of a host image, decoded once per view however often it is used. Null for
    /// an image that cannot be decoded. No image at all is logged, and gives a transparent pixel.
    [[nodiscard]] std::shared_ptr<image::ImageData> getImageData(
        const std::optional<platform::UIImage>& image) const;

    /// Pixels per point.
    [[nodiscard]] float screenScale() const;

    /// What the host's widget offsets and drop heights are multiplied by.
    [[nodiscard]] float referenceScale() const;
};

}  // namespace zarvo::bridge
