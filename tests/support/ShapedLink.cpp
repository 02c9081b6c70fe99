/*
 * Relays TCP connections on a loopback port to a server on the same machine, and passes the
 * server's bytes on to the client in pieces whose size, pace, pause and cut follow the current
 * shape. What the client sends goes through unshaped. One thread runs the sockets and timers, so a
 * connection's state needs no lock. Calls from other threads either post a task to that thread and
 * wait for it, or use the locked shape and the atomic counters. An outage closes the listening
 * port and the connections, and ending it listens again on the same port.
 */
#include "tests/support/ShapedLink.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace zarvo::test {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBufferSize = 16 << 10;
/// The server's bytes that a connection holds before it reads no more of them.
constexpr std::size_t kMostHeld = 256 << 10;

/// One client's connection and the one to the server that it stands for. Lives in its handlers,
/// on the link's thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using ShapeSource = std::function<LinkShape()>;

    Connection(asio::io_context& io, tcp::socket client, ShapeSource shape)
        : _client(std::move(client)), _server(io), _timer(io), _shape(std::move(shape)) {}

    // Reading starts once the server has accepted; until then the client's bytes wait in its
    // socket. If the server can't be reached, the client's connection is closed.
    void start(int serverPort) {
        const tcp::endpoint server(asio::ip::address_v4::loopback(),
                                   static_cast<unsigned short>(serverPort));
        _server.async_connect(server, [self = shared_from_this()](std::error_code error) {
            if (error) return self->close();
            self->_readClient();
            self->_readServer();
        });
    }

    void close() {
        // Closing makes pending operations finish with an error, and their handlers may call this
        // again, so only the first call acts. Once those handlers are gone, nothing owns the
        // connection and it is destroyed.
        if (std::exchange(_closed, true)) return;
        std::error_code ignored;
        _client.close(ignored);
        _server.close(ignored);
        _timer.cancel();
    }

private:
    // The next read begins only after the write has finished, since both use the same buffer.
    void _readClient() {
        _client.async_read_some(asio::buffer(_fromClient),
                                [self = shared_from_this()](std::error_code error, std::size_t n) {
                                    if (error || self->_closed) return self->close();
                                    // What the server sends next is the answer to this.
                                    self->_answerOffset = 0;
                                    self->_pausedThisAnswer = false;
                                    asio::async_write(self->_server,
                                                      asio::buffer(self->_fromClient, n),
                                                      [self](std::error_code error, std::size_t) {
                                                          if (error) return self->close();
                                                          self->_readClient();
                                                      });
                                });
    }

    void _readServer() {
        _reading = true;
        _server.async_read_some(asio::buffer(_fromServer),
                                [self = shared_from_this()](std::error_code error, std::size_t n) {
                                    self->_reading = false;
                                    if (self->_closed) return;
                                    if (error) {
                                        // An end or error on the server's side doesn't close the
                                        // client yet: the held bytes still go out at the shaped
                                        // pace, and _sendNext closes when none are left.
                                        self->_serverEnded = true;
                                    } else {
                                        self->_held.append(self->_fromServer.data(), n);
                                        // The limit is checked before a read, so up to one buffer
                                        // more can be held: just under 256 KiB plus 16 KiB.
                                        if (self->_held.size() < kMostHeld) self->_readServer();
                                    }
                                    // While a piece is being written or a wait is running,
                                    // _sending stays true, and that chain picks up the new bytes
                                    // itself. Starting a second one would overwrite _piece during
                                    // its write.
                                    if (!self->_sending) self->_sendNext();
                                });
    }

    void _waitUntil(Clock::time_point when) {
        _timer.expires_at(when);
        _timer.async_wait([self = shared_from_this()](std::error_code error) {
            if (error || self->_closed) return;
            self->_sendNext();
        });
    }

    void _sendNext() {
        if (_closed) return;
        if (_held.empty()) {
            _sending = false;
            if (_serverEnded) close();
            return;
        }
        _sending = true;
        // Fetched anew for each attempt, so a changed shape also reaches connections that are
        // already open.
        const LinkShape shape = _shape();
        std::size_t length = _held.size();
        if (shape.pieceSize) length = std::min(length, shape.pieceSize);
        if (shape.pauseAt && !_pausedThisAnswer) {
            // With a pause at 1000 and 1500 bytes held, the first piece is cut to 1000, the offset
            // then equals 1000 and the wait begins, and afterwards the remaining 500 go out.
            // Returning here also keeps the subtraction below from wrapping around.
            if (_answerOffset >= *shape.pauseAt) {
                _pausedThisAnswer = true;
                return _waitUntil(Clock::now() + shape.pauseFor);
            }
            length = std::min(length, *shape.pauseAt - _answerOffset);
        }
        if (shape.cutAfter) {
            // Counts over the whole connection, not per answer. With a cut after 1000 and pieces
            // of 300, it passes 300, 300, 300 and 100, then closes when there is more to send.
            if (_passed >= *shape.cutAfter) return close();
            length = std::min(length, *shape.cutAfter - _passed);
        }
        const auto now = Clock::now();
        // After the wait _sendNext starts over, so length and limits are worked out again from the
        // bytes and shape of that moment.
        if (now < _nextPieceAt) return _waitUntil(_nextPieceAt);

        _nextPieceAt = now + shape.interval;
        if (shape.bytesPerSecond) {
            // The longer of interval and transfer time counts, not their sum: 5000 bytes at 10000
            // per second take 500000 microseconds, so an interval of 100 ms changes nothing.
            const auto transfer =
                std::chrono::microseconds(length * 1'000'000 / shape.bytesPerSecond);
            _nextPieceAt = std::max(_nextPieceAt, now + transfer);
        }
        // The write doesn't copy its buffer, and _held may grow and move while it runs, so the
        // piece needs a string of its own.
        _piece = _held.substr(0, length);
        _held.erase(0, length);
        asio::async_write(
            _client, asio::buffer(_piece),
            [self = shared_from_this()](std::error_code error, std::size_t length) {
                if (error) return self->close();
                self->_answerOffset += length;
                self->_passed += length;
                // Resumes reading if a full _held had stopped it; the _reading check keeps two
                // reads from sharing _fromServer.
                if (!self->_reading && !self->_serverEnded && self->_held.size() < kMostHeld) {
                    self->_readServer();
                }
                self->_sendNext();
            });
    }

    tcp::socket _client;
    tcp::socket _server;
    asio::steady_timer _timer;
    const ShapeSource _shape;

    std::array<char, kBufferSize> _fromClient{};
    std::array<char, kBufferSize> _fromServer{};
    /// The server's bytes that have not gone on yet.
    std::string _held;
    std::string _piece;
    bool _reading = false;
    bool _sending = false;
    bool _serverEnded = false;
    bool _closed = false;
    std::size_t _answerOffset = 0;
    bool _pausedThisAnswer = false;
    std::size_t _passed = 0;
    Clock::time_point _nextPieceAt{};
};

}  // namespace

class ShapedLink::Service {
public:
    Service(int serverPort, LinkShape shape, int port)
        : _serverPort(serverPort), _port(port), _shape(shape) {
        // Listens before the thread exists, so a failure reaches the caller as an exception with
        // no thread left to join.
        _listen();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Service() {
        _onThread([this] { _closeAll(); });
        _work.reset();
        _io.stop();
        _thread.join();
    }

    void setShape(const LinkShape& shape) {
        const std::scoped_lock lock(_mutex);
        _shape = shape;
    }

    LinkShape shape() const {
        const std::scoped_lock lock(_mutex);
        return _shape;
    }

    /// Waits until it is done, so that a connection made after the call finds the port closed.
    void startOutage() {
        _onThread([this] { _closeAll(); });
    }

    void endOutage() {
        _onThread([this] {
            if (!_acceptor.is_open()) _listen();
        });
    }

    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] std::size_t connectionCount() const { return _accepted; }

private:
    // The task and promise are captured by reference, which holds because the caller blocks until
    // the task is done. Calling this on the link's own thread would wait forever.
    void _onThread(std::function<void()> task) {
        std::promise<void> done;
        asio::post(_io, [&] {
            task();
            done.set_value();
        });
        done.get_future().wait();
    }

    void _listen() {
        const tcp::endpoint endpoint(asio::ip::address_v4::loopback(),
                                     static_cast<unsigned short>(_port));
        try {
            _acceptor.open(endpoint.protocol());
            // Lets the port be bound again after an outage while old connections on it still
            // linger in the system.
            _acceptor.set_option(tcp::acceptor::reuse_address(true));
            _acceptor.bind(endpoint);
            _acceptor.listen();
        } catch (const std::system_error& error) {
            std::error_code ignored;
            _acceptor.close(ignored);
            throw std::runtime_error("the link cannot listen on port " + std::to_string(_port) +
                                     ": " + error.what());
        }
        // For port 0 the system picks a free one; storing it makes a later _listen reopen that
        // same port.
        _port = _acceptor.local_endpoint().port();
        _accept();
    }

    void _accept() {
        _acceptor.async_accept([this](std::error_code error, tcp::socket client) {
            // Closing the acceptor ends the chain here; _listen starts a new one.
            if (error) return;
            ++_accepted;
            auto connection =
                std::make_shared<Connection>(_io, std::move(client), [this] { return shape(); });
            std::erase_if(_connections, [](const auto& held) { return held.expired(); });
            _connections.push_back(connection);
            connection->start(_serverPort);
            _accept();
        });
    }

    void _closeAll() {
        std::error_code ignored;
        _acceptor.close(ignored);
        for (const auto& held : _connections) {
            if (const auto connection = held.lock()) connection->close();
        }
        _connections.clear();
    }

    asio::io_context _io;
    // Keeps run() from returning during an outage, when nothing may be pending; otherwise
    // endOutage would post a task that never runs.
    asio::executor_work_guard<asio::io_context::executor_type> _work{_io.get_executor()};
    tcp::acceptor _acceptor{_io};
    const int _serverPort;
    std::atomic<int> _port;
    std::atomic<std::size_t> _accepted = 0;
    mutable std::mutex _mutex;
    LinkShape _shape;
    // Weak, because handlers own the connections; expired entries are dropped at each accept.
    std::vector<std::weak_ptr<Connection>> _connections;
    std::thread _thread;
};

ShapedLink::ShapedLink(int serverPort, LinkShape shape, int port)
    : _service(std::make_unique<Service>(serverPort, shape, port)) {}

// Defined here, where Service is a complete type, as unique_ptr needs to delete it.
ShapedLink::~ShapedLink() = default;

void ShapedLink::setShape(const LinkShape& shape) {
    _service->setShape(shape);
}

void ShapedLink::startOutage() {
    _service->startOutage();
}

void ShapedLink::endOutage() {
    _service->endOutage();
}

int ShapedLink::port() const {
    return _service->port();
}

std::string ShapedLink::authority() const {
    return "localhost:" + std::to_string(port());
}

std::size_t ShapedLink::connectionCount() const {
    return _service->connectionCount();
}

}  // namespace zarvo::test
