#pragma once

#include <string>

#include "zarvo/common/Log.h"

namespace zarvo::bridge {

/// Writes the public interface's messages to the engine's log, as text and never as a format.
class ZVLogger {
public:
    ZVLogger() = delete;

    static void logDebug(const std::string& text) {
        common::log2Debug(common::kApiTag, "%s", text.c_str());
    }
    static void logInfo(const std::string& text) {
        common::log2Info(common::kApiTag, "%s", text.c_str());
    }
    static void logWarn(const std::string& text) {
        common::log2Warn(common::kApiTag, "%s", text.c_str());
    }
    static void logError(const std::string& text) {
        common::log2Error(common::kApiTag, "%s", text.c_str());
    }
};

}  // namespace zarvo::bridge
