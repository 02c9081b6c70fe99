#pragma once

#include <string>

#include "bridge/module/Registered.h"
#include "bridge/protocol/ZVLoggerProtocol.h"

namespace zarvo::bridge {

/// Writes the public interface's messages to the engine's log under the bridge's tag, as text and
/// never as a format. Debug lines produce nothing. Any thread.
class ZVLogger final : public ZVLoggerProtocol {
public:
    /// Registers this logger with the public interface, in place of any earlier one.
    static void load();

    /// The logger of the public interface, which `load` fills.
    static Registered<ZVLoggerProtocol>& registered();

    void logDebug(const std::string& text) const override;
    void logInfo(const std::string& text) const override;
    void logWarn(const std::string& text) const override;
    void logError(const std::string& text) const override;
};

}  // namespace zarvo::bridge
