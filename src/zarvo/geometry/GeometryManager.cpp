/*
 * Builds the style, label-style and label managers and takes them down in the reverse order, so
 * the labels go while the styles still exist.
 */
#include "zarvo/geometry/GeometryManager.h"

#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::geometry {
namespace {

// Skips a null manager and leaves the pointer null, so releasing twice, or before `initialize`,
// does no harm.
void releaseAndDrop(auto& manager) {
    if (manager) manager->release();
    manager.reset();
}

}  // namespace

void GeometryManager::initialize() {
    _styleManager = factory::StyleFactory::CreateStyleManager(_view);
    _styleManager->initialize();

    _labelStyleManager = factory::LabelStyleFactory::CreateStyleManager();
    _labelStyleManager->initialize();

    _labelManager = factory::LabelFactory::CreateLabelManager(_view);
    _labelManager->initialize();
    _labelManager->enable();
}

void GeometryManager::release() {
    if (_labelManager) _labelManager->disable();
    releaseAndDrop(_labelManager);
    releaseAndDrop(_labelStyleManager);
    releaseAndDrop(_styleManager);
}

// After `release` this adds nothing to the table.
void GeometryManager::extractScene(scene::CollectorTable& collectors) {
    // Its view may have handed it out before the release that dropped the labels.
    if (_labelManager) _labelManager->extractShape(collectors);
}

}  // namespace zarvo::geometry
