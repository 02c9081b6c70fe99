#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/app/api/AsyncComponentInitializer.h"
#include "zarvo/app/api/label/Badge.h"
#include "zarvo/app/api/label/IInternalGroup.h"
#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/app/api/label/animator/PointLabelMotions.h"
#include "zarvo/geometry/style/LayoutType.h"

namespace zarvo::app::api::label {

namespace component {
class IPointLabelComponents;
}

/// The object behind one point of interest. It keeps what the host has set, and hands all of it to
/// every new set of components. Its group initialises it on the background thread, where nothing
/// but the components' own copy of the record is read; the rest happens on the frame thread. A
/// plain label, of one look and no badges, rests: it makes its components from the record only
/// when it comes near the view, and lets them go when it lies far out of it, so that a large layer
/// holds drawing objects only around the view.
class PointLabel final : public ApiObjectBase<IPointLabel> {
public:
    PointLabel(IAppEngine* engine, view::IRenderView* view, const IInternalGroup* group,
               InternalPointLabelData data);
    ~PointLabel() override;

    /// The answer for an unknown badge id. It is never enabled.
    [[nodiscard]] static const std::shared_ptr<Badge>& GetNullBadge();

    /// Offers the label to the policy for this frame, if it is to be seen at the level. A resting
    /// label that has come near the view first makes its components again; true if it did.
    bool extractLabel(geometry::label::policy::ILabelPolicy& policy, int level);
    /// Lets the components go if the label is far out of the view and nothing but the record is
    /// needed to make them again; true if it did. Only between frames, when no policy holds it.
    bool restIfFar();
    /// Whether its components are let go.
    [[nodiscard]] bool isResting() const { return _resting; }

    /// These leave the label's motions running, and carry its followers along.
    void setPositionFromAnimator(const Vector3d& position);
    void setOrientationFromAnimator(float angle);

    void show() override;
    void hide() override;
    bool isShow() const override { return _shown; }

    void changeStyle(std::shared_ptr<style::IPointLabelStyle> style, bool transition) override;
    void changeTextAndStyle(PointTextData text, std::shared_ptr<style::IPointLabelStyle> style,
                            bool transition) override;
    PointLabelData getLabelData() const override;

    void setScore(std::int64_t score) override;
    std::int64_t getScore() const override { return _record.rank; }
    void setClickable(bool clickable) override;
    bool getClickable() const override { return _record.clickable; }

    std::shared_ptr<IBadge> addBadge(const BadgeData& data) override;
    void removeBadge(const std::string& id) override;
    void clearAllBadges() override;
    std::shared_ptr<IBadge> getBadge(const std::string& id) const override;

    void showStyleBadge(const std::string& id) override;
    void hideStyleBadge(const std::string& id) override;
    void showAllStyleBadge() override;
    void hideAllStyleBadge() override;

    void moveOnPath(const PathData& path) override;
    void moveAndRotateOnPath(const PathData& path) override;
    void moveAt(const Vector3d& position, std::uint32_t duration) override;
    void rotateAt(float angle, std::uint32_t duration) override;

    void addPositionShareLabel(const std::shared_ptr<IPointLabel>& label) override;
    void removePositionShareLabel(const std::string& id) override;
    void addTransformShareLabel(const std::shared_ptr<IPointLabel>& label) override;
    void removeTransformShareLabel(const std::string& id) override;
    void addTransformShareShape(const std::shared_ptr<shape::IShape>& shape) override;
    void removeTransformShareShape(const std::string& id) override;

    void setPosition(const Vector3d& position) override;
    const Vector3d& getPosition() const override { return _record.position; }
    void setOrientation(float angle) override;
    float getOrientation() const override { return _orientation; }
    void setPixelOffset(const Vector2f& offset) override;
    Vector2f getPixelOffset() const override { return _pixelOffset; }
    void setDropLift(double pixels) override;
    Vector3d getDrawnPosition() const override;

    /// Also before it was built: then there is nothing to release.
    void release() override;
    bool isRemoved() const override { return _removed; }

private:
    using Components = component::IPointLabelComponents;
    using BadgeCommand = std::function<void(Components&)>;

    /// By id. They are held weakly, since labels may follow each other in a circle.
    template <class Object>
    using Followers = std::map<std::string, std::weak_ptr<Object>>;

    /// A text or style that is being built.
    struct Change {
        std::shared_ptr<Components> components;
        std::shared_ptr<style::IPointLabelStyle> style;
        PointTextData text;
        int generation = 0;
        bool transition = false;
    };

    using BadgeTexts = std::map<std::string, BadgeDynamicTextData>;

    /// The host's record but its id, which the object keeps, and its group's, which the group
    /// keeps. Few labels have badge texts.
    struct Record {
        std::shared_ptr<style::IPointLabelStyle> style;
        PointTextData text;
        Vector3d position;
        std::int64_t rank = 0;
        std::unique_ptr<const BadgeTexts> badgeTexts;
        PointTransformType transformType = PointTransformType::Screen;
        bool clickable = false;
    };

    struct Motions;
    struct Extras;

    /// The objects that move or turn with this label. Few labels have any.
    struct Sharing {
        Followers<PointLabel> positionLabels;
        Followers<PointLabel> transformLabels;
        Followers<shape::IShape> transformShapes;
    };

    struct DeferredCommand {
        /// It waits for the components of this generation, or of a later one.
        int generation = 0;
        BadgeCommand run;
    };

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    /// The whole record, as components are made from it.
    [[nodiscard]] InternalPointLabelData _fullRecord() const;
    /// Those made so far: none, or all four.
    [[nodiscard]] std::vector<PointLabelMotion*> _motions() const;
    [[nodiscard]] Motions& _makeMotions();
    [[nodiscard]] std::shared_ptr<Components> _createLabelComponents(
        const InternalPointLabelData& record) const;
    void _bindComponents();
    void _requestChange(std::shared_ptr<style::IPointLabelStyle> style, bool transition,
                        std::string jobName);
    void _install(const Change& change);
    void _commandStyleBadges(BadgeCommand command);
    void _runDeferredCommands();
    void _attach(Badge& badge);
    [[nodiscard]] Sharing& _makeSharing();
    [[nodiscard]] Extras& _makeExtras();
    /// The host's own badges.
    [[nodiscard]] const BadgeTable& _ownBadges() const;
    /// Whether a change of text or style is on its way.
    [[nodiscard]] bool _isChanging() const;

    /// The label system's label, or null unless this one is enabled and awake.
    [[nodiscard]] geometry::label::IPointLabel* _getBoundLabel() const;
    /// Whether the drawn place lies within `views` view sizes of the view.
    [[nodiscard]] bool _isNearView(double views) const;
    [[nodiscard]] bool _canRest() const;
    /// Makes the components again, with the look that they had when they were let go.
    void _wake();
    void _pushPosition();
    void _pushOrientation();
    void _stopMoving();
    /// `move` numbers one move of a leading label, which reaches each follower once.
    void _moveTo(Vector3d position, std::uint64_t move);

    Record _record;
    const IInternalGroup* _group;
    float _orientation = 0.0F;
    Vector2f _pixelOffset;
    double _dropLift = 0.0;
    bool _shown = false;
    bool _removed = false;

    /// Null while resting.
    std::shared_ptr<Components> _components;
    /// What a resting label keeps of its label system's label, to look the same when it wakes;
    /// nothing of the text before it was first made.
    struct RestingText {
        geometry::style::LayoutType layout = geometry::style::LayoutType::Bottom;
        bool shown = false;
    };
    bool _resting = false;
    bool _restingEntrance = true;
    std::optional<RestingText> _restingText;
    /// Badges of the host's own, and changes of text or style with the commands that wait for
    /// them: made when first needed, since most labels have none.
    std::unique_ptr<Extras> _extras;
    /// Whether changes are built, for an initialiser made later. A label that could not be built
    /// still takes them.
    bool _changesEnabled = false;

    /// Made when the label first moves, since most never do.
    std::unique_ptr<Motions> _motionSet;
    /// Whether motions follow the frames, for those made later.
    bool _motionsEnabled = false;

    /// Made when the first follower is added.
    std::unique_ptr<Sharing> _sharing;
    std::uint64_t _lastMove = 0;
};

}  // namespace zarvo::app::api::label
