#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/font/TextFormat.h"
#include "zarvo/gui/LayoutInfo.h"
#include "zarvo/image/Color.h"

namespace Json {
class Value;
}
namespace zarvo::image {
class ImageData;
}
namespace zarvo::app::api::gui {
class GuiBase;
namespace component {
class Bitmap;
class Button;
class GuiComponentBase;
class GuiComponentLayoutBase;
class NinePatchBitmap;
class ThreePatchBitmap;
}  // namespace component
}  // namespace zarvo::app::api::gui

namespace zarvo::app::api::gui::builder {

using Component = component::GuiComponentBase;
/// Every button built in a tree, for the panel to listen to.
using Clickables = std::vector<Component*>;

/// Reads "halign" ("center", "right", else left) and "valign" ("middle", "bottom", else top).
[[nodiscard]] LayoutInfo LayoutInfoFromJson(const Json::Value& json);

struct PaddingData {
    std::int32_t marginLeft = 0;
    std::int32_t marginRight = 0;
    std::int32_t marginTop = 0;
    std::int32_t marginBottom = 0;
};

struct StaticArea {
    std::int32_t staticLeft = 10;
    std::int32_t staticRight = 10;
    std::int32_t staticTop = 10;
    std::int32_t staticBottom = 10;
};

struct TextData {
    std::string text;
    geometry::font::TextFormat format{};

    /// "text", "font", "size", "color", "stroke" and "strokeColor"; the rest stays.
    void fromJson(const Json::Value& json);
};

/// The settings of one widget component, which it builds. Records are values: building one twice
/// makes two trees. Used on the frame thread.
class GuiComponentData {
public:
    /// The kinds of record; the names are the values of the layout key "type".
    enum class Type : std::int32_t {
        Unknown = -1,
        Image = 0,
        NinePatch = 1,
        VerticalLayout = 2,
        HorizontalLayout = 3,
        Button = 4,
        VerticalDivideLine = 5,
        HorizontalDivideLine = 6,
        Text = 7,
        TextBox = 8,
        AnimatedImage = 9,
    };

    virtual ~GuiComponentData() = default;

    /// A missing key reads as 0 or as the empty text. A layout document gives no child
    /// components: children, an image's child and a button's on image are set on the records.
    virtual void fromJson(const Json::Value& json);
    /// Buttons go into `clickables`.
    [[nodiscard]] virtual std::shared_ptr<Component> build(GuiBase* panel,
                                                           Clickables* clickables) const = 0;

    std::string id;
    PaddingData padding{};
    LayoutInfo origin{};
    LayoutInfo alignment{};
    bool layoutExpanding = false;

protected:
    void _fillGuiComponentBase(Component& component) const;
};

class BitmapData : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    std::shared_ptr<image::ImageData> image;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool flipY = false;
    std::shared_ptr<GuiComponentData> child;

protected:
    void _fillBitmap(component::Bitmap& bitmap, GuiBase* panel, Clickables* clickables,
                     bool fixedSize) const;
};

class NinePatchBitmapData : public BitmapData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    StaticArea staticArea{};

protected:
    void _fillNinePatchBitmap(component::NinePatchBitmap& bitmap, GuiBase* panel,
                              Clickables* clickables) const;
};

class ThreePatchBitmapData final : public BitmapData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    std::int32_t staticLeft = 0;
    std::int32_t staticRight = 0;
};

class ButtonData final : public NinePatchBitmapData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    BitmapData pressedImage;
    BitmapData onImage;
};

class VerticalLayoutData : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    image::Color bgColor{0xFFFFFF00};
    std::vector<std::shared_ptr<GuiComponentData>> children;

protected:
    void _fillLayout(component::GuiComponentLayoutBase& layout, GuiBase* panel,
                     Clickables* clickables) const;
};

class HorizontalLayoutData final : public VerticalLayoutData {
public:
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;
};

class VerticalDividingLineData : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    image::Color lineColor{0xFFFFFFFF};
    /// The line's thickness when positive.
    std::int32_t lineWidth = 0;
};

class HorizontalDividingLineData final : public VerticalDividingLineData {
public:
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;
};

class TextLabelData final : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    TextData text{};
};

class TextBoxData final : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    std::vector<TextData> texts;
};

class AnimationBitmapData final : public GuiComponentData {
public:
    void fromJson(const Json::Value& json) override;
    [[nodiscard]] std::shared_ptr<Component> build(GuiBase* panel,
                                                   Clickables* clickables) const override;

    std::uint32_t duration = 0;
    std::int32_t repeat = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::shared_ptr<GuiComponentData> child;
    std::vector<std::shared_ptr<image::ImageData>> images;
};

/// The number of a type name; Unknown for any other.
[[nodiscard]] GuiComponentData::Type GetType(const std::string& name);
/// A new record of the kind; the null record for any other number.
[[nodiscard]] std::shared_ptr<GuiComponentData> CreateComponentData(GuiComponentData::Type type);
/// One process-wide empty image record.
[[nodiscard]] std::shared_ptr<GuiComponentData> GetNullData();
/// The record of the kind, filled from the object.
[[nodiscard]] std::shared_ptr<GuiComponentData> MakeGuiComponentData(GuiComponentData::Type type,
                                                                     const Json::Value& json);
/// The record that the object's "type" names, filled from it.
[[nodiscard]] std::shared_ptr<GuiComponentData> MakeGuiComponentDatasFromJson(
    const Json::Value& json);

}  // namespace zarvo::app::api::gui::builder
