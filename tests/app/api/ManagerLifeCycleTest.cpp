/*
 * Runs the initialisation of the API managers again and again, with a later allocation failing
 * each time, and releases the manager after each attempt. It shows that release() copes with a
 * manager in whatever half-built state the failure left, and that it may be called twice.
 */
#include <new>

#include "tests/app/api/CameraTest.h"
#include "tests/app/api/FailingAllocation.h"
#include "zarvo/app/api/IApiManager.h"
#include "zarvo/app/factory/ApiManagerFactory.h"

namespace zarvo::app::api {
namespace {

using Maker = std::shared_ptr<IApiManager> (*)(IAppEngine*, view::IRenderView*);

class ManagerLifeCycle : public test::CameraTest {};

TEST_F(ManagerLifeCycle, ReleaseAfterAnInitialisationThatFailedReleasesWhatWasMade) {
    // Each allocation of an initialisation in turn fails, until one initialisation goes through;
    // a release follows each, and a second one does nothing.
    const std::pair<const char*, Maker> makers[] = {
        {"external resources", factory::CreateExternalResourceManager},
        {"view information", factory::CreateMapViewInfoManager},
        {"global attributes", factory::CreateMapGlobalAttributeManager},
        {"layers", factory::CreateMapLayerManager},
        {"touches", factory::CreateTouchInteractionManager},
        {"gestures", factory::CreateGesturesManager},
        {"map object selection", factory::CreateMapObjectSelectionManager},
        {"object selection", factory::CreateObjectSelectionManager},
        {"multitouch navigation", factory::CreateMapMultitouchNavigationManager},
        {"camera", factory::CreateMapCameraManager},
        {"layers at tilting", factory::CreateLayerOnOffAtTiltingManager},
        {"tracking", factory::CreateMapTrackingManager},
        {"labels", factory::CreateMapLabelManager},
        {"vectors", factory::CreateMapVectorManager},
        {"dim screen", factory::CreateMapDimScreenManager},
        {"routes", factory::CreateMapRouteManager},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        bool initialised = false;
        // Each pass takes a new manager, so no state from a failed attempt reaches the next. The
        // loop ends with the first pass in which both initialize() and enable() return; the limit
        // stops a manager that never gets there.
        for (long allocations = 0; !initialised; ++allocations) {
            ASSERT_LT(allocations, 100'000);
            const auto manager = make(engine().get(), &view());
            test::FailAllocationAfter(allocations);
            try {
                manager->initialize();
                manager->enable();
                initialised = true;
            } catch (const std::bad_alloc&) {
            }
            // The induced failure is switched off before the release, which is to be judged with
            // memory available. Only std::bad_alloc is caught above, so another exception fails
            // the test.
            test::FailAllocationAfter(-1);
            manager->release();
            manager->release();
        }
    }
}

}  // namespace
}  // namespace zarvo::app::api
