#pragma once

#include <string>

namespace zarvo::bridge {

/// The log that the public interface writes its messages to. A message is text, never a format.
/// Implementations may be called on any thread.
class ZVLoggerProtocol {
public:
    virtual ~ZVLoggerProtocol() = default;

    virtual void logDebug(const std::string& text) const = 0;
    virtual void logInfo(const std::string& text) const = 0;
    virtual void logWarn(const std::string& text) const = 0;
    virtual void logError(const std::string& text) const = 0;
};

}  // namespace zarvo::bridge
