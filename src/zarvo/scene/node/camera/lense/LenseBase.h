/*
 * Keeps a projection and its inverse behind a dirty flag. A setter stores its value and raises the
 * flag; the next buildTransform() asks the derived lens for a projection through
 * _doBuildTransform(), inverts it and clears the flag. Until then project() and the matrix getters
 * answer with the previous build.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::scene::node::camera::lense {

/// Holds a lens's settings and rebuilds its transforms when one of them has changed.
class LenseBase : public base::object::ObjectBase<ILense> {
public:
    Vector3d project(const Vector3d& point) const override { return _projection * point; }

    bool buildTransform() override;
    const Matrix4d& getProjectionTransform() const override { return _projection; }
    const Matrix4d& getUnprojectionTransform() const override { return _unprojection; }

    double getNear() const override { return _near; }
    void setNear(double distance) override { _change(_near, distance); }
    double getFar() const override { return _far; }
    void setFar(double distance) override { _change(_far, distance); }
    double getFov() const override { return _fov; }
    void setFov(double fov) override { _change(_fov, fov); }
    double getAspectRatio() const override { return _aspectRatio; }
    void setAspectRatio(double ratio) override { _change(_aspectRatio, ratio); }
    bool getUseFovY() const override { return _useFovY; }
    void setUseFovY(bool useFovY) override { _change(_useFovY, useFovY); }

protected:
    LenseBase(double fov, double aspectRatio) : _fov(fov), _aspectRatio(aspectRatio) {}

    /// Returns the projection for the current settings.
    virtual Matrix4d _doBuildTransform() = 0;
    // For a derived lens whose projection also depends on something other than the settings held
    // here.
    void _invalidate() { _needsBuild = true; }

private:
    template <class T>
    void _change(T& setting, T value) {
        // Nothing is compared, so setting a value equal to the current one also causes a rebuild.
        setting = value;
        _invalidate();
    }

    Matrix4d _projection;
    Matrix4d _unprojection;
    double _near = 1.0;
    double _far = 1500.0;
    double _fov;
    double _aspectRatio;
    bool _useFovY = true;
    // Starts raised so that the first buildTransform() fills both matrices even if no setter was
    // called.
    bool _needsBuild = true;
};

}  // namespace zarvo::scene::node::camera::lense
