/*
 * Stands in for a label whose state a test sets directly in public fields, which the public
 * getters then return. Terrain updates that name a tile are recorded in `heightUpdates`, for the
 * test to look at afterwards. The rest of the interface is private here: its setters and update
 * calls do nothing, and its getters call `test::notStubbed()` instead of making up a value.
 * Private overrides can still be reached through an ILabel reference, since access is checked on
 * the static type.
 */
#pragma once

#include <vector>

#include "tests/support/NotStubbed.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/ILabel.h"

namespace zarvo::geometry::label {

/// A label without icon or text: only what the scene and picking ask of one.
class StubLabel final : public base::object::ObjectBase<ILabel> {
public:
    // Sets the id alone; the other members of `data` keep their defaults until the test assigns
    // them.
    explicit StubLabel(std::string id) : data{.id = std::move(id)} {}

    LabelData data;
    Vector3d position;
    Vector2f pixelOffset;
    // Assigned by the test, since `setPolicy` is ignored. The stub never deletes it.
    policy::ILabelPolicy* owner = nullptr;
    // Keys in the order of the calls, with repeats kept.
    std::vector<scene::TileKey> heightUpdates;

    void updateTerrainHeight(const scene::TileKey& key) override { heightUpdates.push_back(key); }
    const Vector3d& getPosition3d() const override { return position; }
    const Vector2f& getPixelOffset() const override { return pixelOffset; }
    const LabelData& getData() const override { return data; }
    // Follows `data.clickable`, which `setClickable` leaves as it is.
    bool getClickable() const override { return data.clickable; }
    policy::ILabelPolicy* getPolicy() const override { return owner; }

private:
    void updateScreenPosition(const HeightParam&) override {}
    void updateViewScale() override {}
    // The overload without a key leaves no entry in `heightUpdates`.
    void updateTerrainHeight() override {}
    void reset() override {}
    bool isInViewBound(const Vector2f&, const Vector2f&) const override { test::notStubbed(); }
    bool isEntrance() const override { test::notStubbed(); }
    void setEntrance(bool) override {}
    void skipEntrance() override {}
    std::shared_ptr<ILabel> getTransitionLabel() override { test::notStubbed(); }
    const Vector2f& getScreenPosition() const override { test::notStubbed(); }
    void setScreenPosition(const Vector2f&) override {}
    const Vector2d& getPosition() const override { test::notStubbed(); }
    void setPosition(const Vector2d&) override {}
    float getHeight() const override { test::notStubbed(); }
    void setHeight(float) override {}
    float getTerrainHeight() const override { test::notStubbed(); }
    void setTerrainHeight(float) override {}
    void setPixelOffset(const Vector2f&) override {}
    Vector2f getScaledPixelOffset() const override { test::notStubbed(); }
    // Ignored, so `data` keeps what the test put there.
    void setData(const LabelData&) override {}
    void setScore(std::int64_t) override {}
    void setClickable(bool) override {}
    IIcon& getIcon() override { test::notStubbed(); }
    const IIcon& getConstIcon() const override { test::notStubbed(); }
    IText& getText() override { test::notStubbed(); }
    const IText& getConstText() const override { test::notStubbed(); }
    void setPolicy(policy::ILabelPolicy*) override {}
};

}  // namespace zarvo::geometry::label
