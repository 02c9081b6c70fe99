/*
 * Checks how EngineInterface creates, keeps and refuses managers, and how it turns bridge
 * exceptions into error records. Managers share the module they were built from, so its controller
 * notifications decide whether their calls run or throw. An empty engine pointer is enough for
 * these tests.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "bridge/manager/MapCameraManager.h"
#include "bridge/module/EngineInterface.h"
#include "bridge/module/MapAppModule.h"
#include "zarvo/bridge/Exceptions.h"

namespace zarvo::bridge {
namespace {

TEST(EngineInterface, HandsOutOneManagerPerNameAndRefusesUnknownNames) {
    EngineInterface managers(std::make_shared<MapAppModule>(std::weak_ptr<app::IAppEngine>()));

    const auto camera = managers.getManagerProtocol(MapCameraManager::kName);
    EXPECT_NE(std::dynamic_pointer_cast<MapCameraManager>(camera), nullptr);
    EXPECT_EQ(managers.getManagerProtocol(MapCameraManager::kName), camera);

    // The second attempt makes sure that a refused name leaves nothing behind that a later lookup
    // would return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            managers.getManagerProtocol("MapCompassManagerProtocol");
            ADD_FAILURE() << "an unknown name was answered";
        } catch (const ZVUnavailableException& error) {
            EXPECT_STREQ(error.what(), "-No matching manager found");
        }
    }
}

// Lookups by class and by protocol name keep separate instances, so state held in one manager
// object is not seen through the other. An unknown class name gives a null pointer, where an
// unknown protocol name throws.
TEST(EngineInterface, HandsOutManagersByClassNameApartFromThoseByProtocolName) {
    EngineInterface managers(std::make_shared<MapAppModule>(std::weak_ptr<app::IAppEngine>()));

    const auto byClass = managers.getManager("MapCameraManager");
    EXPECT_NE(std::dynamic_pointer_cast<MapCameraManager>(byClass), nullptr);
    EXPECT_EQ(managers.getManager("MapCameraManager"), byClass);
    EXPECT_NE(managers.getManagerProtocol(MapCameraManager::kName), byClass);

    EXPECT_EQ(managers.getManager("MapCameraManagerProtocol"), nullptr);
    EXPECT_EQ(managers.getManager("MapCompassManager"), nullptr);
}

TEST(EngineInterface, ManagersRefuseWorkUntilTheControllerIsReadyAndAfterItIsGone) {
    const auto module = std::make_shared<MapAppModule>(std::weak_ptr<app::IAppEngine>());
    EngineInterface managers(module);
    const auto camera = managers.getManager<MapCameraManagerProtocol>();

    EXPECT_THROW(camera->setAnimationEnabled(false, "map"), ZVInitializeException);
    // The same manager object starts working here; it need not be fetched again after the module
    // changes state.
    module->onControllerInitialized();
    EXPECT_NO_THROW(camera->setAnimationEnabled(false, "map"));
    // With the controller ready but no engine behind the module, the query answers 0 instead of
    // throwing.
    EXPECT_EQ(camera->getZoomLevelofMapView("map"), 0);
    module->onControllerDestroyed();
    try {
        (void)camera->getZoomLevelofMapView("map");
        ADD_FAILURE() << "a query ran after the controller was gone";
    } catch (const ZVInitializeException& error) {
        EXPECT_STREQ(error.what(), "Not initialized");
    }
}

// Success returns true and leaves the error record untouched. A bridge exception returns false and
// fills in its class name and message.
TEST(EngineInterface, CatchingAnExceptionTurnsItIntoAnErrorAndReportsFailure) {
    EngineInterface::Error error;
    EXPECT_TRUE(EngineInterface::catchException([] {}, &error));
    EXPECT_TRUE(error.domain.empty());

    EXPECT_FALSE(EngineInterface::catchException(
        [] { throw ZVUnavailableException("-No matching manager found"); }, &error));
    EXPECT_EQ(error.domain, "ZVUnavailableException");
    EXPECT_EQ(error.reason, "-No matching manager found");

    // The error record is optional; without one, only the result tells of the failure.
    EXPECT_FALSE(EngineInterface::catchException([] { throw ZVInitializeException(); }));
    // Exceptions from outside the bridge pass through, so callers still have to expect them.
    EXPECT_THROW(EngineInterface::catchException([] { throw std::logic_error("other"); }),
                 std::logic_error);
}

}  // namespace
}  // namespace zarvo::bridge
