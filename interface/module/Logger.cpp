#include "interface/module/Logger.h"

#include <utility>

#include "bridge/ZVLogger.h"

namespace zarvo::openapi {

void Logger::registerType(std::shared_ptr<const bridge::ZVLoggerProtocol> type) {
    bridge::ZVLogger::registered().set(std::move(type));
}

std::shared_ptr<const bridge::ZVLoggerProtocol> Logger::type() {
    return bridge::ZVLogger::registered().get(&bridge::ZVLogger::load);
}

}  // namespace zarvo::openapi
