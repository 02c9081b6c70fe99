#include "zarvo/base/io/net/NetworkLoop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <openssl/x509v3.h>

#include "zarvo/common/Log.h"

namespace zarvo::base::io::net {
namespace {

using asio::ip::tcp;
/// Each event loop is turned by one thread only, which makes its executor a strand.
using Strand = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Strand>;
using SteadyTimer = asio::steady_timer::rebind_executor<Strand>::other;

constexpr std::size_t kReadBufferSize = 32 << 10;

/// The elliptic curves for the key exchange, in the TLS library's own order. A system's settings
/// may put P-384 first, on which the key exchange costs both sides many times as much, and a
/// worn-out kept connection is replaced by a new handshake every sixty requests.
constexpr const char* kKeyExchangeGroups = "X25519:P-256:X448:P-521:P-384";

/// TLS 1.0 and 1.1 are broken and withdrawn; servers speak 1.2 or 1.3.
constexpr int kOldestTlsVersion = TLS1_2_VERSION;

/// Loading the trust store takes tens of milliseconds, so the clients of a loop share one context
/// and the first to need it makes it, on a network thread.
class LazyTlsContext {
public:
    asio::ssl::context& get() {
        const std::scoped_lock lock(_mutex);
        if (!_context) {
            asio::ssl::context context(asio::ssl::context::tls_client);
            context.set_default_verify_paths();
            context.set_verify_mode(asio::ssl::verify_peer);
            SSL_CTX_set1_groups_list(context.native_handle(), kKeyExchangeGroups);
            // The highest version both sides speak, but never one of the broken old ones, whatever
            // the system's settings allow.
            SSL_CTX_set_min_proto_version(context.native_handle(), kOldestTlsVersion);
            _context = std::move(context);
        }
        return *_context;
    }

private:
    std::mutex _mutex;
    std::optional<asio::ssl::context> _context;
};

/// A certificate's date, such as "2024-01-31 12:00 UTC".
std::string DateOf(const ASN1_TIME* time) {
    std::tm parts{};
    char text[32] = "an unreadable date";
    if (time && ASN1_TIME_to_tm(time, &parts) == 1) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    }
    return text;
}

/// Why the verification refused a certificate of the server's chain, in words that say what to
/// mend. Only a certificate from an unknown authority wants the trust store changed.
std::string DescribeRefusal(int result, const X509* certificate, const std::string& host) {
    switch (result) {
        case X509_V_ERR_CERT_HAS_EXPIRED:
            return "the server's certificate expired on " + DateOf(X509_get0_notAfter(certificate));
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return "the server's certificate is not valid before " +
                   DateOf(X509_get0_notBefore(certificate)) +
                   "; the clock of this machine or of the server may be wrong";
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH:
            return "the server's certificate is for another host than " + host;
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        case X509_V_ERR_CERT_UNTRUSTED:
            return "the server's certificate comes from an authority that this system does not "
                   "trust; SSL_CERT_FILE can name a file that holds the certificate";
        default:
            return std::string("the server's certificate was refused: ") +
                   X509_verify_cert_error_string(result);
    }
}

/// Where the incoming bytes of a TLS connection stand in its records, whose headers are plain.
class RecordFraming {
public:
    void feed(const unsigned char* bytes, std::size_t length) {
        while (length > 0) {
            if (_bodyLeft > 0) {
                const std::size_t taken = std::min(length, _bodyLeft);
                _bodyLeft -= taken;
                bytes += taken;
                length -= taken;
                continue;
            }
            _header[_headerFill++] = *bytes++;
            --length;
            if (_headerFill == kHeaderLength) {
                _bodyLeft = std::size_t{_header[3]} << 8 | _header[4];
                _headerFill = 0;
            }
        }
    }

    /// Part of a record has come, and the rest is still on its way.
    [[nodiscard]] bool inRecord() const { return _headerFill > 0 || _bodyLeft > 0; }

private:
    static constexpr std::size_t kHeaderLength = 5;

    std::array<unsigned char, kHeaderLength> _header{};
    std::size_t _headerFill = 0;
    std::size_t _bodyLeft = 0;
};

/// A socket that counts the bytes it reads and follows their records, beneath the TLS layer,
/// which gives out nothing until a record is whole.
class CountingSocket {
public:
    using executor_type = Strand;
    using lowest_layer_type = Socket::lowest_layer_type;

    CountingSocket(Socket& socket, std::atomic<std::uint64_t>& count, RecordFraming& framing)
        : _socket(socket), _count(count), _framing(framing) {}

    executor_type get_executor() { return _socket.get_executor(); }
    lowest_layer_type& lowest_layer() { return _socket.lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return _socket.lowest_layer(); }

    template <typename Buffers, typename Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return _socket.async_read_some(
            buffers, [&count = _count, &framing = _framing, buffers,
                      handler = std::forward<Handler>(handler)](std::error_code error,
                                                                std::size_t length) mutable {
                count += length;
                std::size_t left = length;
                for (auto buffer = asio::buffer_sequence_begin(buffers);
                     left > 0 && buffer != asio::buffer_sequence_end(buffers); ++buffer) {
                    const std::size_t taken = std::min(left, buffer->size());
                    framing.feed(static_cast<const unsigned char*>(buffer->data()), taken);
                    left -= taken;
                }
                std::move(handler)(error, length);
            });
    }

    template <typename Buffers, typename Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return _socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

private:
    Socket& _socket;
    std::atomic<std::uint64_t>& _count;
    RecordFraming& _framing;
};

/// Everything an operation in progress points into. Its handler shares ownership, because asio
/// still touches these after the channel has given up on the connection.
struct Connection {
    explicit Connection(const Strand& strand, std::atomic<std::uint64_t>& received)
        : socket(strand), counted(socket, received, framing) {}

    template <typename Operation>
    void onStream(Operation operation) {
        tls ? operation(*tls) : operation(counted);
    }

    Socket socket;
    /// Followed on plain connections too, where nothing asks for it.
    RecordFraming framing;
    CountingSocket counted;
    std::optional<asio::ssl::stream<CountingSocket>> tls;
    std::string outgoing;
    std::array<char, kReadBufferSize> incoming;
    /// Why the handshake refused the server's certificate; empty while it has not.
    std::string certificateFault;
};

class Channel final : public IChannel, public std::enable_shared_from_this<Channel> {
public:
    /// Without a TLS context the channel is plain TCP.
    Channel(asio::io_context& context, LazyTlsContext* tlsContext)
        : _strand(context.get_executor()), _tlsContext(tlsContext) {}

    void post(Task task) override { asio::post(_strand, std::move(task)); }

    void startTimer(Timer timer, std::chrono::milliseconds delay, Task task) override {
        Alarm& alarm = _alarms[static_cast<std::size_t>(timer)];
        alarm.timer.expires_after(delay);
        alarm.timer.async_wait([self = shared_from_this(), &alarm, setting = ++alarm.setting,
                                task = std::move(task)](std::error_code) {
            if (setting == alarm.setting) task();
        });
    }

    void stopTimer(Timer timer) override {
        Alarm& alarm = _alarms[static_cast<std::size_t>(timer)];
        ++alarm.setting;
        alarm.timer.cancel();
    }

    void resolve(const std::string& host, const std::string& port, Handler handler) override {
        if (!_endpoints.empty() && host == _host && port == _port) {
            return _succeed(std::move(handler));
        }
        _host = host;
        _port = port;
        _endpoints = {};
        _session = nullptr;
        _resolver.async_resolve(host, port, tcp::resolver::address_configured,
                                _unlessClosed([this, handler = std::move(handler)](
                                                  std::error_code error, const Endpoints& found) {
                                    _endpoints = found;
                                    handler(error);
                                }));
    }

    void connect(Handler handler) override {
        _connection = std::make_shared<Connection>(_strand, _received);
        asio::async_connect(_connection->socket, _endpoints,
                            _unlessClosed([this, handler = std::move(handler)](
                                              std::error_code error, const tcp::endpoint&) {
                                error ? _forgetEndpoints() : _tuneSocket();
                                handler(error);
                            }));
    }

    void handshake(Handler handler) override {
        if (!_tlsContext) return _succeed(std::move(handler));

        _certificateFault.clear();
        Connection& connection = *_connection;
        auto& tls = connection.tls.emplace(connection.counted, _tlsContext->get());
        SSL* const ssl = tls.native_handle();
        // The TLS library checks the name itself, so that a mismatch has its own verdict. Without
        // the check any trusted certificate would do, so a connection without it is not begun.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), _host.c_str()) != 1 &&
            SSL_set1_host(ssl, _host.c_str()) != 1) {
            return post(_unlessClosed([handler = std::move(handler)] {
                handler(std::make_error_code(std::errc::not_enough_memory));
            }));
        }
        tls.set_verify_callback([&connection, host = _host](bool verified,
                                                            asio::ssl::verify_context& context) {
            X509_STORE_CTX* const chain = context.native_handle();
            if (!verified && connection.certificateFault.empty()) {
                connection.certificateFault = DescribeRefusal(
                    X509_STORE_CTX_get_error(chain), X509_STORE_CTX_get_current_cert(chain), host);
            }
            return verified;
        });
        SSL_set_tlsext_host_name(ssl, _host.c_str());
        if (_session) SSL_set_session(ssl, _session.get());
        tls.async_handshake(
            asio::ssl::stream_base::client,
            _unlessClosed([this, handler = std::move(handler)](std::error_code error) {
                if (error) _certificateFault = _connection->certificateFault;
                handler(error);
            }));
    }

    [[nodiscard]] const std::string& certificateFault() const override { return _certificateFault; }

    [[nodiscard]] std::uint64_t receivedByteCount() const override { return _received; }

    [[nodiscard]] bool awaitsRestOfRecord() const override {
        return _connection && _connection->tls && _connection->framing.inRecord();
    }

    void write(std::string bytes, Handler handler) override {
        _connection->outgoing = std::move(bytes);
        auto written = _unlessClosed(
            [handler = std::move(handler)](std::error_code error, std::size_t) { handler(error); });
        _connection->onStream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(_connection->outgoing), std::move(written));
        });
    }

    void read(ReadHandler handler) override {
        auto received = _unlessClosed(
            [this, handler = std::move(handler)](std::error_code error, std::size_t count) {
                handler(error, {_connection->incoming.data(), count});
            });
        _connection->onStream([&](auto& stream) {
            stream.async_read_some(asio::buffer(_connection->incoming), std::move(received));
        });
    }

    void close() override {
        ++_closings;
        _resolver.cancel();
        if (!_connection) return;

        _keepSession();
        std::error_code error;
        std::exchange(_connection, nullptr)->socket.close(error);
        if (error) common::log2Error(common::kCoreTag, "unkown network error in socket->close()");
    }

private:
    using Endpoints = tcp::resolver::results_type;

    struct Alarm {
        explicit Alarm(const Strand& strand) : timer(strand) {}

        SteadyTimer timer;
        /// Cancelling cannot call back an expiry that is already queued; this tells it is stale.
        std::uint32_t setting = 0;
    };

    /// Wraps a handler so that it keeps the connection alive and is skipped after `close`.
    template <typename Function>
    struct UnlessClosed {
        std::shared_ptr<Channel> channel;
        std::shared_ptr<Connection> connection;
        std::uint32_t closings;
        Function function;

        template <typename... Results>
        void operator()(const Results&... results) const {
            if (closings == channel->_closings) function(results...);
        }
    };

    template <typename Function>
    UnlessClosed<Function> _unlessClosed(Function function) {
        return {shared_from_this(), _connection, _closings, std::move(function)};
    }

    void _succeed(Handler handler) {
        post(_unlessClosed([handler = std::move(handler)] { handler({}); }));
    }

    void _forgetEndpoints() { _endpoints = {}; }

    /// The next connection to the same server resumes this one's TLS session, which spares both
    /// sides the certificate work. A copy is kept, because a session whose connection ends without
    /// a closing message is no longer offered.
    void _keepSession() {
        if (!_connection->tls) return;
        const SSL_SESSION* session = SSL_get_session(_connection->tls->native_handle());
        if (session && SSL_SESSION_is_resumable(session)) _session.reset(SSL_SESSION_dup(session));
    }

    void _tuneSocket() {
        std::error_code ignored;
        _connection->socket.set_option(tcp::no_delay(_tlsContext == nullptr), ignored);
        _connection->socket.set_option(asio::socket_base::keep_alive(true), ignored);
    }

    Strand _strand;
    LazyTlsContext* _tlsContext;
    std::array<Alarm, 3> _alarms{Alarm(_strand), Alarm(_strand), Alarm(_strand)};
    asio::ip::basic_resolver<tcp, Strand> _resolver{_strand};
    std::string _host;
    std::string _port;
    Endpoints _endpoints;
    /// Belongs to the server of `_host` and `_port`.
    std::unique_ptr<SSL_SESSION, decltype(&SSL_SESSION_free)> _session{nullptr, SSL_SESSION_free};
    std::shared_ptr<Connection> _connection;
    /// Of the last handshake, which a failure closes the connection of.
    std::string _certificateFault;
    std::uint32_t _closings = 0;
    /// Shared with the connections, which asio may still finish reading after they are dropped.
    std::atomic<std::uint64_t> _received = 0;
};

/// A thread with an event loop to itself. Threads that share one loop spend more time waking each
/// other than reading their sockets.
class NetworkThread {
public:
    ~NetworkThread() { stop(); }

    [[nodiscard]] asio::io_context& context() { return _context; }

    void stop() {
        _context.stop();
        if (_thread.joinable()) _thread.join();
    }

private:
    void _run() {
        while (!_context.stopped()) {
            try {
                _context.run();
            } catch (const std::exception& error) {
                common::log2Error(common::kCoreTag, "network thread: %s", error.what());
            }
        }
    }

    asio::io_context _context{/*concurrency_hint=*/1};
    asio::executor_work_guard<Strand> _work{_context.get_executor()};
    std::thread _thread{&NetworkThread::_run, this};
};

}  // namespace

bool IsEndOfStream(std::error_code error) {
    return error == asio::error::eof;
}

bool IsNotFound(std::error_code error) {
    return error == asio::error::not_found;
}

struct NetworkLoop::State {
    explicit State(std::uint32_t threadCount) : threads(threadCount) {}

    std::shared_ptr<IChannel> makeChannel(LazyTlsContext* tls) {
        if (threads.empty()) throw std::logic_error("no network thread");
        return std::make_shared<Channel>(threads[turn++ % threads.size()].context(), tls);
    }

    LazyTlsContext tlsContext;
    std::deque<NetworkThread> threads;
    /// Downloaders make their channels on whichever thread first gives them a request.
    std::atomic<std::size_t> turn = 0;
};

NetworkLoop::NetworkLoop(std::uint32_t threadCount)
    : _state(std::make_unique<State>(threadCount)) {}

NetworkLoop::~NetworkLoop() = default;

void NetworkLoop::stop() {
    for (NetworkThread& thread : _state->threads) {
        thread.stop();
    }
}

std::shared_ptr<IChannel> NetworkLoop::makeTcpChannel() {
    return _state->makeChannel(nullptr);
}

std::shared_ptr<IChannel> NetworkLoop::makeTlsChannel() {
    return _state->makeChannel(&_state->tlsContext);
}

}  // namespace zarvo::base::io::net
