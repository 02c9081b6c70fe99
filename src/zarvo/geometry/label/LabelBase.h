/*
 * Holds the state that the label types share and records its changes, so that LabelManager can
 * tell whether its last placement still stands. Setters write through LabelRevision or bump it,
 * and the manager compares the revision before it reuses a placement. Map position, height and
 * terrain height are inputs in the anchor, from which updateScreenPosition() computes the point in
 * space and the one on the screen.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/LabelAnchor.h"
#include "zarvo/geometry/label/LabelRevision.h"

namespace zarvo::geometry::label {

/// What point and polyline labels share. I derives from ILabel. The parts refer to the anchor, so
/// a label is neither copied nor moved.
template <class I>
class LabelBase : public base::object::ObjectBase<I> {
public:
    LabelBase(const LabelBase&) = delete;
    /// A label that goes may leave its place to another at the same address.
    ~LabelBase() override { LabelRevision::Bump(); }

    // The computed positions are as old as the last call: setting a position, height or pixel
    // offset does not refresh them.
    void updateScreenPosition(const HeightParam& param) override {
        _anchor.project(param, this->getScaledPixelOffset());
    }
    void updateTerrainHeight() override { _anchor.updateTerrainHeight(); }
    void updateTerrainHeight(const scene::TileKey& key) override {
        _anchor.updateTerrainHeight(key);
    }

    /// Derived classes also reset their parts.
    void reset() override {
        // One bump covers the plain writes below. The pixel offset, the computed positions, the
        // data and the policy keep their values.
        LabelRevision::Bump();
        _entrance = true;
        _anchor.height = _anchor.terrainHeight = 0.0f;
        _anchor.position = {};
    }

    bool isEntrance() const override { return _entrance; }
    void setEntrance(bool entrance) override { LabelRevision::Set(_entrance, entrance); }

    const Vector2f& getScreenPosition() const override { return _anchor.screenPosition; }
    void setScreenPosition(const Vector2f& position) override {
        // Lasts until the next updateScreenPosition(), which overwrites it.
        LabelRevision::Set(_anchor.screenPosition, position);
    }
    const Vector2d& getPosition() const override { return _anchor.position; }
    const Vector3d& getPosition3d() const override { return _anchor.position3d; }
    void setPosition(const Vector2d& position) override {
        LabelRevision::Set(_anchor.position, position);
    }
    float getHeight() const override { return _anchor.height; }
    void setHeight(float height) override { LabelRevision::Set(_anchor.height, height); }
    float getTerrainHeight() const override { return _anchor.terrainHeight; }
    void setTerrainHeight(float height) override {
        LabelRevision::Set(_anchor.terrainHeight, height);
    }
    const Vector2f& getPixelOffset() const override { return _anchor.pixelOffset; }
    void setPixelOffset(const Vector2f& offset) override {
        LabelRevision::Set(_anchor.pixelOffset, offset);
    }

    const LabelData& getData() const override { return _data; }
    void setData(const LabelData& data) override {
        _data = data;
        // The data is replaced whole and not compared, so the bump comes even if the new data
        // equals the old.
        LabelRevision::Bump();
    }
    void setScore(std::int64_t score) override { LabelRevision::Set(_data.score, score); }
    bool getClickable() const override { return _data.clickable; }
    const std::string& getLabelName() const override { return _data.name; }
    const std::string& getLabelId() const override { return _data.id; }
    const std::string& getLabelType() const override { return _data.idType; }
    void setClickable(bool clickable) override { LabelRevision::Set(_data.clickable, clickable); }

    policy::ILabelPolicy* getPolicy() const override { return _policy; }
    // A plain pointer: the label does not own its policy, which must stay alive while the label
    // may use it.
    void setPolicy(policy::ILabelPolicy* policy) override { LabelRevision::Set(_policy, policy); }

protected:
    /// The view must outlive every use of the label.
    explicit LabelBase(const view::IRenderView& view) : _anchor{.view = &view} {
        LabelRevision::Bump();
    }

    /// Takes over all of `other` but its parts and its policy.
    void _copyFrom(const LabelBase& other) {
        LabelRevision::Bump();
        // The view pointer comes along with the anchor, so from here on this label depends on the
        // view of `other`.
        _anchor = other._anchor;
        _entrance = other._entrance;
        _data = other._data;
    }

    LabelAnchor _anchor;

private:
    policy::ILabelPolicy* _policy = nullptr;
    bool _entrance = true;
    LabelData _data;
};

}  // namespace zarvo::geometry::label
