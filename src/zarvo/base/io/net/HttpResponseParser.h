#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::io::net {

/// The headers of a response that the client acts on.
struct HttpResponseHead {
    std::optional<std::size_t> contentLength{};
    bool chunked = false;
    std::optional<bool> keepAlive{};             ///< Absent without a Connection header.
    std::optional<std::int64_t> lastModified{};  ///< Seconds since the epoch.
    std::int64_t maxAge = 1;                     ///< Seconds.
    std::uint32_t byteCount = 0;
    /// The status code of the status line, such as "404"; empty until one came.
    std::string status{};
};

/// Reads one HTTP/1.1 response from bytes that may be cut anywhere. Knows nothing of sockets.
class HttpResponseParser {
public:
    enum class Stage { StatusLine, Headers, Body, Complete };

    static constexpr std::size_t kMaxHeadSize = 256 << 10;

    /// A body that would pass `maxBodyLength` bytes is refused as soon as that shows.
    HttpResponseParser() : HttpResponseParser(0) {}
    explicit HttpResponseParser(std::uint32_t maxBodyLength);

    /// False when the bytes are malformed, the status is not 200, or the body passes the limit.
    /// The stage then tells where, and the parser is of no further use.
    [[nodiscard]] bool feed(std::string_view bytes);

    /// Reports the end of the stream. True when the body was one that ends with it.
    [[nodiscard]] bool finish();

    [[nodiscard]] Stage stage() const { return _stage; }
    [[nodiscard]] const HttpResponseHead& head() const { return _head; }
    /// The body so far, without chunk framing.
    [[nodiscard]] std::string_view body() const { return _body ? _body->text() : ""; }
    /// Hands over the body, at position 0, without copying it. The parser keeps none.
    [[nodiscard]] std::shared_ptr<container::ByteArray> takeBody();
    /// Whether the body was refused because it passes the limit.
    [[nodiscard]] bool isTooLong() const { return _tooLong; }

    /// Whether the bytes stopped exactly where the response ends. If not, the rest would be taken
    /// for the next response, and the connection must not be used again.
    [[nodiscard]] bool endedCleanly() const { return _stage == Stage::Complete && _endedCleanly; }

private:
    enum class ChunkPart { Size, Data, DataEnd };

    bool _expectsLine() const;
    bool _readLine(std::string_view& bytes);
    bool _readData(std::string_view& bytes);
    bool _parseStatusLine(std::string_view line);
    bool _parseHeader(std::string_view line);
    bool _parseChunkLine(std::string_view line);
    void _beginBody();
    bool _append(std::string_view data);
    /// Whether `length` more bytes of body stay within the limit; notes it when not.
    bool _fits(std::size_t length);

    std::uint32_t _maxBodyLength;

    Stage _stage = Stage::StatusLine;
    ChunkPart _chunkPart = ChunkPart::Size;
    HttpResponseHead _head;
    std::string _line;
    std::shared_ptr<container::ByteArray> _body = std::make_shared<container::ByteArray>();
    /// What is missing of the body or of the current chunk; absent when only closing ends it.
    std::optional<std::size_t> _missing;
    bool _endedCleanly = false;
    bool _tooLong = false;
};

}  // namespace zarvo::base::io::net
