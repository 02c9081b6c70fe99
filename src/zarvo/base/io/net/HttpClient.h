#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <system_error>

#include "zarvo/base/io/net/HttpResponseParser.h"
#include "zarvo/base/io/net/IChannel.h"
#include "zarvo/base/io/net/IDownloader.h"
#include "zarvo/base/toolkit/TimerT.h"

namespace zarvo::base::cache {
class DiskCache;
}

namespace zarvo::base::io::net {

class NetworkLoop;

/// An HTTP/1.1 GET client that keeps its connection between requests. A server that is slow to
/// answer gets further attempts; an attempt ends only after a time in which no byte at all came.
/// Whatever fails in the end delivers the stale copy, if there is one. Owned by an AsyncDownloader.
/// All of its steps run on its channel's strand.
class HttpClientBase : public object::ObjectBase<IDownloader> {
public:
    /// What `getStatusCode` gives.
    static constexpr std::int32_t kStatusReceived = 0;
    static constexpr std::int32_t kStatusStaleCopy = 2;
    static constexpr std::int32_t kStatusFailed = 404;

    /// Numbers the clients of one kind, from 1, for the log.
    using ClientCounter = std::atomic<unsigned>;

    HttpClientBase(std::shared_ptr<IChannel> channel, std::shared_ptr<cache::DiskCache> diskCache,
                   ClientCounter& counter);

    /// Takes the next number of its kind.
    void initialize() override;
    void request(RequestParam param) override;
    void cancel() override;
    void checkConnection() override;
    void release() override;

    [[nodiscard]] std::int32_t getStatusCode() const override { return _statusCode; }
    [[nodiscard]] std::uint32_t getDownloadBodyCount() const override { return _bodyCount; }
    [[nodiscard]] std::uint32_t getDownloadHeaderCount() const override { return _headerCount; }

private:
    /// What the current attempt waits for.
    enum class Step { Resolve, Connect, Handshake, Write, Read };

    /// What lasts for one request, over all its attempts.
    struct Transfer {
        RequestParam param;
        std::string requestText{};
        std::size_t attempt = 0;
        bool retry = false;  ///< The next failure starts another attempt instead of being reported.
        /// The answer has begun, which stops the request's timer: a body that keeps coming is
        /// never cut off, however long it takes.
        bool answered = false;
        /// What `receivedByteCount` gave when the connection and the stall timers were started,
        /// by which a timer that expires tells whether anything came meanwhile.
        std::uint64_t receivedAtConnectionTimer = 0;
        std::uint64_t receivedAtStallTimer = 0;
        std::uint64_t receivedAtWrite = 0;
        Step step = Step::Resolve;
        HttpResponseParser response{};
    };

    using Continuation = void (HttpClientBase::*)();

    IChannel::Task _task(Continuation next);
    IChannel::Handler _then(Continuation next);

    void _start(RequestParam param);
    /// Readies the request for another attempt, which `start_download` then makes.
    void _prepareConnection();
    void start_download();
    void handle_resolve();
    void handle_connect();
    void _asyncWrite();
    void handle_write_request();
    void _read();
    void _onBytes(std::string_view bytes);
    void _onReadError(std::error_code error);
    bool _deliverCopyIfCurrent();

    void _startConnectionTimer();
    /// The first bytes after the request begin the answer, whose status line TLS may keep back
    /// until its record is whole.
    bool _answerHasBegun();
    void _startStallTimer();
    void handle_connection_timeout();
    void handle_read_interval_timeout();
    void handle_request_timeout();
    void _doCancel();

    const char* _stepName() const;
    /// Null for the reading of the response, whose name depends on how far it got.
    static const char* _nameOf(Step step);
    /// The step to blame for an exception that ended a handler of `step`.
    std::string _exceptionName(Step step, const std::exception* exception) const;
    /// Ends the request after an exception in a step of the response.
    void _failOnException();
    /// `reason` says why where there is no error, as for a refused status.
    void _doError(std::error_code error, std::string_view step, std::string reason = {});
    void _endContent();
    /// Without a `bodyCount`, the bytes of body received so far.
    void _finish(const std::shared_ptr<container::ByteArray>& body, const DownloaderInfo& info,
                 std::optional<std::uint32_t> bodyCount = std::nullopt);

    void _closeSocket();
    void _closeIfWornOut();
    void _stopTimers();

    const std::shared_ptr<IChannel> _channel;
    const std::shared_ptr<cache::DiskCache> _diskCache;
    ClientCounter& _counter;
    unsigned _clientId = 0;

    std::atomic<bool> _cancelled = false;
    std::atomic<bool> _released = false;
    std::optional<Transfer> _transfer;

    std::string _server;
    /// The connection has delivered a status line, and may be used again.
    bool _connected = false;
    /// What the last Connection header said, of whichever response.
    bool _serverKeepAlive = false;
    int _useCount = 0;
    toolkit::Timer _sinceLastUse;

    /// Read by the owner on another thread.
    std::atomic<std::int32_t> _statusCode = kStatusReceived;
    std::uint32_t _bodyCount = 0;
    std::uint32_t _headerCount = 0;
};

class HttpClient final : public HttpClientBase {
public:
    HttpClient(NetworkLoop& loop, std::shared_ptr<cache::DiskCache> diskCache);
};

/// Verifies the server's certificate against the system's trust store, and its host name.
class HttpsClient final : public HttpClientBase {
public:
    HttpsClient(NetworkLoop& loop, std::shared_ptr<cache::DiskCache> diskCache);
};

}  // namespace zarvo::base::io::net
