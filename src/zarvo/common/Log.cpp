#include "zarvo/common/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace zarvo::common {
namespace {

constexpr std::size_t kMessageSize = 2000;
constexpr std::size_t kPrefixSize = 128;

std::atomic<int> g_logLevel{300};
std::atomic<bool> debugConsole{false};

struct LogState {
    std::mutex mutex;
    LogSink sink;
    std::set<std::string, std::less<>> errorLogs;
};

LogState& state() {
    // Never destroyed, because the destructors of other statics log.
    static auto& instance = *new LogState;
    return instance;
}

char letterOf(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return 'I';
        case LogSeverity::Warning: return 'W';
        case LogSeverity::Error: break;
    }
    return 'E';
}

[[gnu::format(printf, 3, 0)]] void writeLine(LogSeverity severity, const char* tag,
                                             const char* format, std::va_list arguments) {
    char message[kMessageSize];
    if (std::vsnprintf(message, sizeof message, format, arguments) < 0) message[0] = '\0';
    char line[kPrefixSize + kMessageSize];
    std::snprintf(line, sizeof line, "[%c][%.100s] %s", letterOf(severity), tag, message);

    if (debugConsole) {
        std::printf("%s\n", line);
        return;
    }
    const std::lock_guard guard(state().mutex);
    if (state().sink) {
        state().sink(severity, line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

bool isFirstOccurrence(std::string_view message) {
    const std::lock_guard guard(state().mutex);
    auto& written = state().errorLogs;
    return !written.contains(message) && written.emplace(message).second;
}

}  // namespace

void log2Info(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(LogSeverity::Info, tag, format, arguments);
    va_end(arguments);
}

void log2Warn(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(LogSeverity::Warning, tag, format, arguments);
    va_end(arguments);
}

void log2Error(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(LogSeverity::Error, tag, format, arguments);
    va_end(arguments);
}

void logErrorOnce(const char* message) {
    if (isFirstOccurrence(message)) log2Error(kCoreTag, "%s", message);
}

void setUseDebugConsole(bool use) {
    debugConsole = use;
}

bool usesDebugConsole() {
    return debugConsole;
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard guard(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void LogUtils::SetLogLevel(int level) {
    g_logLevel = level;
}

int LogUtils::GetLogLevel() {
    return g_logLevel;
}

bool LogUtils::IsEnabled(int level) {
    return level >= g_logLevel;
}

}  // namespace zarvo::common
