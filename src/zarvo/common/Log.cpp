/*
 * Formats each line on the caller's stack and sends it to standard output while the debug console
 * is on, else to the sink, else to standard error. One mutex guards the sink and the error texts
 * already written; a second lets the sink run one line at a time. A line copies the sink's pointer
 * before calling it, so a sink replaced meanwhile lives until that call ends.
 */
#include "zarvo/common/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace zarvo::common {
namespace {

constexpr std::size_t kMessageSize = 2000;
// Holds the severity, a tag cut at 100 characters and the brackets, 106 characters at most, so a
// message of full length is not cut again.
constexpr std::size_t kPrefixSize = 128;

std::atomic<int> g_logLevel{300};
std::atomic<bool> debugConsole{false};

struct LogState {
    /// Guards the sink and the error lines written.
    std::mutex mutex;
    /// Lets the sink be called one line at a time, without holding `mutex`, so that it may replace
    /// itself.
    std::mutex sinkCall;
    std::shared_ptr<const LogSink> sink;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> errorLogs;
};

/// Whether this thread is inside the sink: a line it logs there goes to standard error, since the
/// sink waits for itself.
thread_local bool insideSink = false;

class InsideSink {
public:
    InsideSink() { insideSink = true; }
    ~InsideSink() { insideSink = false; }
    InsideSink(const InsideSink&) = delete;
    InsideSink& operator=(const InsideSink&) = delete;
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
    // A failed format leaves the buffer unspecified, so it is emptied and the line goes out with
    // its prefix alone.
    if (std::vsnprintf(message, sizeof message, format, arguments) < 0) message[0] = '\0';
    char line[kPrefixSize + kMessageSize];
    std::snprintf(line, sizeof line, "[%c][%.100s] %s", letterOf(severity), tag, message);

    if (debugConsole) {
        std::printf("%s\n", line);
        return;
    }
    std::shared_ptr<const LogSink> sink;
    if (!insideSink) {
        const std::lock_guard guard(state().mutex);
        sink = state().sink;
    }
    if (!sink) {
        std::fprintf(stderr, "%s\n", line);
        return;
    }
    const std::lock_guard call(state().sinkCall);
    // Clears the flag even if the sink throws; otherwise this thread's later lines would all go to
    // standard error.
    const InsideSink inside;
    (*sink)(severity, line);
}

bool isFirstOccurrence(std::string_view message) {
    const std::lock_guard guard(state().mutex);
    auto& written = state().errorLogs;
    // The lookup comes first so that a repeated text allocates nothing. Texts are never removed,
    // so one with a changing number in it counts as new each time.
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
    // The mutex is free again by now, which matters because writeLine() takes it too.
    if (isFirstOccurrence(message)) log2Error(kCoreTag, "%s", message);
}

void setUseDebugConsole(bool use) {
    debugConsole = use;
}

bool usesDebugConsole() {
    return debugConsole;
}

LogSink setLogSink(LogSink sink) {
    // An empty function becomes a null pointer, which is what writeLine() tests for.
    auto next = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    // Declared outside the locked block so that the old sink is never destroyed while the mutex is
    // held.
    std::shared_ptr<const LogSink> previous;
    {
        const std::lock_guard guard(state().mutex);
        previous = std::exchange(state().sink, std::move(next));
    }
    return previous ? *previous : LogSink{};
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
