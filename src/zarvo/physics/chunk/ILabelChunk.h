#pragma once

#include "zarvo/math/Forward.h"
#include "zarvo/physics/chunk/IChunk.h"

namespace zarvo::physics::chunk {

/// The screen area of a label's icon or text, in pixels. Its name and id are those of the label,
/// which rewrites the two bounds whenever it is placed.
class ILabelChunk : public IChunk {
public:
    /// Whether the label bound overlaps the rectangle in x and y, edges included.
    [[nodiscard]] virtual bool compete(const Vector3d& min, const Vector3d& max) const = 0;
    [[nodiscard]] virtual bool compete(const Vector2f& min, const Vector2f& max) const = 0;

    /// Whether this chunk cannot be placed where `other` already is.
    [[nodiscard]] virtual bool compete(const ILabelChunk& other) const = 0;

    /// Whether the label bound overlaps the ray's pick rectangle.
    [[nodiscard]] virtual bool pick(const Rayd& ray) const = 0;

    [[nodiscard]] virtual float getPadding() const = 0;
    [[nodiscard]] virtual IPickLabel* getLabel() const = 0;
    virtual void setLabel(IPickLabel* label) = 0;

    /// What is drawn and picked.
    [[nodiscard]] virtual const bound::ILabelBound& getLabelBound() const = 0;

    /// What other labels must keep clear of.
    [[nodiscard]] virtual const bound::ILabelBound& getCompetitionBound() const = 0;
};

}  // namespace zarvo::physics::chunk
