#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/label/LabelData.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/chunk/IPickLabel.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::label {

/// An icon and a text anchored on the map. Owned by its label layer; it may be built on a worker
/// thread, and is then used on the engine thread only.
class ILabel : public virtual base::object::IObject, public physics::chunk::IPickLabel {
public:
    /// Projects the anchor; once per frame, before anything that reads the screen position.
    virtual void updateScreenPosition(const HeightParam& param) = 0;

    /// Corrects the drawing scale for the camera's tilt.
    virtual void updateViewScale() = 0;

    /// Takes the terrain's height at the anchor, from the best tile or from the given one.
    virtual void updateTerrainHeight() = 0;
    virtual void updateTerrainHeight(const scene::TileKey& key) = 0;

    /// Returns to the unplaced state, without images.
    virtual void reset() = 0;
    [[nodiscard]] virtual bool isInViewBound(const Vector2f& min, const Vector2f& max) const = 0;

    /// Whether the label is not shown, so that its entrance transition is still to play.
    [[nodiscard]] virtual bool isEntrance() const = 0;
    virtual void setEntrance(bool entrance) = 0;
    virtual void skipEntrance() = 0;

    /// A stand-in with the label's look and place, to play its exit; empty until a style is bound.
    [[nodiscard]] virtual std::shared_ptr<ILabel> getTransitionLabel() = 0;

    /// In pixels, y downwards.
    [[nodiscard]] virtual const Vector2f& getScreenPosition() const = 0;
    virtual void setScreenPosition(const Vector2f& position) = 0;

    /// The anchor in map coordinates, and the same with its final height.
    [[nodiscard]] virtual const Vector2d& getPosition() const = 0;
    [[nodiscard]] const Vector3d& getPosition3d() const override = 0;
    virtual void setPosition(const Vector2d& position) = 0;

    /// Above the terrain.
    [[nodiscard]] virtual float getHeight() const = 0;
    virtual void setHeight(float height) = 0;
    [[nodiscard]] virtual float getTerrainHeight() const = 0;
    virtual void setTerrainHeight(float height) = 0;

    /// In unscaled pixels.
    [[nodiscard]] const Vector2f& getPixelOffset() const override = 0;
    virtual void setPixelOffset(const Vector2f& offset) = 0;
    [[nodiscard]] virtual Vector2f getScaledPixelOffset() const = 0;

    [[nodiscard]] virtual const LabelData& getData() const = 0;
    virtual void setData(const LabelData& data) = 0;
    virtual void setScore(std::int64_t score) = 0;
    [[nodiscard]] bool getClickable() const override = 0;
    virtual void setClickable(bool clickable) = 0;

    [[nodiscard]] virtual IIcon& getIcon() = 0;
    [[nodiscard]] virtual const IIcon& getConstIcon() const = 0;
    [[nodiscard]] virtual IText& getText() = 0;
    [[nodiscard]] virtual const IText& getConstText() const = 0;

    /// The policy that the label was last handed to, if any.
    [[nodiscard]] virtual policy::ILabelPolicy* getPolicy() const = 0;
    virtual void setPolicy(policy::ILabelPolicy* policy) = 0;

    /// Picking's view of the label, from its data and its policy.
    [[nodiscard]] const std::string& getLabelName() const override { return getData().name; }
    [[nodiscard]] const std::string& getLabelId() const override { return getData().id; }
    [[nodiscard]] const std::string& getLabelType() const override { return getData().idType; }
    [[nodiscard]] const std::string* getPolicyName() const override;

    /// How a line of the log names the label: by its text and its tile for the map's own, and
    /// by its ID and its layer for a host's item.
    [[nodiscard]] std::string describe() const;
};

}  // namespace zarvo::geometry::label
