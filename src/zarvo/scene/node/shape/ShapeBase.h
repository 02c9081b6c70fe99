#pragma once

#include <cstdint>

#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::scene::node::shape {

/// Adds the flags of every shape to Node, an implementation of INode for IShape.
template <class Node>
class ShapeBase : public Node {
public:
    std::int32_t getZOrder() const override { return _zOrder; }
    void setZOrder(std::int32_t zOrder) override { _zOrder = zOrder; }
    bool getCollisionable() const override { return _collisionable; }
    void setCollisionable(bool collisionable) override { _collisionable = collisionable; }
    bool getVisible() const override { return _visible; }
    void setVisible(bool visible) override { _visible = visible; }

private:
    std::int32_t _zOrder = 0;
    bool _collisionable = true;
    bool _visible = true;
};

}  // namespace zarvo::scene::node::shape
