#pragma once

#include <memory>
#include <string>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::scene::node {

/// Implements INode for I, an interface derived from it.
template <class I>
class NodeBase : public base::event::EventDispatcherBase<I> {
public:
    void translate(const Vector3d& offset) override {
        _position += getAbsoluteOrientation() * offset;
    }
    void rotate(const Quaterniond& rotation) override {
        this->setOrientation(getAbsoluteOrientation() * rotation);
    }
    void resize(const Vector3d& factors) override { _scale *= factors; }

    void lookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up) override {
        _aim(eye, target - eye, up);
    }

    void updateTransform() override {
        Matrix4d::BuildTransform(&_modelTransform, _position, getAbsoluteOrientation(), _scale);
        _doUpdateTransform();
        this->dispatch(base::event::Event(this, NodeEvent::TransformUpdated));
    }

    void setPosition(const Vector3d& position) override { _position = position; }
    void setScale(const Vector3d& scale) override { _scale = scale; }
    void setOrientation(const Quaterniond& orientation) override {
        if (_rare) {
            _rare->orientation = orientation;
        } else if (!_IsExactly(orientation, Quaterniond::Identity())) {
            _rare = std::make_unique<Rare>(Rare{.orientation = orientation});
        }
    }

    const Vector3d& getAbsolutePosition() const override { return _position; }
    const Vector3d& getAbsoluteScale() const override { return _scale; }
    const Quaterniond& getAbsoluteOrientation() const override {
        return _rare ? _rare->orientation : Quaterniond::Identity();
    }
    const Matrix4d& getAbsoluteModelTransform() const override { return _modelTransform; }
    Vector3d getAxisZ() const override { return _modelTransform.getAxisZ(); }

    const std::string& getName() const override {
        static const std::string kNone;
        return _rare ? _rare->name : kNone;
    }
    void setName(const std::string& name) override {
        if (_rare) {
            _rare->name = name;
        } else if (!name.empty()) {
            _rare = std::make_unique<Rare>(Rare{.name = name});
        }
    }

protected:
    /// Brings what depends on the model transform up to date, before listeners hear of it.
    virtual void _doUpdateTransform() {}

    /// Puts the node at `position` with its Z axis along `axisZ`.
    void _aim(const Vector3d& position, const Vector3d& axisZ, const Vector3d& up) {
        Quaterniond orientation;
        Quaterniond::LookAt(&orientation, axisZ.normalizedCopy(), up);
        this->setOrientation(orientation);
        _position = position;
    }

private:
    /// Equality within a tolerance would lose the first small steps of a turn.
    static bool _IsExactly(const Quaterniond& value, const Quaterniond& expected) {
        return value.x == expected.x && value.y == expected.y && value.z == expected.z &&
               value.w == expected.w;
    }

    /// What most nodes, a host's shapes and a tile's among them, leave as it starts.
    struct Rare {
        Quaterniond orientation{};
        std::string name{};
    };

    Vector3d _position;
    Vector3d _scale = Vector3d::UnitScale();
    Matrix4d _modelTransform;
    /// Null while the orientation is the identity and the name is empty.
    std::unique_ptr<Rare> _rare;
};

}  // namespace zarvo::scene::node
