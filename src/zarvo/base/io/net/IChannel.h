#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace zarvo::base::io::net {

/// One client's share of the event loop: a strand, three timers and at most one connection.
/// Every handler runs on the strand, never inside the call that asked for it. `post` may be called
/// from any thread, everything else only on the strand.
class IChannel {
public:
    enum class Timer { Connection, ReadInterval, Request };

    using Task = std::function<void()>;
    using Handler = std::function<void(std::error_code)>;
    /// The bytes are valid until the next `read`.
    using ReadHandler = std::function<void(std::error_code, std::string_view)>;

    virtual ~IChannel() = default;

    virtual void post(Task task) = 0;

    /// A timer that is stopped or started again never calls its earlier task.
    virtual void startTimer(Timer timer, std::chrono::milliseconds delay, Task task) = 0;
    virtual void stopTimer(Timer timer) = 0;

    /// Finds the server's addresses. They are kept until a `connect` fails or the server changes.
    virtual void resolve(const std::string& host, const std::string& port, Handler handler) = 0;
    /// Opens a new connection to the first resolved address that accepts one.
    virtual void connect(Handler handler) = 0;
    /// Under TLS, verifies the certificate chain and the host name; otherwise just succeeds.
    virtual void handshake(Handler handler) = 0;
    /// Why the last handshake refused the server's certificate, in words; empty when it did not.
    [[nodiscard]] virtual const std::string& certificateFault() const = 0;
    virtual void write(std::string bytes, Handler handler) = 0;
    /// Waits for at least one byte.
    virtual void read(ReadHandler handler) = 0;

    /// How many bytes have come from servers on this channel so far, counted as they arrive (TLS
    /// records before they are whole and deciphered), so that a slow answer can tell its progress.
    [[nodiscard]] virtual std::uint64_t receivedByteCount() const = 0;
    /// Under TLS, whether part of a record has come whose rest is still on its way: the reading
    /// hears of nothing in it until it is whole.
    [[nodiscard]] virtual bool awaitsRestOfRecord() const = 0;

    /// Drops the connection. The handler of the operation in progress is never called.
    virtual void close() = 0;
};

/// Whether a read failed because the server closed the connection in good order.
[[nodiscard]] bool IsEndOfStream(std::error_code error);

/// Whether the error is the event library's "element not found".
[[nodiscard]] bool IsNotFound(std::error_code error);

}  // namespace zarvo::base::io::net
