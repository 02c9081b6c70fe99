/*
 * Collects what the engine must know about its host into one AppInfo. `describeHost` starts from
 * the defaults and lets four helpers fill in separate fields, so their order does not matter. A
 * key missing from the bundle gives an empty text or, for the three addresses, leaves the default
 * in place.
 */
#include "bridge/container/HostDescription.h"

#include <algorithm>
#include <string>
#include <thread>

#include "zarvo/bridge/BundleKeys.h"
#include "zarvo/platform/Bundle.h"
#include "zarvo/platform/FileManager.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

using platform::Bundle;

std::string majorAndMinor(platform::Version version) {
    return std::to_string(version.majorNumber) + '.' + std::to_string(version.minorNumber);
}

void describeApplication(app::AppInfo& info) {
    const Bundle& bundle = Bundle::mainBundle();
    info.appId = bundle.bundleIdentifier();
    info.appKey = bundle.value(kAppKey).value_or("");

    const auto version = bundle.value(Bundle::kShortVersionKey);
    const auto build = bundle.value(Bundle::kVersionKey);
    // Version "4.2" with build "118" gives "4.2(118)"; if either is missing the whole text is
    // empty, never half of it.
    info.appVersion = version && build ? *version + '(' + *build + ')' : "";
    info.libraryVersion = Bundle::libraryBundle().value(Bundle::kShortVersionKey).value_or("");

    info.serviceBaseUrl = bundle.value(kServiceAddressKey).value_or(info.serviceBaseUrl);
    info.developmentBaseUrl =
        bundle.value(kDevelopmentAddressKey).value_or(info.developmentBaseUrl);
    info.fontBaseUrl = bundle.value(kFontAddressKey).value_or(info.fontBaseUrl);
}

void describeDevice(app::AppInfo& info) {
    const platform::UIDevice& device = platform::UIDevice::currentDevice();
    // The standard library may answer 0 when it cannot tell, hence the lower bound of 1.
    info.processorCount = std::max(1U, std::thread::hardware_concurrency());
    info.freeMemoryBytes = platform::UIDevice::freeMemory();

    // The engine goes by this when it reads touch times and sizes its loaders.
    info.osType = app::OsType::Ios;
    // Version 6.1.3 becomes "os:6.1.3"; the device version below leaves out the patch number.
    info.osVersion = "os:" + majorAndMinor(device.systemVersion) + '.' +
                     std::to_string(device.systemVersion.patchNumber);
    // Model number 0 selects the raw system string instead of the model's name.
    info.deviceModel = device.modelNumber == 0 ? device.rawSystemString : device.modelString;
    info.deviceVersion = majorAndMinor(device.deviceVersion);
}

void describeFolders(app::AppInfo& info) {
    const platform::FileManager& files = platform::FileManager::defaultManager();
    info.documentDirectory = files.documentsDirectory();
    info.cacheDirectory = files.cachesDirectory();
    info.freeDiskBytes = files.freeDiskSpace();
}

void describeScreen(graphics::device::GraphicsDeviceInfo& graphics, float fallbackDpi) {
    const float pixelsPerInch = platform::UIDevice::currentDevice().pixelsPerInch;
    graphics.descriptor = graphics::device::kColorDepthStencilTarget;
    graphics.screenScale = static_cast<float>(platform::UIScreen::mainScreen().scale);
    // Relative to the reference scale: a screen scale of 3 against a reference of 2 would give
    // 1.5. It reads `screenScale`, which must be set first.
    graphics.displayScale = graphics.screenScale / graphics.referenceScale;
    graphics.dpi = pixelsPerInch == 0 ? fallbackDpi : pixelsPerInch;
}

}  // namespace

app::AppInfo describeHost(float fallbackDpi) {
    app::AppInfo info;
    describeApplication(info);
    describeDevice(info);
    describeFolders(info);
    describeScreen(info.graphicsDeviceInfo, fallbackDpi);
    return info;
}

}  // namespace zarvo::bridge
