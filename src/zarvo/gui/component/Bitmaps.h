#pragma once

#include <memory>

#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::app::api::gui::component {

/// One image, drawn as one quad at its content size. It may carry one child drawn over it.
class Bitmap : public GuiComponentBase {
public:
    Bitmap(GuiBase* owner, std::string id);

    /// An empty handle changes nothing.
    virtual void setImage(const std::shared_ptr<image::ImageData>& image);
    [[nodiscard]] virtual const std::shared_ptr<image::ImageData>& getImage() const {
        return _bitmap;
    }
    virtual void setChild(const std::shared_ptr<GuiComponentBase>& child);
    virtual void setFlipY(bool flip) { _flipY = flip; }
    [[nodiscard]] virtual bool getFlipY() const { return _flipY; }

protected:
    void _doShow() override {}
    void _doHide() override {}
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
    /// The quad of a dividing line that runs across (true) or down its layout.
    void _writeLine(const std::shared_ptr<base::container::ByteArray>& bytes, bool across);

    bool _flipY = false;
};

/// An image that stretches while its four borders keep their size: nine quads.
class NinePatchBitmap : public Bitmap {
public:
    NinePatchBitmap(GuiBase* owner, std::string id);

    /// The borders in image pixels (left, right, top, bottom).
    virtual void setImageStaticMargin(const Size& imageSize, const Margin& margin);
    /// An empty handle changes nothing. Without a margin, each border is a third of the image.
    void setImage(const std::shared_ptr<image::ImageData>& image) override;

    [[nodiscard]] const Margin& getStaticMargin() const { return _staticMargin; }
    [[nodiscard]] const base::toolkit::SizeT<float>& getStretchSize() const { return _stretchSize; }

protected:
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;

    Margin _imageStaticMargin = Margin::Zero();
    Margin _staticMargin = Margin::Zero();
    base::toolkit::SizeT<float> _staticSize{0.0F, 0.0F};
    base::toolkit::SizeT<float> _stretchSize{0.0F, 0.0F};
};

/// An image that stretches sideways while its two ends keep their width: three quads.
class ThreePatchBitmap : public Bitmap {
public:
    ThreePatchBitmap(GuiBase* owner, std::string id);

    /// Only the left and right of the margin count.
    virtual void setImageStaticMargin(const Size& imageSize, const Margin& margin);
    void setImage(const std::shared_ptr<image::ImageData>& image) override;

    [[nodiscard]] float getStaticLeft() const { return _staticLeft; }
    [[nodiscard]] float getStaticRight() const { return _staticRight; }
    [[nodiscard]] const base::toolkit::SizeT<float>& getStretchSize() const { return _stretchSize; }

protected:
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;

    float _staticLeft = 0.0F;
    float _staticRight = 0.0F;
    float _staticWidth = 0.0F;
    base::toolkit::SizeT<float> _stretchSize{0.0F, 0.0F};
};

/// A line across a vertical layout, between two of its rows.
class VerticalDividingLine final : public Bitmap {
public:
    VerticalDividingLine(GuiBase* owner, std::string id);
    void setLineColor(const image::Color& color);

protected:
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
};

/// A line down a horizontal layout, between two of its columns.
class HorizontalDividingLine final : public Bitmap {
public:
    HorizontalDividingLine(GuiBase* owner, std::string id);
    void setLineColor(const image::Color& color);

protected:
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
};

}  // namespace zarvo::app::api::gui::component
