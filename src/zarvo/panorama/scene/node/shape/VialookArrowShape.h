#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/node/shape/Shape.h"

namespace zarvo::graphics::texture {
class ITexture;
}
namespace zarvo::image {
class ImageData;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::node::shape {

/// One direction arrow of a street-level view: a flat textured quad on the ground in front of the
/// camera that points towards a neighbouring panorama, with a pressed look. It places itself in
/// front of the camera whenever it is drawn. Owned by the transition manager; engine thread only.
class VialookArrowShape final : public Shape {
public:
    /// The heading sectors 0 (north) to 7 (north-west), clockwise, of 45 degrees each.
    static constexpr int kSectorCount = 8;
    /// The z-order of every arrow.
    static constexpr std::int32_t kZOrder = 2000;
    /// How far below the placement point the quad lies, in metres of the scene.
    static constexpr float kHeight = -32.0F;

    /// `degrees` is the heading of the neighbour, clockwise from north. The view is not owned.
    VialookArrowShape(view::IRenderView* view, float degrees, std::uint32_t index);
    ~VialookArrowShape() override;

    /// Where the arrow leads: a panorama id and its EPSG:3857 position.
    void setSpotData(const std::string& panoramaId, const Vector3d& position);
    [[nodiscard]] const std::string& getSpotPanoId() const { return _spotPanoId; }
    [[nodiscard]] const Vector3d& getSpotCoord() const { return _spotCoord; }

    /// Shows the pressed image, or the normal one.
    void setPressed(bool pressed);
    [[nodiscard]] bool isPressed() const { return _pressed; }
    /// The heading sector, 0 to 7.
    [[nodiscard]] int getDirection() const { return _direction; }
    /// The heading in radians, clockwise from north: a whole number of degrees.
    [[nodiscard]] float getAngle() const { return _angle; }
    [[nodiscard]] std::uint32_t getIndex() const { return _index; }
    /// The quad's corners in the arrow's own frame, near left first, counter-clockwise from above.
    [[nodiscard]] const std::array<Vector2d, 4>& getCorners() const { return _corners; }

    /// The bundle image of a sector, or of the empty arrow; null for a sector outside 0 to 7 or
    /// an image that the bundle lacks.
    [[nodiscard]] static std::shared_ptr<image::ImageData> _getDirectionOnImageWithAngle(
        bool empty, int sector);
    [[nodiscard]] static std::shared_ptr<image::ImageData> _getDirectionPressedImageWithAngle(
        bool empty, int sector);

    /// Offers the arrow's one renderable and moves the arrow in front of the camera. An arrow
    /// that is hidden, or has no images, offers nothing.
    bool extractScene(traverser::IShapeCollector& collector) override;

private:
    void _createVertices();
    void _calculatePosition();

    bool _pressed = false;
    float _angle = 0;
    std::uint32_t _index;
    int _direction = 0;
    float _height = kHeight;
    Vector3d _boundMin;
    Vector3d _boundMax;
    Vector3d _spotCoord;
    std::string _spotPanoId;
    std::array<Vector2d, 4> _corners{};
    view::IRenderView* _renderView;
    std::shared_ptr<image::ImageData> _normalImage;
    std::shared_ptr<image::ImageData> _pressedImage;
    std::shared_ptr<graphics::texture::ITexture> _normalTexture;
    std::shared_ptr<graphics::texture::ITexture> _pressedTexture;
};

}  // namespace zarvo::scene::node::shape
