#pragma once

#include <memory>
#include <string>

#include "zarvo/physics/bound/LabelBound.h"
#include "zarvo/physics/chunk/ChunkBase.h"
#include "zarvo/physics/chunk/ILabelChunk.h"

namespace zarvo::physics::chunk {

/// What the chunks of all labels share. Made by a label's icon or text, which sets the padding.
class LabelChunkBase : public ChunkBase<ILabelChunk> {
public:
    /// Forgets the label.
    void reset() override { _label = nullptr; }

    bool compete(const Vector3d& min, const Vector3d& max) const override;
    bool compete(const Vector2f& min, const Vector2f& max) const override;

    /// Compares the competition bounds.
    bool compete(const ILabelChunk& other) const override;
    bool pick(const Rayd& ray) const override;

    float getPadding() const override { return _padding; }
    void setPadding(float padding) { _padding = padding; }
    IPickLabel* getLabel() const override { return _label; }
    void setLabel(IPickLabel* label) override { _label = label; }

    const Vertices& getVertices() const override { return _vertices; }
    void setVertices(Vertices vertices) override { _vertices = std::move(vertices); }
    void clearVertices() override { _vertices.clear(); }

    std::uint32_t getTagInfo(std::uint32_t) const override { return 0; }
    void setTagInfo(std::uint32_t, std::uint32_t) override {}

    /// An empty box: a label takes no room in the world.
    const std::shared_ptr<bound::IBoundingVolume>& getBound() const override;

    /// The label's; empty without one.
    const std::string& getName() const override;
    const std::string& getId() const override;
    void setName(const std::string&) override {}
    void setId(const std::string&) override {}

private:
    /// The box of every label chunk, which never has an extent.
    static const std::shared_ptr<bound::IBoundingVolume> _NullBound;

    IPickLabel* _label = nullptr;
    Vertices _vertices;
    float _padding = 0.0f;
};

/// A label chunk with its two bounds of one kind, open for the label to write.
template <class Bound>
class LabelChunk : public LabelChunkBase {
public:
    const Bound& getLabelBound() const final { return _labelBound; }
    [[nodiscard]] Bound& getLabelBound() { return _labelBound; }
    const Bound& getCompetitionBound() const final { return _competitionBound; }
    [[nodiscard]] Bound& getCompetitionBound() { return _competitionBound; }

private:
    Bound _labelBound;
    Bound _competitionBound;
};

class PointLabelChunkBase : public LabelChunk<bound::PointLabelBound> {
public:
    void setLabelBound(const Box2f& box) { getLabelBound().getBound().box = box; }
    void setCompetitionBound(const Box2f& box) { getCompetitionBound().getBound().box = box; }
};

class PointLabelIconChunk final : public PointLabelChunkBase {};

/// A text gives way only to what is actually drawn, not to the padding around it.
class PointLabelTextChunk final : public PointLabelChunkBase {
public:
    using PointLabelChunkBase::compete;
    bool compete(const ILabelChunk& other) const override;
};

class PolylineLabelChunk final : public LabelChunk<bound::PolylineLabelBound> {};

}  // namespace zarvo::physics::chunk
