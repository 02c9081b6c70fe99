/*
 * Holds the fixture that the label tests share: a view with labels installed on it, the policy
 * poi, and helpers that make solid images, find the box of a part and turn the camera. A derived
 * test adds its labels through the member labels and reaches the policy through poi().
 */
#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestLabels.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/physics/bound/LabelBound.h"
#include "zarvo/physics/chunk/ILabelChunk.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::geometry::label {

using policy::deployment::CompetitionType;
using policy::deployment::CompetitionUnit;
using style::LayoutType;
using style::TransitionType;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::kYellow;

inline std::shared_ptr<image::ImageData> block(int width, int height, image::Color color) {
    return test::solidImage(width, height, color.getRGBAColor());
}

// Judged by the entrance flag, so a label marked for its entrance counts as not shown.
inline bool isShown(const std::shared_ptr<ILabel>& label) {
    return !label->isEntrance();
}

inline const Box2f& boxOf(ILabelPart& part) {
    return part.getChunk()->getLabelBound().getBox();
}

/// Clockwise on the screen.
inline Quaternionf turnBy(double degrees) {
    return EulerAnglef(0, 0, static_cast<float>(degrees * math::PI / 180)).toQuaternion();
}

/// A view that draws labels over white, with a policy "poi" in which all labels compete.
class LabelTest : public test::EngineTest {
protected:
    explicit LabelTest(int width = 128, int height = 128, float displayScale = 1.0f)
        : EngineTest(width, height, displayScale) {
        labels->addPolicy(
            {.id = "poi", .competitionType = CompetitionType::All, .clickable = true});
    }

    policy::ILabelPolicy& poi() { return *labels->manager().getPolicy("poi"); }

    /// Looks at the origin from the same distance. A positive roll turns the map clockwise.
    void turnCamera(double rollDegrees, double tiltDegrees = 0) {
        auto& camera = *view().getSceneManager()->getCamera();
        const Quaterniond orientation =
            EulerAngled(0, 0, rollDegrees * math::PI / 180).toQuaternion() *
            EulerAngled(0, tiltDegrees * math::PI / 180, 0).toQuaternion();
        // The distance is read before the position changes, and a rotation keeps length, so
        // repeated calls do not drift. The angles replace earlier ones rather than add to them.
        camera.setPosition(orientation * Vector3d(0, 0, camera.getPosition().length()));
        camera.setOrientation(orientation);
        camera.updateTransform();
    }

    // Initialised after the EngineTest base, which provides the view, and before the constructor
    // body, which already adds a policy through it.
    std::shared_ptr<test::TestLabels> labels = test::TestLabels::Install(*this, view());
};

}  // namespace zarvo::geometry::label
