/*
 * Forwards each message to the engine's log function of the same level, always as the argument of
 * a fixed "%s", so percent signs in it are harmless.
 */
#include "bridge/ZVLogger.h"

#include <memory>
#include <string>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::bridge {

void ZVLogger::load() {
    registered().set(std::make_shared<const ZVLogger>());
}

Registered<ZVLoggerProtocol>& ZVLogger::registered() {
    // Built on the first call, so a `load` that runs during static initialisation still finds it
    // constructed.
    static Registered<ZVLoggerProtocol> logger;
    return logger;
}

void ZVLogger::logDebug(const std::string& text) const {
    common::log2Debug(common::kApiTag, "%s", common::LogText(text).c_str());
}

void ZVLogger::logInfo(const std::string& text) const {
    common::log2Info(common::kApiTag, "%s", common::LogText(text).c_str());
}

void ZVLogger::logWarn(const std::string& text) const {
    common::log2Warn(common::kApiTag, "%s", common::LogText(text).c_str());
}

void ZVLogger::logError(const std::string& text) const {
    common::log2Error(common::kApiTag, "%s", common::LogText(text).c_str());
}

}  // namespace zarvo::bridge
