#pragma once

#include <memory>

#include "zarvo/gui/builder/GuiComponentData.h"

namespace zarvo::openapi {
class GuiComponentBase;
class GuiAnimatedImage;
class GuiButton;
class GuiImage;
class GuiLayout;
class GuiText;
}  // namespace zarvo::openapi

namespace zarvo::bridge {

struct ViewContext;

/// Public widget components to the engine's builder records, recursively. Without a context the
/// image handles stay empty. Runs in the frame, where the components are read.
class GuiComponentConverter {
public:
    using Data = app::api::gui::builder::GuiComponentData;

    /// Null for no component and for an unknown type.
    [[nodiscard]] static std::shared_ptr<Data> convertGuiComponent(
        const openapi::GuiComponentBase* component, const ViewContext* context);

    [[nodiscard]] static std::shared_ptr<Data> convertGuiText(const openapi::GuiText& text);
    [[nodiscard]] static std::shared_ptr<Data> convertGuiImage(const openapi::GuiImage& image,
                                                               const ViewContext* context);
    [[nodiscard]] static std::shared_ptr<Data> convertGuiButton(const openapi::GuiButton& button,
                                                                const ViewContext* context);
    [[nodiscard]] static std::shared_ptr<Data> convertGuiLayout(const openapi::GuiLayout& layout,
                                                                const ViewContext* context);
    [[nodiscard]] static std::shared_ptr<Data> convertGuiAnimatedImage(
        const openapi::GuiAnimatedImage& image, const ViewContext* context);
};

}  // namespace zarvo::bridge
