/*
 * Corrects a map camera after an animation step. The shared entry point ignores nodes that are not
 * cameras and passes the rest to one hook per constraint, which leaves the calculation to the
 * controller functions.
 */
#include "zarvo/app/api/animation/NodeConstraintor.h"

#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::animation {

using controller::ConstraintorFunc::ConstraintCameraNearFar;
using controller::ConstraintorFunc::ConstraintCameraPosition;
using scene::node::camera::ICamera;

void NodeConstraintorBase::constraint(scene::node::INode& node) {
    if (auto* camera = dynamic_cast<ICamera*>(&node)) _doConstraint(*camera);
}

void CameraPositionConstraintor::_doConstraint(ICamera& camera) {
    ConstraintCameraPosition(_view, camera);
}

void CameraNearFarConstraintor::_doConstraint(ICamera& camera) {
    ConstraintCameraNearFar(_view, camera);
}

void RotatedCameraPositionConstraintor::_doConstraint(ICamera& camera) {
    // The base point is found through the turned camera, and its listeners hear only the result.
    camera.deactivateDispatch();
    camera.updateTransform();
    // The correction is measured with the view's present camera, so the new orientation has to
    // reach its transform first.
    camera.setPosition(controller::CorrectPositionFromBasePositionWithZUpPlane(
        _view, camera, _basePosition, _screenPoint));
    ConstraintCameraPosition(_view, camera);
    // The planes are fitted to the camera's height, so this has to follow the position limit.
    ConstraintCameraNearFar(_view, camera);
    camera.updateTransform();
    camera.activateDispatch();
}

}  // namespace zarvo::app::api::animation
