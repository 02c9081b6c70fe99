#pragma once

#include <vector>

#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::physics::bound {

/// The screen area of a label in one piece. Boxes that only touch count as overlapping.
struct PointBound {
    Box2f box{};
};

/// The screen area of a label along a line: the parts, and a box around them all. Without parts it
/// covers nothing.
struct PolylineBound {
    Box2f box{};
    std::vector<Box2f> parts{};
};

/// A label's screen area of either kind. It lives inside its chunk.
class ILabelBound {
public:
    virtual ~ILabelBound() = default;

    /// Whether the two areas overlap.
    [[nodiscard]] virtual bool compete(const ILabelBound& other) const = 0;
    [[nodiscard]] virtual bool compete(const PointBound& other) const = 0;
    [[nodiscard]] virtual bool compete(const PolylineBound& other) const = 0;

    /// Whether the area overlaps the ray's pick rectangle.
    [[nodiscard]] virtual bool pick(const Rayd& ray) const = 0;

    /// The box around the whole area.
    [[nodiscard]] virtual const Box2f& getBox() const = 0;
};

class PointLabelBound final : public ILabelBound {
public:
    bool compete(const ILabelBound& other) const override { return other.compete(_bound); }
    bool compete(const PointBound& other) const override;
    bool compete(const PolylineBound& other) const override;
    bool pick(const Rayd& ray) const override;
    const Box2f& getBox() const override { return _bound.box; }

    [[nodiscard]] PointBound& getBound() { return _bound; }
    [[nodiscard]] const PointBound& getBound() const { return _bound; }

private:
    PointBound _bound;
};

class PolylineLabelBound final : public ILabelBound {
public:
    bool compete(const ILabelBound& other) const override { return other.compete(_bound); }
    bool compete(const PointBound& other) const override;
    bool compete(const PolylineBound& other) const override;
    bool pick(const Rayd& ray) const override;
    const Box2f& getBox() const override { return _bound.box; }

    [[nodiscard]] PolylineBound& getBound() { return _bound; }
    [[nodiscard]] const PolylineBound& getBound() const { return _bound; }

private:
    PolylineBound _bound;
};

}  // namespace zarvo::physics::bound
