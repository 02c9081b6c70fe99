#pragma once

#include <functional>
#include <string_view>

namespace zarvo::common {

inline constexpr const char* kCoreTag = "XfwCore";  ///< The engine's log tag.
inline constexpr const char* kApiTag = "API";       ///< The bridge's log tag.

// Any thread may log. A message keeps at most 1999 characters. Text from outside is passed as an
// argument, never as the format.
[[gnu::format(printf, 2, 3)]] void log2Info(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log2Warn(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void log2Error(const char* tag, const char* format, ...);

// These produce nothing.
[[gnu::format(printf, 2, 3)]] inline void log2Debug(const char*, const char*, ...) {}
[[gnu::format(printf, 2, 3)]] inline void log2Trace(const char*, const char*, ...) {}
[[gnu::format(printf, 2, 3)]] inline void log2Profile(const char*, const char*, ...) {}

/// Logs an error the first time this exact text is given: for errors that recur every frame.
void logErrorOnce(const char* message);

/// Sends lines to standard output instead of the sink.
void setUseDebugConsole(bool use);
/// Whether the debug console is on. Standard output belongs to the host otherwise, so nothing of
/// the library may be written there.
bool usesDebugConsole();

enum class LogSeverity { Info, Warning, Error };

/// Receives each line, such as "[W][XfwCore] text", without a line break. Calls never overlap.
/// It must not log.
using LogSink = std::function<void(LogSeverity severity, std::string_view line)>;

/// Replaces the sink and returns the previous one. An empty sink stands for standard error, and so
/// does the sink itself for the lines logged inside it. Any thread, also inside the sink.
LogSink setLogSink(LogSink sink);

/// A process-wide level for callers to consult. The functions above ignore it.
class LogUtils {
public:
    static void SetLogLevel(int level);
    [[nodiscard]] static int GetLogLevel();
    [[nodiscard]] static bool IsEnabled(int level);
};

}  // namespace zarvo::common
