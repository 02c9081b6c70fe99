/*
 * Gives a node interface constant answers in place of a stored transform. The movers, the setters
 * and updateTransform() have empty bodies, so a listener waiting for NodeEvent::TransformUpdated
 * hears nothing from these. The name is the one value that is stored.
 */
#pragma once

#include <string>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::scene::node {

/// Implements INode for I without a transform: the node stays at the origin whatever it is told.
template <class I>
class DummyNodeBase : public base::event::EventDispatcherBase<I> {
public:
    void translate(const Vector3d&) override {}
    void rotate(const Quaterniond&) override {}
    void resize(const Vector3d&) override {}
    void lookAt(const Vector3d&, const Vector3d&, const Vector3d&) override {}
    void updateTransform() override {}
    void setPosition(const Vector3d&) override {}
    void setScale(const Vector3d&) override {}
    void setOrientation(const Quaterniond&) override {}

    // These constants have to agree with one another: zero position, unit scale and identity
    // orientation make up the identity matrix, whose Z column is UnitZ.
    const Vector3d& getAbsolutePosition() const override { return Vector3d::Zero(); }
    const Vector3d& getAbsoluteScale() const override { return Vector3d::UnitScale(); }
    const Quaterniond& getAbsoluteOrientation() const override { return Quaterniond::Identity(); }
    const Matrix4d& getAbsoluteModelTransform() const override { return Matrix4d::Identity(); }
    Vector3d getAxisZ() const override { return Vector3d::UnitZ(); }

    const std::string& getName() const override { return _name; }
    void setName(const std::string& name) override { _name = name; }

private:
    std::string _name;
};

}  // namespace zarvo::scene::node
