#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/app/api/label/IBadge.h"
#include "zarvo/app/api/label/PointLabelData.h"
#include "zarvo/app/api/label/animator/PathData.h"

namespace zarvo::app::api::shape {
class IShape;
}

namespace zarvo::app::api::label {

/// A point of interest that stays where it was put. Its group owns it, and it starts hidden. Every
/// operation is safe at any time, also before it is built and after its removal. Frame thread only.
class ILodPointLabel : public virtual IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    /// The new look is built in the background. With `transition` it plays its entrance.
    virtual void changeStyle(std::shared_ptr<style::IPointLabelStyle> style, bool transition) = 0;
    virtual void changeTextAndStyle(PointTextData text,
                                    std::shared_ptr<style::IPointLabelStyle> style,
                                    bool transition) = 0;
    /// With the text and style that are on the map, not those still being built.
    [[nodiscard]] virtual PointLabelData getLabelData() const = 0;

    virtual void setScore(std::int64_t score) = 0;
    [[nodiscard]] virtual std::int64_t getScore() const = 0;
    virtual void setClickable(bool clickable) = 0;
    [[nodiscard]] virtual bool getClickable() const = 0;

    /// An id that is taken keeps its badge, and the answer is a badge that is never drawn.
    virtual std::shared_ptr<IBadge> addBadge(const BadgeData& data) = 0;
    virtual void removeBadge(const std::string& id) = 0;
    virtual void clearAllBadges() = 0;
    /// For an unknown id, a badge that is never drawn.
    [[nodiscard]] virtual std::shared_ptr<IBadge> getBadge(const std::string& id) const = 0;

    /// The badges that come with the style. These wait for a look that is being built.
    virtual void showStyleBadge(const std::string& id) = 0;
    virtual void hideStyleBadge(const std::string& id) = 0;
    virtual void showAllStyleBadge() = 0;
    virtual void hideAllStyleBadge() = 0;
};

/// A point of interest that can also move and turn, and carry other objects along. Angles are in
/// radians and durations in milliseconds.
class IPointLabel : public ILodPointLabel {
public:
    /// A path given while another is under way continues it.
    virtual void moveOnPath(const PathData& path) = 0;
    virtual void moveAndRotateOnPath(const PathData& path) = 0;
    virtual void moveAt(const Vector3d& position, std::uint32_t duration) = 0;
    virtual void rotateAt(float angle, std::uint32_t duration) = 0;

    /// The object follows from this label's next move on. Those that share its transform also
    /// follow its animated turns.
    virtual void addPositionShareLabel(const std::shared_ptr<IPointLabel>& label) = 0;
    virtual void removePositionShareLabel(const std::string& id) = 0;
    virtual void addTransformShareLabel(const std::shared_ptr<IPointLabel>& label) = 0;
    virtual void removeTransformShareLabel(const std::string& id) = 0;
    virtual void addTransformShareShape(const std::shared_ptr<shape::IShape>& shape) = 0;
    virtual void removeTransformShareShape(const std::string& id) = 0;

    /// Ends a move that is under way.
    virtual void setPosition(const Vector3d& position) = 0;
    [[nodiscard]] virtual const Vector3d& getPosition() const = 0;
    /// Ends a turn that is under way.
    virtual void setOrientation(float angle) = 0;
    [[nodiscard]] virtual float getOrientation() const = 0;
    virtual void setPixelOffset(const Vector2f& offset) = 0;
    [[nodiscard]] virtual Vector2f getPixelOffset() const = 0;

    /// Draws it this many pixels up the screen from its position, while a drop lets it fall. Its
    /// position, its moves and its followers stay on the ground; 0 draws it there again.
    virtual void setDropLift(double pixels) = 0;
    /// Where it is drawn: its position, or above it while it is lifted.
    [[nodiscard]] virtual Vector3d getDrawnPosition() const = 0;

    /// Whether its group has let go of it; it is never drawn again. Whoever still holds it, as
    /// tracking does, lets go of it too.
    [[nodiscard]] virtual bool isRemoved() const = 0;
};

}  // namespace zarvo::app::api::label
