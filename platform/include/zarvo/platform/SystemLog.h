#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <string_view>

namespace zarvo::platform {

enum class LogLevel { info = 0, warning = 1, error = 2 };

/// Receives every line that the library logs, such as "[E][XfwCore] no view configuration from
/// ...", without a line break. It is called from whichever thread logs, one call at a time, and
/// must not call into the library: a line that such a call logs goes to standard error instead.
using LogHandler = std::function<void(LogLevel level, std::string_view line)>;

/// Sends the library's log to `handler` instead of standard error; an empty handler sends it back.
/// Any thread.
void setLogHandler(LogHandler handler);

}  // namespace zarvo::platform

#pragma GCC visibility pop
