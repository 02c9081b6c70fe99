#include "interface/module/Logger.h"

#include <utility>

#include "bridge/ZVLogger.h"
#include "interface/module/Registered.h"

namespace zarvo::openapi {
namespace {

Registered<bridge::ZVLoggerProtocol>& registered() {
    static Registered<bridge::ZVLoggerProtocol> logger;
    return logger;
}

}  // namespace

void Logger::registerType(std::shared_ptr<const bridge::ZVLoggerProtocol> type) {
    registered().set(std::move(type));
}

std::shared_ptr<const bridge::ZVLoggerProtocol> Logger::type() {
    return registered().get(&bridge::ZVLogger::load);
}

}  // namespace zarvo::openapi
