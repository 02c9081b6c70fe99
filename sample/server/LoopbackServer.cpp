#include "sample/server/LoopbackServer.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <zlib.h>

namespace zarvo::sample {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr long kWriteBufferSize = 64 * 1024;

/// Why `address` gives no place to listen on, in the resolver's words.
std::string resolutionFault(const std::string& address) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const int fault = ::getaddrinfo(address.c_str(), nullptr, &hints, &found);
    if (found) ::freeaddrinfo(found);
    return fault != 0 ? std::string("the address ") + address + " does not resolve (" +
                            ::gai_strerror(fault) + ")"
                      : "no socket could be bound there";
}

/// The connection that this thread serves, which a dropped request closes.
thread_local socket_t tServedSocket = INVALID_SOCKET;
/// Flushes what this thread has written to its connection so far.
thread_local std::function<bool()> tFlushServed;

/// A kept connection occupies its thread, so a pool of fixed size would leave clients waiting.
/// A thread that has served a connection waits for the next one instead of ending, so threads are
/// made only while more connections are open at once than ever before. The leak checker misses
/// the stack and thread-local data of a thread whose id the kernel gave to an earlier thread of the
/// process, and a thread for every connection would soon be such a thread.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(connection));
        if (_waiting.size() > _idleCount) {
            _threads.emplace_back([this] { _serve(); });
        } else {
            _wake.notify_one();
        }
    }

    /// Waits for the connections that are open or waiting.
    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
        _threads.clear();
    }

private:
    void _serve() {
        pthread_setname_np(pthread_self(), LoopbackServer::kThreadName);
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idleCount;
            _wake.wait(lock, [this] { return !_waiting.empty() || _stopping; });
            --_idleCount;
            if (_waiting.empty()) return;
            std::function<void()> connection = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            connection();
            connection = nullptr;
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
    std::size_t _idleCount = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

/// An accepted socket, plain or under TLS. Writes are buffered so that the head of a response
/// never leaves without the start of its body, however busy the machine is.
class BufferedStream final : public httplib::Stream {
public:
    BufferedStream(socket_t socket, SSL_CTX* tls) : _socket(socket) {
        BIO* transport = BIO_new_socket(socket, BIO_NOCLOSE);
        if (tls) transport = BIO_push(_tls = BIO_new_ssl(tls, /*client=*/0), transport);
        _chain.reset(BIO_push(BIO_new(BIO_f_buffer()), transport), BIO_free_all);
        BIO_set_write_buffer_size(_chain.get(), kWriteBufferSize);
    }

    bool flush() { return BIO_flush(_chain.get()) == 1; }

    /// Whether the client resumed an earlier TLS session instead of a full handshake.
    bool resumedSession() const {
        SSL* ssl = nullptr;
        if (_tls) BIO_get_ssl(_tls, &ssl);
        return ssl && SSL_session_reused(ssl) == 1;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override {
        return BIO_read(_chain.get(), data, static_cast<int>(size));
    }
    ssize_t write(const char* data, size_t size) override {
        const int written = BIO_write(_chain.get(), data, static_cast<int>(size));
        return written > 0 ? written : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = kAddress; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = kAddress; }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
    BIO* _tls = nullptr;  ///< Within the chain.
    std::shared_ptr<BIO> _chain;
};

constexpr std::size_t kHostileBlock = 64 * 1024;
constexpr std::size_t kHugeBodyLength = 256u << 20;
constexpr std::size_t kBombBlock = 1u << 20;
constexpr std::size_t kBombBlocks = 1024;

/// A gzip stream of `kBombBlocks` blocks of zeros. After a full flush a block of zeros deflates
/// to the same bytes whatever came before, so one block stands for all but the first.
std::string MakeGzipBomb() {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(kBombBlock, '\0');
    const auto deflateBlock = [&](int flush) {
        std::string out(kBombBlock, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = flush == Z_FINISH ? 0 : static_cast<uInt>(zeros.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    std::string bomb = deflateBlock(Z_FULL_FLUSH);
    const std::string block = deflateBlock(Z_FULL_FLUSH);
    for (std::size_t i = 1; i < kBombBlocks; ++i) {
        bomb += block;
    }
    std::string end = deflateBlock(Z_FINISH);
    deflateEnd(&stream);

    // The trailer that the stream wrote counts two blocks, not all of them.
    const uLong blockChecksum = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), kBombBlock);
    uLong checksum = blockChecksum;
    for (std::size_t i = 1; i < kBombBlocks; ++i) {
        checksum = crc32_combine(checksum, blockChecksum, kBombBlock);
    }
    const std::uint32_t trailer[] = {static_cast<std::uint32_t>(checksum),
                                     static_cast<std::uint32_t>(kBombBlock * kBombBlocks)};
    end.replace(end.size() - sizeof(trailer), sizeof(trailer),
                reinterpret_cast<const char*>(trailer), sizeof(trailer));
    return bomb + end;
}

/// Blocks until the client of this thread's connection closes it or the server stops.
void HoldConnection() {
    pollfd held{.fd = tServedSocket, .events = POLLIN | POLLRDHUP, .revents = 0};
    while (::poll(&held, 1, -1) < 0 && errno == EINTR) {
    }
}

void PlayHostile(httplib::Response& out, Hostility hostility) {
    static const std::string block(kHostileBlock, 'h');
    const auto send = [](std::size_t length, httplib::DataSink& sink) {
        return sink.write(block.data(), std::min(length, block.size()));
    };
    if (hostility == Hostility::HugeBody || hostility == Hostility::EndlessChunks) out.body.clear();
    switch (hostility) {
        case Hostility::HugeBody:
            out.set_content_provider(
                kHugeBodyLength, "application/octet-stream",
                [send](std::size_t, std::size_t length, httplib::DataSink& sink) {
                    return send(length, sink);
                });
            break;
        case Hostility::EndlessChunks:
            out.set_chunked_content_provider(
                "application/octet-stream",
                [send](std::size_t, httplib::DataSink& sink) { return send(block.size(), sink); });
            break;
        case Hostility::GzipBomb: {
            static const std::string bomb = MakeGzipBomb();
            out.set_content(bomb, "application/octet-stream");
            break;
        }
        case Hostility::StalledBody: {
            const std::string body = std::exchange(out.body, {});
            out.set_content_provider(
                body.size() * 2, "application/octet-stream",
                [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset < body.size()) {
                        return sink.write(body.data() + offset, body.size() - offset);
                    }
                    tFlushServed();
                    HoldConnection();
                    return false;
                });
            break;
        }
        case Hostility::MultipleChoices: out.status = 300; break;
        case Hostility::None: break;
    }
}

void Fill(httplib::Response& out, Response response) {
    out.status = response.status;
    out.body = std::move(response.body);
    // httplib compresses text, and nothing else, for a client that accepts it.
    out.set_header("Content-Type", response.gzip ? "text/plain" : "application/octet-stream");
    out.set_header("Connection", "keep-alive");
    out.set_header("Cache-Control", "max-age=" + std::to_string(response.maxAge));
    if (!response.lastModified.empty()) out.set_header("Last-Modified", response.lastModified);
}

/// Plays `Faults` on answers. Any connection's thread may use it.
class FaultPlayer {
public:
    void set(const Faults& faults) {
        const std::scoped_lock lock(_mutex);
        _faults = faults;
        _random.seed(faults.seed);
    }

    /// What replaces the answer; None for the answer itself.
    Hostility play(Response& response) {
        std::unique_lock lock(_mutex);
        if (_chance(_faults.dropShare)) {
            ::shutdown(tServedSocket, SHUT_RDWR);
            return Hostility::None;
        }
        if (_chance(_faults.hostileShare)) return _faults.hostility;
        const auto delay = _faults.leastDelay + (_chance(_faults.delayShare)
                                                     ? _faults.longestDelay * _fraction()
                                                     : std::chrono::duration<double, std::milli>{});
        if (!response.body.empty() && _chance(_faults.corruptShare)) _corrupt(response.body);
        lock.unlock();
        std::this_thread::sleep_for(delay);
        return Hostility::None;
    }

private:
    double _fraction() { return std::uniform_real_distribution<double>()(_random); }
    bool _chance(double share) { return share > 0 && _fraction() < share; }

    void _corrupt(std::string& body) {
        body.resize(std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(_random));
    }

    std::mutex _mutex;
    Faults _faults;
    std::mt19937 _random;
};

}  // namespace

/// httplib's server with a connection loop of our own: the stock one cannot be interrupted, so
/// stopping would wait seconds for every idle kept connection.
class LoopbackServer::Service final : public httplib::Server {
public:
    Service(std::shared_ptr<SSL_CTX> tlsContext, Endpoint where)
        : tls(std::move(tlsContext)), endpoint(std::move(where)) {
        new_task_queue = [] { return new ConnectionThreads; };
        set_tcp_nodelay(true);
        // The default options would let two servers share one port. Reusing the address alone
        // does not: it only lets a server that stopped listen on its port again at once, while the
        // connections it closed wait out their time.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            Hostility hostility = Hostility::None;
            Fill(out, _answer({in.target,
                               in.path,
                               {in.params.begin(), in.params.end()},
                               in.get_header_value("Host")},
                              hostility));
            PlayHostile(out, hostility);
            return HandlerResponse::Handled;
        });
        // A client may go while an answer is still leaving, which must not end the process.
        std::signal(SIGPIPE, SIG_IGN);

        _bind();
        ::listen(svr_sock_, SOMAXCONN);
        _acceptor = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    ~Service() override { shutDown(); }

    void shutDown() {
        if (!_acceptor.joinable()) return;
        {
            const std::scoped_lock lock(mutex);
            _stopping = true;
            for (const auto& open : _openConnections) {
                ::shutdown(open.first, SHUT_RDWR);
            }
        }
        stop();
        _acceptor.join();
    }

    const std::shared_ptr<SSL_CTX> tls;
    const Endpoint endpoint;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, std::shared_ptr<LoopbackServer::Handler>, std::greater<>> routes;
    std::vector<Request> requests;
    /// The answers being made, by a number that grows with each, so that they keep their order.
    std::map<std::uint64_t, std::string> answering;
    std::uint64_t answerCount = 0;
    std::size_t connectionCount = 0;
    FaultPlayer faults;

    std::size_t openConnectionCount() {
        const std::scoped_lock lock(mutex);
        return _openConnections.size();
    }
    std::size_t resumedSessionCount = 0;

private:
    void _bind() {
        const std::string address = endpoint.host == "localhost" ? kAddress : endpoint.host;
        errno = 0;
        if (endpoint.port == 0) {
            port = bind_to_any_port(address);
        } else if (endpoint.port > 0 && bind_to_port(address, endpoint.port)) {
            port = endpoint.port;
        } else {
            port = -1;
        }
        if (port < 0) {
            const int error = errno;
            std::string reason = error != 0 ? std::string(": ") + std::strerror(error) : "";
            // A name that does not resolve leaves no errno behind.
            if (reason.empty()) reason = ": " + resolutionFault(address);
            throw std::runtime_error("sample server: cannot listen on " + address + " port " +
                                     std::to_string(endpoint.port) + reason);
        }
    }

    bool process_and_close_socket(socket_t socket) override {
        if (BufferedStream* stream = _admit(socket)) {
            tServedSocket = socket;
            tFlushServed = [stream] { return stream->flush(); };
            bool closed = false;
            bool firstRequest = true;
            while (process_request(*stream, false, closed, nullptr)) {
                // Counted before the answer leaves, so that a client that has it sees the count.
                if (std::exchange(firstRequest, false) && stream->resumedSession()) {
                    const std::scoped_lock lock(mutex);
                    ++resumedSessionCount;
                }
                if (!stream->flush() || closed) break;
            }
        }
        _release(socket);
        return ::close(socket) == 0;
    }

    /// The stream of an accepted socket, held in the table of open connections; none once
    /// stopping.
    BufferedStream* _admit(socket_t socket) {
        auto stream = std::make_unique<BufferedStream>(socket, tls.get());
        const std::scoped_lock lock(mutex);
        ++connectionCount;
        if (_stopping) return nullptr;
        return _openConnections.emplace(socket, std::move(stream)).first->second.get();
    }

    void _release(socket_t socket) {
        std::unique_ptr<BufferedStream> ended;  // freed once the lock is let go
        const std::scoped_lock lock(mutex);
        const auto open = _openConnections.find(socket);
        if (open == _openConnections.end()) return;
        ended = std::move(open->second);
        _openConnections.erase(open);
    }

    Response _answer(const Request& request, Hostility& hostility) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // In descending order, a longer prefix comes before the shorter ones that it extends.
        for (const auto& [prefix, route] : routes) {
            if (!request.path.starts_with(prefix)) continue;
            const std::shared_ptr<LoopbackServer::Handler> handler = route;
            const auto made = answering.insert(answering.end(), {++answerCount, request.path});
            lock.unlock();
            Response response;
            try {
                response = (*handler)(request);
                hostility = faults.play(response);
            } catch (...) {
                lock.lock();
                answering.erase(made);
                throw;
            }
            lock.lock();
            answering.erase(made);
            return response;
        }
        return {.status = 404};
    }

    /// Each connection's stream lives here, not on the stack of the thread that serves it, from
    /// accept to close, so that the leak checker finds it even on a thread whose stack it misses.
    std::map<socket_t, std::unique_ptr<BufferedStream>> _openConnections;
    bool _stopping = false;
    std::thread _acceptor;
};

LoopbackServer::LoopbackServer(Protocol protocol, Identity identity, Endpoint endpoint)
    : _service(std::make_unique<Service>(
          protocol == Protocol::Https ? MakeServerContext(identity, endpoint.host) : nullptr,
          std::move(endpoint))) {}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::route(std::string prefix, Handler handler) {
    const std::scoped_lock lock(_service->mutex);
    _service->routes[std::move(prefix)] = std::make_shared<Handler>(std::move(handler));
}

LoopbackServer::Handler LoopbackServer::handlerAt(const std::string& prefix) const {
    const std::scoped_lock lock(_service->mutex);
    const auto found = _service->routes.find(prefix);
    return found != _service->routes.end() ? *found->second : Handler();
}

void LoopbackServer::serve(std::string prefix, Response response) {
    route(std::move(prefix), [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::setFaults(const Faults& faults) {
    _service->faults.set(faults);
}

void LoopbackServer::stop() {
    _service->shutDown();
}

int LoopbackServer::port() const {
    return _service->port;
}

std::string LoopbackServer::authority() const {
    return _service->endpoint.host + ":" + std::to_string(port());
}

std::string LoopbackServer::url(std::string_view path) const {
    return (_service->tls ? "https://" : "http://") + authority() + std::string(path);
}

std::vector<std::string> LoopbackServer::answering() const {
    const std::scoped_lock lock(_service->mutex);
    std::vector<std::string> targets;
    for (const auto& [number, target] : _service->answering) {
        targets.push_back(target);
    }
    return targets;
}

std::vector<Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(_service->mutex);
    return _service->requests;
}

void LoopbackServer::forgetRequests() {
    const std::scoped_lock lock(_service->mutex);
    _service->requests = {};
}

std::size_t LoopbackServer::connectionCount() const {
    const std::scoped_lock lock(_service->mutex);
    return _service->connectionCount;
}

std::size_t LoopbackServer::openConnectionCount() const {
    return _service->openConnectionCount();
}

std::size_t LoopbackServer::resumedSessionCount() const {
    const std::scoped_lock lock(_service->mutex);
    return _service->resumedSessionCount;
}

}  // namespace zarvo::sample
