/*
 * Parses a response piece by piece, however the network cuts it up. Feed takes bytes from the
 * front as lines or as body data, depending on the stage, and moves from the status line through
 * the headers and the body to completion. An unfinished line waits in _line and the outstanding
 * length in _missing, so the next call carries on where the last one stopped. HttpClientBase
 * treats a false as final and makes a new parser for each attempt.
 */
#include "zarvo/base/io/net/HttpResponseParser.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>
#include <utility>

namespace zarvo::base::io::net {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";
/// A declared length is only a claim, so no more than this is set aside before it arrives.
constexpr std::size_t kMaxReservation = 1 << 20;
// Keeps a body that arrives in small pieces from being moved to a new buffer for each of them.
constexpr std::size_t kLeastGrowth = 16 << 10;
/// A status code has three digits; more of a malformed one would only lengthen the log.
constexpr std::size_t kStatusCodeLength = 3;
/// What a body may hold when nobody says: as much as a ByteArray can.
constexpr std::uint32_t kUnlimited = std::numeric_limits<std::uint32_t>::max();

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The trimmed texts before and after the first separator.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    // Only the first separator counts, so the colons in the time of a date header stay in its
    // value.
    const auto position = text.find(separator);
    if (position == std::string_view::npos) return {Trim(text), {}};
    return {Trim(text.substr(0, position)), Trim(text.substr(position + 1))};
}

// Only the first text is folded, so the name must be given in lower case.
bool IsNamed(std::string_view text, std::string_view lowerCaseName) {
    return std::ranges::equal(text, lowerCaseName, [](char given, char wanted) {
        return (given >= 'A' && given <= 'Z' ? given - 'A' + 'a' : given) == wanted;
    });
}

/// A text of digits only, whose value does not pass the limit.
std::optional<std::size_t> ParseSize(std::string_view text, int base, std::size_t limit) {
    std::size_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // An empty text, a sign, a "0x" or an overflow fails here, as does anything left over behind
    // the digits.
    if (error != std::errc{} || stop != end || value > limit) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseDate(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // The names of days and months are English, whatever the program's locale.
    stream.imbue(std::locale::classic());
    std::tm time{};
    time.tm_sec = -1;  // get_time does not fail on a text that merely ends early.
    stream >> std::get_time(&time, "%a, %d %b %Y %H:%M:%S");
    if (stream.fail() || time.tm_sec < 0) return std::nullopt;

    // The disk cache stores -1 for "no date", which no real date may equal.
    const std::int64_t seconds = ::timegm(&time);
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

// For "public, max-age=60" the first round drops "public" and the second returns 60. A max-age
// whose value cannot be read gives 0, whereas a missing one gives nothing.
std::optional<std::int64_t> ParseMaxAge(std::string_view directives) {
    while (!directives.empty()) {
        const auto [directive, rest] = Split(directives, ',');
        if (const auto [name, value] = Split(directive, '='); IsNamed(name, "max-age")) {
            std::int64_t seconds = 0;
            std::from_chars(value.data(), value.data() + value.size(), seconds);
            return seconds;
        }
        directives = rest;
    }
    return std::nullopt;
}

}  // namespace

HttpResponseParser::HttpResponseParser(std::uint32_t maxBodyLength)
    : _maxBodyLength(maxBodyLength != 0 ? maxBodyLength : kUnlimited) {}

std::shared_ptr<container::ByteArray> HttpResponseParser::takeBody() {
    // An empty array takes the body's place, so the parser still has one. The position is set back
    // because appending left it at the end.
    auto body = std::exchange(_body, std::make_shared<container::ByteArray>());
    body->setPosition(0);
    return body;
}

bool HttpResponseParser::feed(std::string_view bytes) {
    while (!bytes.empty() && _stage != Stage::Complete) {
        if (!(_expectsLine() ? _readLine(bytes) : _readData(bytes))) return false;
    }
    // What remains after completion decides whether the connection can be used again. For chunks
    // that must be just the blank line behind the last size line; if it comes in a later read, the
    // end does not count as clean.
    _endedCleanly = _head.chunked ? bytes == kLineEnd : bytes.empty();
    return true;
}

bool HttpResponseParser::finish() {
    // A value in _missing means that declared bytes are still due, so the close came too early.
    if (_stage != Stage::Body || _head.chunked || _missing) return false;
    _stage = Stage::Complete;
    _endedCleanly = false;
    return true;
}

bool HttpResponseParser::_expectsLine() const {
    return _stage != Stage::Body || (_head.chunked && _chunkPart != ChunkPart::Data);
}

bool HttpResponseParser::_readLine(std::string_view& bytes) {
    const auto end = bytes.find('\n');
    const bool whole = end != std::string_view::npos;
    // "HTTP/1.1 2" and then "00 OK" with its line end are joined here before anything is parsed.
    _line += bytes.substr(0, end);
    bytes.remove_prefix(whole ? end + 1 : bytes.size());
    // Tested before the line is whole, so a line that never ends cannot grow without bound. Chunk
    // size lines fall under it too.
    if (_head.byteCount + _line.size() > kMaxHeadSize) return false;
    if (!whole) return true;

    std::string line = std::exchange(_line, {});
    if (line.ends_with('\r')) line.pop_back();
    switch (_stage) {
        case Stage::StatusLine: return _parseStatusLine(line);
        case Stage::Headers: return _parseHeader(line);
        default: return _parseChunkLine(line);
    }
}

bool HttpResponseParser::_readData(std::string_view& bytes) {
    // Without a declared length everything is body. Otherwise bytes beyond _missing stay for the
    // caller's loop.
    const std::string_view data = bytes.substr(0, _missing.value_or(bytes.size()));
    if (!_append(data)) return false;
    bytes.remove_prefix(data.size());

    if (!_missing) return true;
    *_missing -= data.size();
    if (*_missing > 0) return true;
    if (_head.chunked) {
        _chunkPart = ChunkPart::DataEnd;
    } else {
        _stage = Stage::Complete;
    }
    return true;
}

bool HttpResponseParser::_parseStatusLine(std::string_view line) {
    const auto [version, rest] = Split(line, ' ');
    const std::string_view status = Split(rest, ' ').first;
    // The status is kept even when it is refused, so that the client can name it in its reason.
    if (version.starts_with("HTTP/")) _head.status = status.substr(0, kStatusCodeLength);
    // Other answers, redirections among them, bring nothing that may be shown or stored.
    if (!version.starts_with("HTTP/") || status != "200") return false;
    _stage = Stage::Headers;
    return true;
}

bool HttpResponseParser::_parseHeader(std::string_view line) {
    if (line.empty()) {
        _beginBody();
        return true;
    }
    _head.byteCount += static_cast<std::uint32_t>(line.size() + 1);

    const auto [name, value] = Split(line, ':');
    if (IsNamed(name, "content-length")) {
        const auto length = ParseSize(value, 10, kUnlimited);
        // A repeated length is accepted only if it agrees with the first.
        if (!length || _head.contentLength.value_or(*length) != *length) return false;
        // Stored before the limit is tested, so that the client can report the announced number.
        _head.contentLength = length;
        if (!_fits(*length)) return false;
    } else if (IsNamed(name, "connection")) {
        _head.keepAlive = value == "keep-alive";
    } else if (IsNamed(name, "transfer-encoding")) {
        _head.chunked = _head.chunked || value.find("chunked") != std::string_view::npos;
    } else if (IsNamed(name, "last-modified")) {
        _head.lastModified = ParseDate(value);
    } else if (IsNamed(name, "cache-control")) {
        _head.maxAge = ParseMaxAge(value).value_or(_head.maxAge);
    }
    return true;
}

bool HttpResponseParser::_parseChunkLine(std::string_view line) {
    // A chunk's data must be followed by an empty line before the next size.
    if (_chunkPart == ChunkPart::DataEnd) {
        _chunkPart = ChunkPart::Size;
        return line.empty();
    }
    // "1a;name=x" gives 26, as whatever follows the semicolon is ignored. A size of 0 ends the
    // body.
    _missing = ParseSize(Split(line, ';').first, 16, kUnlimited);
    if (!_missing || !_fits(*_missing)) return false;
    _chunkPart = ChunkPart::Data;
    if (*_missing == 0) _stage = Stage::Complete;
    return true;
}

void HttpResponseParser::_beginBody() {
    // Chunks take precedence over a declared length; _missing then stays empty until the first
    // size line. An empty value is not equal to 0, so the stage below becomes Body.
    if (!_head.chunked) _missing = _head.contentLength;
    _stage = _missing == 0u ? Stage::Complete : Stage::Body;
    _body->invalidateBufferSize(std::min(_missing.value_or(0), kMaxReservation));
}

bool HttpResponseParser::_fits(std::size_t length) {
    // The subtraction cannot wrap, because nothing is appended that does not fit. With a limit of
    // 100 and 90 bytes held, 10 more fit and 11 do not.
    _tooLong = length > _maxBodyLength - _body->getLength();
    return !_tooLong;
}

bool HttpResponseParser::_append(std::string_view data) {
    if (!_fits(data.size())) return false;
    container::ByteArray& body = *_body;
    const std::size_t needed = body.getLength() + data.size();
    if (needed > body.getCapacity()) {
        // Doubling keeps the copies of a growing body to about its length in all.
        const std::size_t doubled = std::max<std::size_t>(2 * body.getCapacity(), kLeastGrowth);
        // The cap cannot cut into what is needed, which _fits has already held to the limit. With
        // a capacity of 16384 and 16385 bytes needed, the new capacity is 32768, or the limit if
        // that is lower.
        const std::size_t capacity =
            std::min<std::size_t>(std::max(needed, doubled), _maxBodyLength);
        body.invalidateBufferSize(capacity - body.getLength());
    }
    body.setPosition(body.getLength());
    body.writeBuffer(data.data(), data.size());
    return true;
}

}  // namespace zarvo::base::io::net
