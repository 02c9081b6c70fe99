#pragma once

#include <memory>
#include <string>

#include "bridge/protocol/ZVLoggerProtocol.h"

namespace zarvo::openapi {

/// The logger that the bridge registers; every warning of the public interface goes to it.
/// Until one is registered, the first message registers the bridge's own. Any thread.
class Logger {
public:
    Logger() = delete;

    /// Replaces the registered logger.
    static void registerType(std::shared_ptr<const bridge::ZVLoggerProtocol> type);
    /// The registered logger.
    [[nodiscard]] static std::shared_ptr<const bridge::ZVLoggerProtocol> type();

    static void logWarn(const std::string& text) { type()->logWarn(text); }
};

}  // namespace zarvo::openapi
