#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo::common {

/// How `LogText` shows a text.
struct LogTextForm {
    /// In double quotes, with a quote and a backslash inside written out.
    bool quoted = false;
    /// Shows about this many bytes, cut at the end of a character and followed by "...".
    std::size_t shownBytes = std::string_view::npos;
};

/// A text that the engine did not make (a host's ID or name, a server's content, an address) as a
/// log line shows it: a line break, a carriage return and a tab as \n, \r and \t, every other
/// control character (a zero byte among them) and each byte that is no UTF-8 as \xNN, so that
/// the line goes on past them and stays one line. Any thread.
[[nodiscard]] std::string LogText(std::string_view text, LogTextForm form = {});

}  // namespace zarvo::common
