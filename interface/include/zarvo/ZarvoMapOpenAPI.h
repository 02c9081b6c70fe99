#pragma once
#pragma GCC visibility push(default)

// The whole public interface. Everything a host needs is reachable from zarvo::openapi.

#include "zarvo/bridge/BundleKeys.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/bridge/Notifications.h"
#include "zarvo/bridge/ZVController.h"
#include "zarvo/bridge/ZVViewContainer.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/animation/Animator.h"
#include "zarvo/openapi/geo/MapCoordConverter.h"
#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/label/TextStyle.h"
#include "zarvo/openapi/label/TrackingManager.h"
#include "zarvo/openapi/route/RouteManager.h"
#include "zarvo/openapi/shape/DimScreen.h"
#include "zarvo/openapi/shape/ShapeManager.h"
#include "zarvo/openapi/view/Vialook.h"
#include "zarvo/openapi/view/ZarvoMap.h"
#include "zarvo/platform/Bundle.h"
#include "zarvo/platform/FileManager.h"
#include "zarvo/platform/InputRouter.h"
#include "zarvo/platform/MetalSupport.h"
#include "zarvo/platform/NotificationCenter.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/platform/SystemLog.h"
#include "zarvo/platform/UIApplication.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::openapi {

namespace notification = bridge::notification;

using bridge::kAppKey;
using bridge::kDevelopmentAddressKey;
using bridge::kFontAddressKey;
using bridge::kServiceAddressKey;

using bridge::AddViewResult;
using bridge::MapControllerDelegate;
using bridge::RenderMode;
using bridge::XfwMapContainerDelegate;
using bridge::ZVController;
using bridge::ZVViewContainer;

using bridge::ZVException;
using bridge::ZVInitializeException;
using bridge::ZVUnavailableException;

using platform::Bundle;
using platform::FileManager;
using platform::Finger;
using platform::InputRouter;
using platform::LogHandler;
using platform::LogLevel;
using platform::NotificationCenter;
using platform::PresentedContent;
using platform::PresentedFrame;
using platform::RunLoop;
using platform::setLogHandler;
using platform::setMetalDeviceEnabled;
using platform::UIApplication;
using platform::UIApplicationState;
using platform::UIDevice;
using platform::UIScreen;
using platform::UIView;

}  // namespace zarvo::openapi

#pragma GCC visibility pop
