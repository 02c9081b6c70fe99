#pragma once

#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::scene::mesh {

/// What every mesh has: a name and its place in a shape.
class MeshBase : public base::object::ObjectBase<IMesh> {
public:
    /// The identity while the mesh belongs to no shape.
    const Matrix4d& getModelTransform() const override;
    node::shape::IShape* getShape() const override { return _shape; }
    std::optional<physics::Placement> getPlacement() const override;
    void setShape(node::shape::IShape* shape) override { _shape = shape; }

    const std::string& getName() const override { return _name; }
    void setName(const std::string& name) override { _name = name; }

protected:
    /// For getters that answer by reference and have nothing to give.
    template <class T>
    static const T& _Empty() {
        static const T empty;
        return empty;
    }

private:
    node::shape::IShape* _shape = nullptr;
    std::string _name;
};

}  // namespace zarvo::scene::mesh
