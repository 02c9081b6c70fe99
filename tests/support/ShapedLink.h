#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace zarvo::test {

/// What a link does to the bytes that the server sends. The default passes them on as they come.
///
/// An answer is what the server sends after the client last sent something: the handshake's
/// reply, or the response to a request on a kept connection.
struct LinkShape {
    /// Bytes of a piece; 0 sends what has come in one piece.
    std::size_t pieceSize = 0;
    /// The least time from one piece to the next on a connection.
    std::chrono::milliseconds interval{0};
    /// The byte of every answer before which it waits `pauseFor`, once.
    std::optional<std::size_t> pauseAt{};
    std::chrono::milliseconds pauseFor{0};
    /// The most bytes a second on a connection; 0 for no cap.
    std::size_t bytesPerSecond = 0;
    /// A connection is cut after it has passed this many of the server's bytes.
    std::optional<std::size_t> cutAfter{};
};

/// A TCP link between clients and a server on this machine, which passes the bytes on as they
/// are (TLS included) and shapes what the server sends. It listens on an ephemeral port of
/// 127.0.0.1 and runs on a thread of its own, with real timers, from construction to destruction.
/// Its calls may come from any thread.
class ShapedLink {
public:
    /// Throws std::runtime_error when it cannot listen.
    explicit ShapedLink(int serverPort, LinkShape shape = {}, int port = 0);
    ~ShapedLink();
    ShapedLink(const ShapedLink&) = delete;
    ShapedLink& operator=(const ShapedLink&) = delete;

    /// Takes effect with the next piece.
    void setShape(const LinkShape& shape);

    /// Cuts every connection and refuses new ones until `endOutage`.
    void startOutage();
    void endOutage();

    [[nodiscard]] int port() const;
    /// Such as "localhost:40123".
    [[nodiscard]] std::string authority() const;
    /// How many connections the link has accepted so far.
    [[nodiscard]] std::size_t connectionCount() const;

private:
    class Service;
    std::unique_ptr<Service> _service;
};

}  // namespace zarvo::test
