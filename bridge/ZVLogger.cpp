#include "bridge/ZVLogger.h"

#include <memory>
#include <string>

#include "zarvo/common/Log.h"

namespace zarvo::bridge {
namespace {

/// The text with each zero byte written as the four characters \x00, so that the line goes on past
/// it.
std::string lineOf(const std::string& text) {
    if (text.find('\0') == std::string::npos) return text;
    std::string line;
    line.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\0') {
            line += "\\x00";
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

void ZVLogger::load() {
    registered().set(std::make_shared<const ZVLogger>());
}

Registered<ZVLoggerProtocol>& ZVLogger::registered() {
    static Registered<ZVLoggerProtocol> logger;
    return logger;
}

void ZVLogger::logDebug(const std::string& text) const {
    common::log2Debug(common::kApiTag, "%s", lineOf(text).c_str());
}

void ZVLogger::logInfo(const std::string& text) const {
    common::log2Info(common::kApiTag, "%s", lineOf(text).c_str());
}

void ZVLogger::logWarn(const std::string& text) const {
    common::log2Warn(common::kApiTag, "%s", lineOf(text).c_str());
}

void ZVLogger::logError(const std::string& text) const {
    common::log2Error(common::kApiTag, "%s", lineOf(text).c_str());
}

}  // namespace zarvo::bridge
