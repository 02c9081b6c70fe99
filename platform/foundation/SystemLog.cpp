/*
 * Passes the library's log lines to the handler of the host, translating each severity on the way.
 */
#include "zarvo/platform/SystemLog.h"

#include <utility>

#include "zarvo/common/Log.h"

namespace zarvo::platform {
namespace {

LogLevel levelOf(common::LogSeverity severity) {
    switch (severity) {
        case common::LogSeverity::Info: return LogLevel::info;
        case common::LogSeverity::Warning: return LogLevel::warning;
        case common::LogSeverity::Error: break;
    }
    return LogLevel::error;
}

}  // namespace

void setLogHandler(LogHandler handler) {
    // An empty handler clears the sink; wrapped in the lambda below, it would throw at the first
    // line logged.
    if (!handler) {
        common::setLogSink({});
        return;
    }
    common::setLogSink(
        [handler = std::move(handler)](common::LogSeverity severity, std::string_view line) {
            handler(levelOf(severity), line);
        });
}

}  // namespace zarvo::platform
